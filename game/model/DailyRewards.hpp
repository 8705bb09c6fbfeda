#pragma once
#include <string>
#include <utility>

#include "game/model/ResourcePool.hpp"

// One weighted extra reward of a finished daily puzzle.
class DailyRewards : public Engyn::Object {
 public:
  DailyRewards(::ResourcePool pool, double weight) : ResourcePool(std::move(pool)), Weight(weight) {}
  std::string ToString() const override;

  ::ResourcePool ResourcePool;
  double Weight = 0;
};
