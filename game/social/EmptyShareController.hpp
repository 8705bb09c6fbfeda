#pragma once
#include "game/social/IShareController.hpp"
#include "platform/engyn/core/Object.hpp"

// The default until a share service is installed: there is nowhere to share to, so every
// share fails.
class EmptyShareController : public Engyn::Object, public IShareController {
 public:
  void Share(ShareType type) override {
    (void)type;
    OnShareFailed.Raise();
  }
  void ScreenShotShare(ShareType type, IBoardTrackingInfoHelper* board) override {
    (void)type, (void)board;
    OnShareFailed.Raise();
  }
};
