#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/utils/Tuple.hpp"
#include "game/model/RankedReward.hpp"

// Rank-banded rewards by reward type, read from the configuration by a fixed source list.
class RankedRewards : public Engyn::Object {
 public:
  // (type, document, tab).
  using Source = Lanternfold::Utils::Tuple<std::string, std::string, std::string>;
  // Return true to stop.
  using BandCallback =
      std::function<bool(int32_t minimumRank, int32_t maximumRank, const ResourcePool& reward)>;

  static const std::vector<Source>& Sources();

  explicit RankedRewards(const Lanternfold::Attributes::AttrDic& configuration);

  // The reward of the last band whose MinimumRank ≤ position, else noRewardAction (when given).
  void withReward(std::string_view type, int32_t position,
                  const std::function<void(const ResourcePool&)>& action,
                  const std::function<void()>& noRewardAction) const;
  void foreachRankReward(std::string_view type, const BandCallback& callback) const;

 private:
  const std::vector<RankedReward>* Find(std::string_view type) const;

  std::vector<std::pair<std::string, std::vector<RankedReward>>> _rewards;
};
