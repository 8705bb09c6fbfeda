/*
 * Keeps the button's connected and disconnected looks in step with the social connection, and
 * starts the connect or disconnect flow on a press. Start injects the services and registers for
 * login and logout; both events arrive at OnChange, which redraws the button and then tells its
 * own listener. The reward animation follows the button's life: played on enable, paused on
 * disable, killed on destroy.
 */
#include "game/map/ui/FacebookButtonController.hpp"

#include "framework/dependency/Services.hpp"
#include "game/map/ui/UISetActiveController.hpp"
#include "game/shell/ui/RewardButtonAnimator.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

namespace {

void SetShown(const Engyn::Ref<Engyn::SceneObject>& container, bool shown) {
  if (container) container->SetActive(shown);
}

}  // namespace

void FacebookButtonController::Init(FacebookActionSource source) {
  // Until this is set, presses report the source as Unknown.
  _openSource = source;
  _activeController = GetSceneObject().GetComponent<UISetActiveController>();
}

// Registering and unregistering both build their callback here, so they name the same object and
// method.
IGameSocialConnectionController::Callback FacebookButtonController::ChangeCallback() {
  return IGameSocialConnectionController::Callback::Bind(this, &FacebookButtonController::OnChange);
}

void FacebookButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<FacebookButtonController>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&FacebookButtonController::_socialConnectionController, OptionalDependency());
  d.Field(&FacebookButtonController::_facebookConnectUiFlowHelper, OptionalDependency());
}

void FacebookButtonController::Start() {
  Lanternfold::Dependency::Services::Inject(*this);
  // Must be set before registering, as a login callback made at once reaches UpdateVisualState,
  // which does nothing until then.
  _started = true;
  if (!_socialConnectionController) {
    UpdateVisualState();
    return;
  }
  _socialConnectionController->RegisterOnLogoutCallback(ChangeCallback(), ChangeCallback());
  // Called at once when already connected.
  _socialConnectionController->RegisterOnLoginCallback(ChangeCallback(), ChangeCallback());
  UpdateVisualState();
}

void FacebookButtonController::UpdateVisualState() {
  if (!_started) return;
  bool connected = _socialConnectionController && _socialConnectionController->IsConnected();
  // When that component is present, the connected look also needs its object to be active itself.
  if (_activeController) connected = connected && _activeController->GetSceneObject().ActiveSelf();
  SetVisualState(connected);
}

void FacebookButtonController::SetVisualState(bool connected) {
  SetShown(_connectedContainer, connected);
  SetShown(_disconnectedContainer, !connected);
  if (!_rewardContainer) return;
  // The reward is for a first connection: a player who never connected sees it, one who connected
  // before and logged out does not. With no social controller it shows too.
  const bool reward =
      !connected && !(_socialConnectionController && _socialConnectionController->HasConnectedBefore());
  _rewardContainer->SetActive(reward);
  if (reward)
    AnimateReward();
  else
    RewardButtonAnimator::Kill(_activePuzzleAnimation);
}

void FacebookButtonController::AnimateReward() {
  if (_rewardContainer)
    RewardButtonAnimator::Animate(_activePuzzleAnimation, _rewardContainer->GetTransform());
}

void FacebookButtonController::OnButtonPressed() {
  const FacebookActionSource source = _openSource.value_or(FacebookActionSource::Unknown);
  if (_facebookConnectUiFlowHelper) {
    // Nothing is redrawn here; the look changes when a login or logout callback reaches OnChange.
    if (_socialConnectionController && _socialConnectionController->IsConnected())
      _facebookConnectUiFlowHelper->DisconnectWithUIPopup(source);
    else
      _facebookConnectUiFlowHelper->ConnectWithUIPopup(source);
  }
  SoundPlayer::Play("btn_close");
}

void FacebookButtonController::OnChange() {
  UpdateVisualState();
  if (OnConnectionChange) OnConnectionChange();
}

void FacebookButtonController::OnEnable() {
  RewardButtonAnimator::Play(_activePuzzleAnimation);
}

void FacebookButtonController::OnDisable() {
  RewardButtonAnimator::Pause(_activePuzzleAnimation);
}

void FacebookButtonController::OnDestroy() {
  RewardButtonAnimator::Kill(_activePuzzleAnimation);
  if (!_socialConnectionController) return;
  _socialConnectionController->UnregisterOnLoginCallback(ChangeCallback(), ChangeCallback());
  _socialConnectionController->UnregisterOnLogoutCallback(ChangeCallback(), ChangeCallback());
}
