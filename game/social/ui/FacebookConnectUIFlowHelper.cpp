/*
 * Decides how a social login starts and what follows the first one. A returning player is logged
 * in directly, while a new one gets the connect popup, which calls the login itself. The result of
 * that first login comes back through the connection controller's first-time event, where it is
 * tracked and the reward popup is pushed. Initialize must run before either path, because it
 * fetches the services and subscribes to that event.
 */
#include "game/social/ui/FacebookConnectUIFlowHelper.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/QPEconomy.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ui/RewardPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/ui/FacebookConnectPopupController.hpp"

namespace {
constexpr auto kConnectReward = QPEconomy::RewardType::FacebookConnectReward;
}

// Subscribing and unsubscribing both build the callback here, so they name the same object and
// method.
IGameSocialConnectionController::Callback FacebookConnectUIFlowHelper::FirstTimeCallback() {
  return IGameSocialConnectionController::Callback::Bind(this,
                                                         &FacebookConnectUIFlowHelper::OnFirstTimeLogin);
}

void FacebookConnectUIFlowHelper::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FacebookConnectUIFlowHelper>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&FacebookConnectUIFlowHelper::_socialConnectionController, OptionalDependency());
  d.Field(&FacebookConnectUIFlowHelper::_economyManager, OptionalDependency());
  d.Field(&FacebookConnectUIFlowHelper::_stackController, OptionalDependency());
  d.Field(&FacebookConnectUIFlowHelper::_trackingManager, OptionalDependency());
}

// Given its services at its first connect or disconnect, not when made: it hears first logins only
// from then on, and the screens' stack is made after it.
void FacebookConnectUIFlowHelper::Initialize() {
  if (_initialized) return;
  // Set before the injection, so the services are fetched a single time. One that is absent at
  // that moment stays null in later calls.
  _initialized = true;
  Lanternfold::Dependency::Services::Inject(*this);
  if (_socialConnectionController) {
    _socialConnectionController->AddOnFirstTimeLogin(FirstTimeCallback());
    _subscribed = true;
  }
}

void FacebookConnectUIFlowHelper::ConnectWithUIPopup(FacebookActionSource source) {
  // Comes before the login starts, so the first-time event already has its listener.
  Initialize();
  if (!_socialConnectionController) return;
  if (_socialConnectionController->HasConnectedBefore()) {
    _socialConnectionController->Login(source);
    return;
  }
  ResourcePool reward;
  // The reward is filled in only to learn that one is configured; the popup reads its own amount.
  // Without a reward, an economy manager or a stack, a first connection is not offered.
  if (!_economyManager || !_economyManager->TryGetReward(kConnectReward, reward) || !_stackController) return;
  UIStackControllerExtension::InstantiateAndPushView<FacebookConnectPopupController>(
      *_stackController, FacebookConnectPopupController::LoadTemplate(),
      [source](FacebookConnectPopupController& popup) { popup.Init(source); }, true);
}

void FacebookConnectUIFlowHelper::DisconnectWithUIPopup(FacebookActionSource source) {
  Initialize();
  if (_socialConnectionController) _socialConnectionController->Logout(source);
}

void FacebookConnectUIFlowHelper::OnFirstTimeLogin() {
  Engyn::Ref<RewardPopupController> shown;
  // With a reward popup already on the stack, the event is neither tracked nor shown again.
  if (_stackController && UIStackControllerExtension::TryGetStackedController(*_stackController, shown))
    return;
  // Tracked before the reward is checked, so the login counts even when no reward popup can be
  // shown.
  if (_trackingManager) _trackingManager->Social.FacebookLogin();
  // The popup's setup lambda refers to this local, so it has to run before this method returns.
  ResourcePool reward;
  if (!_economyManager || !_economyManager->TryGetReward(kConnectReward, reward) || !_stackController) return;
  // The controller already gave the reward: the popup only shows it.
  UIStackControllerExtension::InstantiateAndPushView<RewardPopupController>(
      *_stackController, RewardPopupController::LoadTemplate(),
      [&reward](RewardPopupController& popup) { popup.Init(reward); }, true);
}

// The callback is bound to this object, so it must be removed before the object goes away. The
// flag limits this to a helper that did subscribe; one destroyed before its first connect or
// disconnect has nothing to remove.
void FacebookConnectUIFlowHelper::OnDestroy() {
  if (_subscribed && _socialConnectionController)
    _socialConnectionController->RemoveOnFirstTimeLogin(FirstTimeCallback());
  _subscribed = false;
}
