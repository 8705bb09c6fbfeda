/*
 * Rescales a touch's movement from the touch's own update interval to that of the current frame.
 */
#include "framework/engine-extensions/TouchExtension.hpp"

#include "platform/engyn/scene/Time.hpp"

namespace Lanternfold::Base {

Engyn::Vector2 TouchExtension::NormalizedDeltaPosition(const Engyn::Touch& touch) {
  // The negated comparison also sends a NaN delta time this way, ahead of the division.
  if (!(touch.deltaTime > 0.f)) return touch.deltaPosition;
  // A touch that moved 10 in 0.02 s, in a frame of 0.01 s, has k = 0.5 and yields 5.
  float k = Engyn::Time::deltaTime() / touch.deltaTime;
  return {touch.deltaPosition.x * k, touch.deltaPosition.y * k};
}

}  // namespace Lanternfold::Base
