#pragma once
#include <memory>

#include "game/board/IBoardTrackingInfoHelper.hpp"

// Takes the running board as the source of board tracking fields; the board screen hands it its
// board when it starts and none when it is destroyed. Weakly: the screen owns the board.
class IBoardDataTracker {
 public:
  virtual ~IBoardDataTracker() = default;
  virtual void SetBoardTracker(std::weak_ptr<IBoardTrackingInfoHelper> boardTrackingInfoHelper) = 0;
};
