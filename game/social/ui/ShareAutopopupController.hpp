#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The title's share popup. Nothing asks to be shared, so it is done at once.
class ShareAutopopupController : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
