#pragma once
#include "platform/engyn/scene/Routine.hpp"

namespace Engyn {
class SceneObject;
}

namespace Lanternfold::GUIControl {

// How a view appears or disappears: loaded once on the object it animates, then run as a
// routine that the caller steps once per frame. Every kind runs on the engine's scaled frame
// time, so at a time scale of 0 an animated show or hide never finishes.
class UIViewAnimation {
 public:
  virtual ~UIViewAnimation() = default;
  // Binds the animation to its object (finds the component it drives).
  virtual void Load(Engyn::SceneObject& object) = 0;
  virtual Engyn::Routine Animate() = 0;
};

}  // namespace Lanternfold::GUIControl
