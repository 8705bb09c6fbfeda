#pragma once
#include <cmath>

namespace Fernhaven::TimelineExtensions {

// A tween clip's progress at a local time: 0 to 1, snapped to 1 past nine tenths of the clip so
// the end value is reached before the clip ends. A clip without length is at its end.
inline float TweenProgress(double localTime, double duration) {
  if (!(duration > 0.0)) return 1.f;
  const double t = localTime / duration;
  if (!std::isfinite(t)) return 1.f;
  return t > 0.9 ? 1.f : static_cast<float>(t);
}

}  // namespace Fernhaven::TimelineExtensions
