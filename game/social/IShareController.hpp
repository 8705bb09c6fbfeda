#pragma once
#include "game/social/ShareType.hpp"
#include "platform/engyn/core/Action.hpp"

class IBoardTrackingInfoHelper;

// Shares an invite, or the board's current screenshot, with a personal link to the game. One
// share at a time: a request while one waits for its link fails.
class IShareController {
 public:
  virtual ~IShareController() = default;
  virtual void Share(ShareType type) = 0;
  // The board's tracking information is read during the call; the board is not kept.
  virtual void ScreenShotShare(ShareType type, IBoardTrackingInfoHelper* board) = 0;

  Engyn::Event<> OnShareReady;
  Engyn::Event<> OnShareFailed;
};
