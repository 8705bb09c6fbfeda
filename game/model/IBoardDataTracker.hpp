#pragma once
#include "game/board/IBoardTrackingInfoHelper.hpp"
#include "platform/engyn/scene/Ref.hpp"

// Takes the running board as the source of board tracking fields; the board screen sets itself
// when it starts and clears it (none) when it is destroyed.
class IBoardDataTracker {
 public:
  virtual ~IBoardDataTracker() = default;
  virtual void SetBoardTracker(Engyn::Ref<IBoardTrackingInfoHelper> boardTrackingInfoHelper) = 0;
};
