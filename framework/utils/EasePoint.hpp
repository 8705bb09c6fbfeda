#pragma once

namespace Lanternfold::Utils {

// A point of a custom curve: x a normalised time in [0, 1], y the value there.
struct EasePoint {
  float x = 0;
  float y = 0;
  EasePoint() = default;
  EasePoint(float px, float py) : x(px), y(py) {}
  bool operator==(const EasePoint&) const = default;
};

}  // namespace Lanternfold::Utils
