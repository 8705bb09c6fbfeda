#pragma once
#include "game/model/IReward.hpp"
#include "game/model/ResourcePool.hpp"

// A prize in resources.
class IResourcesReward : public IReward {
 public:
  virtual ResourcePool Resources() const = 0;
};
