/*
 * Drives a button that logs in to or out of Apple sign-in and shows which of the two states holds.
 * Init fetches the service, and from then on the look is read back from the service instead of
 * being kept in a field. A press starts a login or logout whose answer arrives in Answered, which
 * refreshes the look and tells the listener. The reward animation is requested with the
 * disconnected look and then follows the button's enable, disable and destroy.
 */
#include "game/social/ui/AppleSignInButtonController.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/sign-in/apple-sign-in/IAppleSignIn.hpp"
#include "game/map/ui/UISetActiveController.hpp"
#include "game/shell/ui/RewardButtonAnimator.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

void AppleSignInButtonController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<AppleSignInButtonController>& d) {
  // Optional, so injection also works where the service is not registered; Init then hides the
  // button.
  d.Field(&AppleSignInButtonController::_appleSignIn, Lanternfold::Dependency::OptionalDependency());
}

void AppleSignInButtonController::Init() {
  // Looked up before UpdateVisualState, which reads it together with the injected service.
  _activeController = GetSceneObject().GetComponent<UISetActiveController>();
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_appleSignIn || !_appleSignIn->IsAvailable()) GetSceneObject().SetActive(false);
  UpdateVisualState();
}

void AppleSignInButtonController::UpdateVisualState() {
  // Without a service the containers stay as the scene has them.
  if (!_appleSignIn) return;
  bool connected = _appleSignIn->IsAvailable() && _appleSignIn->IsConnected();
  // A connected service still gives the disconnected look while this scene object is switched off:
  // true and false make false.
  if (_activeController) connected = connected && _activeController->GetSceneObject().ActiveSelf();
  SetVisualState(connected);
}

// The two containers are switched as opposites, so one look replaces the other. The reward goes
// with the disconnected one.
void AppleSignInButtonController::SetVisualState(bool connected) {
  if (_connectedContainer) _connectedContainer->SetActive(connected);
  if (_disconnectedContainer) _disconnectedContainer->SetActive(!connected);
  if (!_rewardContainer) return;
  // No first-time test here: this login gives no reward.
  _rewardContainer->SetActive(!connected);
  if (!connected) AnimateReward();
}

void AppleSignInButtonController::AnimateReward() {
  if (_rewardContainer)
    RewardButtonAnimator::Animate(_activePuzzleAnimation, _rewardContainer->GetTransform());
}

void AppleSignInButtonController::OnButtonPressed() {
  if (!_appleSignIn || !_appleSignIn->IsAvailable()) return;
  // The answer may come after the button is destroyed. The weak reference does not keep it alive,
  // and a late answer is then dropped.
  Engyn::WeakRef<AppleSignInButtonController> self(Engyn::Ref<AppleSignInButtonController>(this));
  if (_appleSignIn->IsConnected())
    _appleSignIn->Logout([self](const std::optional<Lanternfold::Base::Error>& error) {
      if (auto button = self.Lock()) button->Answered(kLogoutErrorText, error);
    });
  else
    _appleSignIn->Login(
        [self](const std::optional<Lanternfold::Base::Error>& error) {
          if (auto button = self.Lock()) button->Answered(kLoginErrorText, error);
        },
        true);
  SoundPlayer::Play("btn_close");
}

// Login and logout both end here and differ only in the log text. After an error the look is still
// read from the service, so a failed logout that leaves the player connected keeps the connected
// look. The listener runs last, when the button is already up to date.
void AppleSignInButtonController::Answered(const char* errorText,
                                           const std::optional<Lanternfold::Base::Error>& error) {
  if (!Lanternfold::Base::Error::IsNullOrEmpty(error))
    Lanternfold::Base::Log::e(Lanternfold::Utils::Format(errorText, error->ToString()));
  UpdateVisualState();
  if (OnConnectionChange) OnConnectionChange();
}

void AppleSignInButtonController::OnEnable() {
  RewardButtonAnimator::Play(_activePuzzleAnimation);
}

void AppleSignInButtonController::OnDisable() {
  RewardButtonAnimator::Pause(_activePuzzleAnimation);
}

void AppleSignInButtonController::OnDestroy() {
  // Ends the animation with the button, since it was started on the reward container's transform.
  RewardButtonAnimator::Kill(_activePuzzleAnimation);
}
