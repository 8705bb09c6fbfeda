/*
 * Declares the button's scene references, its press handler and the hooks that tie its look and
 * reward animation to the scene object's life. Start runs Init, which injects the service, so
 * UpdateVisualState and OnButtonPressed do nothing useful before that. An owner can set
 * OnConnectionChange to hear about answers and call OnAppeared to refresh the look.
 */
#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "framework/base/Error.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::AppleSignIn {
class IAppleSignIn;
}
class UISetActiveController;

// The Sign in with Apple button: hidden without an available service; its look follows the
// service (and the map tutorial, when it carries a UISetActiveController).
class AppleSignInButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(AppleSignInButtonController, (Engyn::Behaviour))
 public:
  // The {0} is filled with the error's text by Answered.
  static constexpr const char* kLoginErrorText = "Apple SignIn LoginCallback error: {0}";
  static constexpr const char* kLogoutErrorText = "Apple SignIn LogoutCallback error: {0}";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_connectedContainer", _connectedContainer);
    v("_disconnectedContainer", _disconnectedContainer);
    v("_rewardContainer", _rewardContainer);
  }
  // The press handler is published by name here; the class adds no click listener of its own.
  template <class M>
  static void Methods(M& m) {
    m("OnButtonPressed", &AppleSignInButtonController::OnButtonPressed);
  }

  // Also open to callers; running it again repeats the injection and the refresh of the look.
  void Init();
  void UpdateVisualState();
  void OnButtonPressed();
  void AnimateReward();
  void OnAppeared() { UpdateVisualState(); }
  // Run after every login or logout answer.
  std::function<void()> OnConnectionChange;

  const Engyn::Ref<Engyn::SceneObject>& ConnectedContainer() const { return _connectedContainer; }
  const Engyn::Ref<Engyn::SceneObject>& DisconnectedContainer() const { return _disconnectedContainer; }
  const Engyn::Ref<Engyn::SceneObject>& RewardContainer() const { return _rewardContainer; }

 protected:
  void Start() override { Init(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 public:
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<AppleSignInButtonController>& d);

 private:
  // Takes the final state, after the service and the active controller have both been asked.
  void SetVisualState(bool connected);
  void Answered(const char* errorText, const std::optional<Lanternfold::Base::Error>& error);

  Engyn::Ref<Engyn::SceneObject> _connectedContainer;
  Engyn::Ref<Engyn::SceneObject> _disconnectedContainer;
  Engyn::Ref<Engyn::SceneObject> _rewardContainer;
  // Null when the scene object carries none; the service alone then decides the look.
  Engyn::Ref<UISetActiveController> _activeController;
  // Passed to RewardButtonAnimator by AnimateReward, then played, paused and killed by the enable,
  // disable and destroy hooks.
  Engyn::tween::SequencePtr _activePuzzleAnimation;
  // Stays null when no service is registered, so each method that uses it tests it first.
  std::shared_ptr<Lanternfold::AppleSignIn::IAppleSignIn> _appleSignIn;
};
