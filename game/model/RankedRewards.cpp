/*
 * Builds a list of reward bands for each source table and finds the band for a position. The
 * constructor keeps each list sorted by minimum rank, and withReward relies on that order. Sources
 * is empty here, so no lists are built, Find returns null and withReward goes to noRewardAction.
 */
#include "game/model/RankedRewards.hpp"

#include <algorithm>
#include <limits>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "game/model/ResourcePoolParser.hpp"

using namespace Lanternfold::Attributes;

const std::vector<RankedRewards::Source>& RankedRewards::Sources() {
  // No table of this game is ranked.
  static const std::vector<Source> sources;
  return sources;
}

RankedRewards::RankedRewards(const AttrDic& configuration) {
  ResourcePoolParser parser;
  for (const auto& source : Sources()) {
    std::vector<RankedReward> bands;
    AttrPtr<Attr> document = configuration.Get(source.Item2);
    AttrPtr<Attr> tab = document->IsDic() ? StaticAttrCast<AttrDic>(document)->Get(source.Item3) : document;
    if (tab->IsList()) {
      for (const auto& element : *StaticAttrCast<AttrList>(tab)) {
        AttrPtr<AttrDic> row =
            element && element->IsDic() ? StaticAttrCast<AttrDic>(element) : MakeAttr<AttrDic>();
        int32_t minimumRank = row->GetValue("minimum_rank")->ToInt();
        // A band ends just below the next row's minimum: minimums 1, 4 and 11 give 1 to 3, 4 to 10
        // and an open last band. The smallest integer is kept, as subtracting 1 would overflow.
        if (!bands.empty())
          bands.back().MaximumRank =
              minimumRank == std::numeric_limits<int32_t>::min() ? minimumRank : minimumRank - 1;
        ResourcePool reward = parser.Parse(row->Get("reward"));
        if (reward.IsEmpty()) continue;
        RankedReward band{minimumRank, std::numeric_limits<int32_t>::min(), std::move(reward)};
        // The upper bound puts a band after those with an equal minimum, keeping row order.
        auto at =
            std::upper_bound(bands.begin(), bands.end(), band,
                             [](const RankedReward& a, const RankedReward& b) { return a.CompareTo(b) < 0; });
        bands.insert(at, std::move(band));
      }
    }
    _rewards.emplace_back(source.Item1, std::move(bands));
  }
}

const std::vector<RankedReward>* RankedRewards::Find(std::string_view type) const {
  for (const auto& [name, bands] : _rewards)
    if (name == type) return &bands;
  return nullptr;
}

void RankedRewards::withReward(std::string_view type, int32_t position,
                               const std::function<void(const ResourcePool&)>& action,
                               const std::function<void()>& noRewardAction) const {
  // The last band starting at or below the position wins: with minimums 1, 4 and 11, position 7
  // gets the band from 4.
  const RankedReward* found = nullptr;
  if (const auto* bands = Find(type))
    for (const auto& band : *bands)
      if (band.MinimumRank <= position) found = &band;
  if (found) {
    if (action) action(found->Reward);
  } else if (noRewardAction) {
    noRewardAction();
  }
}

void RankedRewards::foreachRankReward(std::string_view type, const BandCallback& callback) const {
  const auto* bands = Find(type);
  if (!bands || !callback) return;
  // A callback returning true ends the walk early.
  for (const auto& band : *bands)
    if (callback(band.MinimumRank, band.MaximumRank, band.Reward)) return;
}
