#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The title's invite rewards popup. No invite is rewarded, so it is done at once.
class InviteRewardAutopopupController : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
