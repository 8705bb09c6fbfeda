#pragma once
#include <cstdint>

#include "game/map/LivesChangeSource.hpp"
#include "game/model/IBoardDataTracker.hpp"

// Economy events of the lives, with the board in play.
class ILivesTrackingManager : public IBoardDataTracker {
 public:
  // Nothing for a change of 0.
  virtual void TrackLivesChange(int64_t changeAmount, LivesChangeSource category) = 0;
};
