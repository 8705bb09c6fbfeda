#pragma once
#include "framework/attributes/AttrDic.hpp"
#include "game/model/ResourcePool.hpp"

class PlayerModel;

// One reward of a wheel's reward list: what it gives, how often it wins and how often it is shown.
class SpinningWheelEntry {
 public:
  SpinningWheelEntry() = default;
  SpinningWheelEntry(ResourcePool baseReward, ResourcePool alternativeReward, double weight,
                     double appearWeight, bool special);

  // The base reward while the player may receive it, else the alternative: asked at every use,
  // so an entry switches once the player owns what the base gives.
  const ResourcePool& Reward(PlayerModel* player) const;
  const ResourcePool& BaseReward() const { return _baseReward; }
  const ResourcePool& AlternativeReward() const { return _alternativeReward; }
  double Weight() const { return _weight; }
  double AppearWeight() const { return _appearWeight; }
  bool Special() const { return _special; }

 private:
  ResourcePool _alternativeReward;
  ResourcePool _baseReward;
  double _weight = 0;
  double _appearWeight = 0;
  bool _special = false;
};
