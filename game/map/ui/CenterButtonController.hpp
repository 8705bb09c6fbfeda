#pragma once
#include "game/map/IMapScrollController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class Button;
class CanvasGroup;
}  // namespace Engyn

// Fades the map's centre button in and out; the two fades are kept between uses.
class CenterButtonAnimator : public Engyn::Behaviour {
  ENGYN_TYPE(CenterButtonAnimator, (Engyn::Behaviour))
 public:
  static constexpr float kFadeSeconds = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_canvasGroup", _canvasGroup);
  }

  void PlayInAnimation();
  void PlayOutAnimation();

 protected:
  void OnDestroy() override;

 private:
  // Pauses `other`, then plays `fade` from its start value.
  void Play(Engyn::tween::TweenPtr& fade, float from, float to, const Engyn::tween::TweenPtr& other);

  Engyn::Ref<Engyn::CanvasGroup> _canvasGroup;
  Engyn::tween::TweenPtr _fadeIn;
  Engyn::tween::TweenPtr _fadeOut;
};

// The map's button back to the current level: shown only while that level's node is out of view.
class CenterButtonController : public Engyn::Behaviour {
  ENGYN_TYPE(CenterButtonController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_button", _button);
    v("_animator", _animator);
  }

  void Init(IMapScrollController* mapScrollController);
  void OnLevelVisibilityChanged(bool visible);

 protected:
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::Button> _button;
  Engyn::Ref<CenterButtonAnimator> _animator;
  // The map list, held through a guard: the list may be destroyed first.
  Guarded<IMapScrollController> _mapScrollController;
  bool _levelWasVisible = true;
  Engyn::Subscription _visibility;
};
