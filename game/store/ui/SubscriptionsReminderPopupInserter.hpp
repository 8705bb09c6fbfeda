#pragma once
#include "game/shell/ui/PopupInserter.hpp"

// The title's subscription reminder. Nothing is sold by subscription, so it is done at once.
class SubscriptionsReminderPopupInserter : public PopupInserter {
 protected:
  Engyn::Ref<UIViewController> StartImpl() override { return {}; }
  bool IsDone() override { return true; }
};
