#include "game/social/ui/FacebookConnectUIFlowHelper.hpp"

#include "framework/gui/UIStackController.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/IEconomyManager.hpp"
#include "game/model/QPEconomy.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/ui/RewardPopupController.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/ui/FacebookConnectPopupController.hpp"

namespace {
constexpr auto kConnectReward = QPEconomy::RewardType::FacebookConnectReward;
}

IGameSocialConnectionController::Callback FacebookConnectUIFlowHelper::FirstTimeCallback() {
  return IGameSocialConnectionController::Callback::Bind(this,
                                                         &FacebookConnectUIFlowHelper::OnFirstTimeLogin);
}

void FacebookConnectUIFlowHelper::Initialize() {
  if (_initialized) return;
  _initialized = true;
  _socialConnectionController = RootServices::TryResolve<IGameSocialConnectionController>();
  _economyManager = RootServices::TryResolve<IEconomyManager>();
  _stackController = RootServices::TryResolve<Lanternfold::GUIControl::UIStackController>();
  if (_socialConnectionController) {
    _socialConnectionController->AddOnFirstTimeLogin(FirstTimeCallback());
    _subscribed = true;
  }
}

void FacebookConnectUIFlowHelper::ConnectWithUIPopup(FacebookActionSource source) {
  Initialize();
  if (!_socialConnectionController) return;
  if (_socialConnectionController->HasConnectedBefore()) {
    _socialConnectionController->Login(source);
    return;
  }
  ResourcePool reward;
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
  if (_stackController && UIStackControllerExtension::TryGetStackedController(*_stackController, shown))
    return;
  if (auto tracking = RootServices::TryResolve<TrackingManager>()) tracking->Social.FacebookLogin();
  ResourcePool reward;
  if (!_economyManager || !_economyManager->TryGetReward(kConnectReward, reward) || !_stackController) return;
  // The controller already gave the reward: the popup only shows it.
  UIStackControllerExtension::InstantiateAndPushView<RewardPopupController>(
      *_stackController, RewardPopupController::LoadTemplate(),
      [&reward](RewardPopupController& popup) { popup.Init(reward); }, true);
}

void FacebookConnectUIFlowHelper::OnDestroy() {
  if (_subscribed && _socialConnectionController)
    _socialConnectionController->RemoveOnFirstTimeLogin(FirstTimeCallback());
  _subscribed = false;
}
