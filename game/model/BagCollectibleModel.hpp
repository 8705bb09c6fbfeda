#pragma once
#include "game/model/BaseCollectibleModel.hpp"
#include "game/model/ResourcePool.hpp"

// A bag of resources.
class BagCollectibleModel : public BaseCollectibleModel {
 public:
  // "reward" as a resource pool; the level number is not used.
  BagCollectibleModel(const Lanternfold::Attributes::AttrDic& data, int32_t level);
  ResourcePool Reward;
};
