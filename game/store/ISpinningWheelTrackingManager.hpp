/*
 * Lets the wheel report its opening, a spin and a given reward without knowing who sends the
 * events.
 */
#pragma once
#include <string>

#include "game/store/SpinningWheelTrackingSpinningSource.hpp"

// Enough for a reference parameter; an implementation that reads the pool needs its full
// definition.
class ResourcePool;

// The wheel's analytics, each event under "spinningwheel".
class ISpinningWheelTrackingManager {
 public:
  virtual ~ISpinningWheelTrackingManager() = default;
  // "spinningwheel.open".
  virtual void TrackOpenUI(const std::string& source) = 0;
  // "spinningwheel.spinstarted".
  virtual void TrackSpinStart(SpinningWheelTrackingSpinningSource spinSource) = 0;
  // "spinningwheel.rewards_given".
  virtual void TrackRewardGiven(const ResourcePool& resourcePool) = 0;
};
