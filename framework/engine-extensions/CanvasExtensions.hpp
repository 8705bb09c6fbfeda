#pragma once
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::Base {

// Which camera renders a canvas.
class CanvasExtensions {
 public:
  // None for a screen-overlay canvas; a screen-space canvas's own camera when it has one, else
  // the main camera; the main camera for a world-space canvas.
  static Engyn::Ref<Engyn::Camera> GetCamera(const Engyn::Canvas& canvas);
};

}  // namespace Lanternfold::Base
