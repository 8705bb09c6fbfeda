/*
 * Builds the milestone table from two configuration globals. Rewards that cannot be read become
 * empty pools and list elements that are not objects are skipped, so one bad value does not cost
 * the rest of the table.
 */
#include "game/social/InviteRewardConfig.hpp"

#include <algorithm>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/base/Log.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourceException.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

// A pool that does not read (a negative amount) is left empty rather than failing the parse.
ResourcePool PoolOf(const AttrPtr<Attr>& node) {
  if (!node || !node->IsDic()) return {};
  try {
    return ResourcePoolParser().Parse(node);
  } catch (const ResourceException& e) {
    Log::e(std::string("Invite rewards: a reward does not read: ") + e.what());
    return {};
  }
}

}  // namespace

InviteReward::InviteReward(const AttrDic& data)
    : Reward(PoolOf(data.Get("reward"))), _inviteAmount(data.GetValue("amount")->ToInt()) {}

InviteRewardConfig::InviteRewardConfig(const ConfigModel& config)
    : _noAdsReplacement(PoolOf(config.GetGlobal(NoAdsReplacementGlobal))) {
  const AttrPtr<Attr> list = config.GetGlobal(MilestonesGlobal);
  if (list && list->IsList()) {
    for (const auto& element : *list->AsList()) {
      if (!element || !element->IsDic()) {
        Log::e("Invite rewards: a milestone is not an object");
        continue;
      }
      // A missing amount reads as 0. Such a milestone is never pending, since its amount has to
      // exceed the last one claimed, which starts at 0.
      _milestones.push_back(std::make_shared<InviteReward>(*element->AsDic()));
    }
  }
  // CurrentMilestone and MaxMilestone rely on ascending order. Equal amounts keep their
  // configuration order.
  std::stable_sort(_milestones.begin(), _milestones.end(),
                   [](const auto& a, const auto& b) { return a->InviteAmount() < b->InviteAmount(); });
}

// Changes the shared milestone objects in place, so a caller already holding one sees the new
// reward too.
void InviteRewardConfig::RemoveNoAdsReward() {
  const std::string noAds = QPResourcesUtils::ResourceTypeToName(QPResourcesUtils::ResourceType::NO_ADS);
  for (const auto& milestone : _milestones)
    if (milestone->Reward.ContainsKey(noAds)) milestone->Reward = _noAdsReplacement;
}
