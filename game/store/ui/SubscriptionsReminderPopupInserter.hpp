#pragma once
#include <memory>

#include "game/shell/ui/PopupInserter.hpp"

class SubscriptionsManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}
class SubscriptionsFeatureStatus;

// The title's subscription reminder. Never ready: the subscription is switched off in this
// build, so the reminder is never queued to start.
class SubscriptionsReminderPopupInserter : public PopupInserter {
 public:
  SubscriptionsReminderPopupInserter();

 protected:
  Engyn::Ref<UIViewController> StartImpl() override;
  bool IsDone() override { return _done; }
  bool IsNotReady() override { return true; }

 private:
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  std::shared_ptr<SubscriptionsManager> _subscriptionsManager;
  std::shared_ptr<SubscriptionsFeatureStatus> _featureStatus;
  bool _done = false;
};
