#pragma once
#include <memory>

#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Plays a view animation on its own object while enabled (a spinner): one routine, made at
// wake-up, paused when disabled and resumed where it stopped when enabled again.
class Loader : public Engyn::Behaviour {
  ENGYN_TYPE(Loader, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_animationFactory", _animationFactory);
  }

  void SetAnimationFactory(const Engyn::Ref<UIViewAnimationFactory>& factory) { _animationFactory = factory; }
  const std::shared_ptr<UIViewAnimation>& Animation() const { return _animation; }
  const Engyn::Routine& Coroutine() const { return _coroutine; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<UIViewAnimationFactory> _animationFactory;
  std::shared_ptr<UIViewAnimation> _animation;
  Engyn::Routine _coroutine;
};

}  // namespace Lanternfold::GUIControl
