#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The map's piggy-bank popup. The piggy bank is not built yet, so it is done at once.
class PiggyBankPopupInserter : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
