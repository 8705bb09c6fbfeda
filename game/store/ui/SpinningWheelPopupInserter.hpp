#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The title's spinning-wheel popup. No wheel is configured, so it is done at once.
class SpinningWheelPopupInserter : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
