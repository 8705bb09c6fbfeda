#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/model/ResourcePool.hpp"

// The chests of one month: the star counts that open them and their pools, index-aligned.
class MonthlyRewards : public Engyn::Object {
 public:
  explicit MonthlyRewards(const Lanternfold::Attributes::AttrDic& data);

  // The pool of the first occurrence of `star`; none for a count not listed or past the pools.
  std::shared_ptr<ResourcePool> GetRewardByStar(int32_t star) const;

  int32_t Month = 0;
  std::vector<int32_t> RewardedStar;
  std::vector<std::shared_ptr<ResourcePool>> Rewards;
};
