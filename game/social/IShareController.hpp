#pragma once
#include "game/social/ShareType.hpp"
#include "platform/engyn/core/Action.hpp"

class IBoardTrackingInfoHelper;

// Shares the board's current screenshot with a link to the game. One share at a time: a
// request while one runs fails.
class IShareController {
 public:
  virtual ~IShareController() = default;
  virtual void ScreenShotShare(ShareType type, IBoardTrackingInfoHelper* board) = 0;

  Engyn::Event<> OnShareReady;
  Engyn::Event<> OnShareFailed;
};
