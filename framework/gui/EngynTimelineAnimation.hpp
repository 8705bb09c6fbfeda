/*
 * Pairs the timeline animation with the factory that builds it from data: Fields exposes Director
 * under its name, and Create hands that reference to a new animation.
 */
#pragma once
#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Plays the object's timeline and ends when it no longer plays.
class EngynTimelineAnimation : public UIViewAnimation {
 public:
  static constexpr const char* MissingText = "Missing TimeLine director component in UIViewAnimation Load";

  // The director given here is played only if Animate runs without Load, since Load replaces it.
  explicit EngynTimelineAnimation(Engyn::Ref<Engyn::Director> director) : _director(std::move(director)) {}

  // Throws MissingComponentError without a timeline player.
  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

 private:
  // When null, Animate ends without playing; it is checked again after each yield.
  Engyn::Ref<Engyn::Director> _director;
};

class EngynTimelineAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(EngynTimelineAnimationFactory, (UIViewAnimationFactory))
 public:
  Engyn::Ref<Engyn::Director> Director;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Director", Director);
  }

  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
