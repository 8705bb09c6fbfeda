/*
 * Opens the subscription purchase reminder as a step in a popup queue, using services looked up
 * once at construction.
 */
#include "game/store/ui/SubscriptionsReminderPopupInserter.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"
#include "game/store/ui/SubscriptionsReminderPopup.hpp"

SubscriptionsReminderPopupInserter::SubscriptionsReminderPopupInserter()
    // Made by the title screen's queue, which hands it nothing: the services come from the root.
    : _stack(Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>()),
      _subscriptionsManager(Lanternfold::Dependency::Services::Find<SubscriptionsManager>()),
      _featureStatus(Lanternfold::Dependency::Services::Find<SubscriptionsFeatureStatus>()) {}

Engyn::Ref<PopupInserter::UIViewController> SubscriptionsReminderPopupInserter::StartImpl() {
  // Set before the checks, so a start that shows nothing, whether for lack of a service or because
  // no reminder is due, still counts as done.
  _done = true;
  if (!_subscriptionsManager || !_stack) return {};
  return SubscriptionsReminderPopup::TryShowPurchaseReminder(*_subscriptionsManager, *_stack);
}
