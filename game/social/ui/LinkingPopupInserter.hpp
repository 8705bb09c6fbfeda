#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The title's pending account-merge popup. No account link is kept pending, so it is done at once.
class LinkingPopupInserter : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
