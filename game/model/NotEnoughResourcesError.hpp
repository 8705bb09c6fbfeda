#pragma once
#include "game/model/ModelError.hpp"
#include "game/model/ResourcePool.hpp"

// A price the player cannot pay: how much of each resource is missing.
class NotEnoughResourcesError : public ModelError {
 public:
  explicit NotEnoughResourcesError(ResourcePool missingResources)
      : MissingResources(std::move(missingResources)) {}

  // "Not enough resources. Missing resources: [ResourcePool: gold=20]".
  std::string ToString() const override {
    return "Not enough resources. Missing resources: " + MissingResources.ToString();
  }

  ResourcePool MissingResources;
};
