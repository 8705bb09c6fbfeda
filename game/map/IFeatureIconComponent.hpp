#pragma once
#include <cstdint>

#include "platform/engyn/core/Action.hpp"

// Where a feature stands in its schedule, as its title and map icons show it.
enum class FeatureIconState {
  FEATURE_ACTIVE_READY_TO_COLLECT,
  FEATURE_INACTIVE_READY_TO_COLLECT,
  FEATURE_ACTIVE,
  PREVIEW,
  FEATURE_FINISHED,
};

// A live-ops feature as the map's side buttons see it: whether it runs, whether the player has
// unlocked it or has a reward to collect from it, and the level from which it unlocks.
class IFeatureIconComponent {
 public:
  virtual ~IFeatureIconComponent() = default;
  virtual bool IsActive() const = 0;
  virtual bool IsUnlocked() const = 0;
  virtual bool IsRewardToCollect() const = 0;
  virtual int32_t MinLevel() const = 0;
  // Until a feature says otherwise it has finished.
  virtual FeatureIconState State() const { return FeatureIconState::FEATURE_FINISHED; }

  // Raised with the new state when the feature's schedule state changes.
  Engyn::Event<FeatureIconState> UpdateState;
};
