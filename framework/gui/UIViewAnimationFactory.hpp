#pragma once
#include <memory>

#include "framework/gui/UIViewAnimation.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace Lanternfold::GUIControl {

// A configuration asset that makes one kind of view animation with its stored parameters.
class UIViewAnimationFactory : public Engyn::ScriptableObject {
  ENGYN_TYPE(UIViewAnimationFactory, (Engyn::ScriptableObject))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // A new animation on every call.
  virtual std::shared_ptr<UIViewAnimation> Create() = 0;
};

}  // namespace Lanternfold::GUIControl
