#pragma once
#include "game/model/IResourcesReward.hpp"

// A prize in resources.
class ResourcesReward : public Engyn::Object, public IResourcesReward {
 public:
  ResourcesReward(ResourcePool resources, bool isEnabled)
      : _resources(std::move(resources)), _isEnabled(isEnabled) {}

  bool IsEnabled() const override { return _isEnabled; }
  // A new copy on every read: callers may change what they get.
  ResourcePool Resources() const override { return _resources; }
  // Gives a copy to the player as a store reward.
  ModelErrorPtr Obtain(PlayerModel& playerModel, const std::string& packId) override;
  std::string ToString() const override { return _resources.ToString(); }

 private:
  ResourcePool _resources;
  bool _isEnabled;
};
