#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The rate-the-app popup after a world unlock. No store prompt is installed, so it is done at once.
class RatePopupInserter : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
