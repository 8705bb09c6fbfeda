#include "game/store/ui/SubscriptionsReminderPopupInserter.hpp"

#include "framework/dependency/Services.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"

SubscriptionsReminderPopupInserter::SubscriptionsReminderPopupInserter()
    // Made by the title screen's queue, which hands it nothing: the services come from the root.
    : _subscriptionsManager(Lanternfold::Dependency::Services::Find<SubscriptionsManager>()),
      _featureStatus(Lanternfold::Dependency::Services::Find<SubscriptionsFeatureStatus>()) {}

Engyn::Ref<PopupInserter::UIViewController> SubscriptionsReminderPopupInserter::StartImpl() {
  _done = true;
  if (_subscriptionsManager) _subscriptionsManager->TryTakePurchaseReminder();
  return {};
}
