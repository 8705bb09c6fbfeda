#pragma once
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/events/Input.hpp"

namespace Lanternfold::Base {

class TouchExtension {
 public:
  // The touch's movement per frame: its movement since its last update scaled by the frame's
  // delta time over the touch's own; the raw movement when the touch's delta time is not above 0.
  static Engyn::Vector2 NormalizedDeltaPosition(const Engyn::Touch& touch);
};

}  // namespace Lanternfold::Base
