#pragma once
#include <functional>
#include <memory>
#include <optional>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/social/IFacebookConnectUIFlowHelper.hpp"
#include "game/social/IGameSocialConnectionController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class UISetActiveController;

// The social connect / disconnect button of the map and of the profile editor: its look follows
// the connection (and the map tutorial, when it carries a UISetActiveController); a player who
// never connected sees the reward pulse.
class FacebookButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(FacebookButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_connectedContainer", _connectedContainer);
    v("_disconnectedContainer", _disconnectedContainer);
    v("_rewardContainer", _rewardContainer);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnButtonPressed", &FacebookButtonController::OnButtonPressed);
  }

  void Init(FacebookActionSource source);
  void OnAppeared() { UpdateVisualState(); }
  void UpdateVisualState();
  void OnButtonPressed();
  void AnimateReward();
  // None until Init.
  std::optional<FacebookActionSource> Source() const { return _openSource; }
  // Run after every login or logout attempt, whether it succeeded or not.
  std::function<void()> OnConnectionChange;

  const Engyn::Ref<Engyn::SceneObject>& ConnectedContainer() const { return _connectedContainer; }
  const Engyn::Ref<Engyn::SceneObject>& DisconnectedContainer() const { return _disconnectedContainer; }
  const Engyn::Ref<Engyn::SceneObject>& RewardContainer() const { return _rewardContainer; }
  bool Pulsing() const { return _activePuzzleAnimation != nullptr; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<FacebookButtonController>& d);

 private:
  void SetVisualState(bool connected);
  void OnChange();
  IGameSocialConnectionController::Callback ChangeCallback();

  Engyn::Ref<Engyn::SceneObject> _connectedContainer;
  Engyn::Ref<Engyn::SceneObject> _disconnectedContainer;
  Engyn::Ref<Engyn::SceneObject> _rewardContainer;
  Engyn::Ref<UISetActiveController> _activeController;
  std::optional<FacebookActionSource> _openSource;
  std::shared_ptr<IGameSocialConnectionController> _socialConnectionController;
  std::shared_ptr<IFacebookConnectUIFlowHelper> _facebookConnectUiFlowHelper;
  Engyn::tween::SequencePtr _activePuzzleAnimation;
  bool _started = false;
};
