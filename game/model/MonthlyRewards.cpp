/*
 * Reads one month's star counts and reward pools from two parallel lists and pairs them by
 * position on lookup.
 */
#include "game/model/MonthlyRewards.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;

MonthlyRewards::MonthlyRewards(const AttrDic& data) : Month(data.GetValue("month")->ToInt()) {
  // A missing node, or one that is not a list, leaves its vector empty, and lookups then give
  // none.
  AttrPtr<Attr> days = data.Get("rewarded_days");
  if (days && days->IsList())
    for (const auto& day : *days->AsList())
      if (day && day->IsValue()) RewardedStar.push_back(day->AsValue()->ToInt());
  ResourcePoolParser parser;
  AttrPtr<Attr> rewards = data.Get("rewards");
  if (rewards && rewards->IsList())
    for (const auto& reward : *rewards->AsList())
      Rewards.push_back(std::make_shared<ResourcePool>(parser.Parse(reward)));
}

std::shared_ptr<ResourcePool> MonthlyRewards::GetRewardByStar(int32_t star) const {
  // With stars 10, 20, 30 and two pools, 20 gives the second pool; 30 is found at index 2 but
  // gives none, as only indexes 0 and 1 have a pool.
  auto it = std::find(RewardedStar.begin(), RewardedStar.end(), star);
  if (it == RewardedStar.end()) return nullptr;
  auto index = static_cast<size_t>(it - RewardedStar.begin());
  return index < Rewards.size() ? Rewards[index] : nullptr;
}
