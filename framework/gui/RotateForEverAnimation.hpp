#pragma once
#include "framework/gui/UIViewAnimation.hpp"
#include "framework/gui/UIViewAnimationFactory.hpp"
#include "platform/engyn/core/Vector3.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Lanternfold::GUIControl {

// Turns the object about its own axes for as long as its owner steps it: it never ends.
class RotateForEverAnimation : public UIViewAnimation {
 public:
  // Degrees per second about x, y and z.
  RotateForEverAnimation(Engyn::Vector3 eulerRotation, bool keepOriginalRotation)
      : _eulerRotation(eulerRotation), _keepOriginalRotation(keepOriginalRotation) {}

  void Load(Engyn::SceneObject& object) override;
  Engyn::Routine Animate() override;

 private:
  Engyn::Vector3 _eulerRotation;
  bool _keepOriginalRotation;
  Engyn::Ref<Engyn::Transform> _transform;
};

class RotateForEverAnimationFactory : public UIViewAnimationFactory {
  ENGYN_TYPE(RotateForEverAnimationFactory, (UIViewAnimationFactory))
 public:
  Engyn::Vector3 _eulerRotation{0.f, 0.f, 0.f};
  bool _keepOriginalRotation = false;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_eulerRotation", _eulerRotation);
    v("_keepOriginalRotation", _keepOriginalRotation);
  }

  std::shared_ptr<UIViewAnimation> Create() override;
};

}  // namespace Lanternfold::GUIControl
