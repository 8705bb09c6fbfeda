#pragma once
#include <cstdint>
#include <utility>

#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"

// A threshold of a resource amount and the reward for reaching it.
class ResourceAchievementModel : public Engyn::Object {
 public:
  ResourceAchievementModel(QPResourcesUtils::ResourceType type, int64_t amount, ResourcePool reward)
      : Type(type), Amount(amount), Reward(std::move(reward)) {}

  QPResourcesUtils::ResourceType Type;
  int64_t Amount = 0;
  ResourcePool Reward;
};
