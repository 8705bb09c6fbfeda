#include "platform/engyn/app/FramePacer.hpp"

namespace Engyn {

double FramePacer::Period(int frameRate) {
  return 1.0 / (frameRate > 0 ? frameRate : DefaultFrameRate);
}

double FramePacer::WaitAfterFrame(double now, int frameRate) {
  const double period = Period(frameRate);
  if (!_started) {
    // The first frame started about one frame's work ago; aim one period after it.
    _started = true;
    _next = now;
  }
  _next += period;
  if (_next < now) _next = now;
  return _next - now;
}

}  // namespace Engyn
