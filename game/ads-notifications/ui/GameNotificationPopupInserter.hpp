#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The map's game notification popup. No notification is read yet, so it is done at once.
class GameNotificationPopupInserter : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
