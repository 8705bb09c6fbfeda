/*
 * Declares a component that holds one tween sequence for a badge container and drives it from the
 * engine's lifecycle callbacks.
 */
#pragma once
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

// Pulses a "new" badge for as long as it lives.
class NewBadgeAnimationController : public Engyn::Behaviour {
  ENGYN_TYPE(NewBadgeAnimationController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_newBadgeContainer", _newBadgeContainer);
  }
  // Tells whether a sequence is held, not whether it is moving right now.
  bool Pulsing() const { return _rewardSequence != nullptr; }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<Engyn::SceneObject> _newBadgeContainer;
  Engyn::tween::SequencePtr _rewardSequence;
};
