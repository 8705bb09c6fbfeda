#pragma once
#include <string>

#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GUIControl {

// Plays one clip of the object's legacy animation and ends when the clip stops playing.
class EngynLegacyAnimation : public UIViewAnimation {
 public:
  static constexpr const char* MissingText = "Missing Animation component in UIViewAnimation Load";

  EngynLegacyAnimation(Engyn::Ref<Engyn::LegacyAnimation> animation, std::string animName, float animSpeed)
      : _animation(std::move(animation)), _animName(std::move(animName)), _animSpeed(animSpeed) {}

  // Takes the object's component in place of the given one; throws MissingComponentError
  // without one.
  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

 private:
  Engyn::Ref<Engyn::LegacyAnimation> _animation;
  std::string _animName;
  float _animSpeed;
};

class EngynLegacyAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(EngynLegacyAnimationFactory, (UIViewAnimationFactory))
 public:
  Engyn::Ref<Engyn::LegacyAnimation> Animation;
  std::string AnimName;
  // Stays 0 unless the asset sets it, and a clip at speed 0 plays until stopped: content that
  // uses this kind must give a speed.
  float AmimSpeed = 0.f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Animation", Animation);
    v("AnimName", AnimName);
    v("AmimSpeed", AmimSpeed);
  }

  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
