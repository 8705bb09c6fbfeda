#pragma once
#include <cstdint>

// A live-ops feature as the map's side buttons see it: whether it runs, whether the player has
// unlocked it or has a reward to collect from it, and the level from which it unlocks.
class IFeatureIconComponent {
 public:
  virtual ~IFeatureIconComponent() = default;
  virtual bool IsActive() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual bool IsRewardToCollect() const = 0;
  virtual int32_t MinLevel() const = 0;
};
