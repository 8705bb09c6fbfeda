#pragma once
#include <vector>

#include "framework/utils/EasePoint.hpp"
#include "framework/utils/EaseType.hpp"
#include "platform/engyn/core/Easing.hpp"

namespace Lanternfold::Utils {

// Easing curves (t elapsed, b start, c change, d duration), all in 32-bit floats. The curves
// and helpers are the engine's one table; this adds the framework's ease types and the custom
// point curves.
class Easing : public Engyn::Easing {
 public:
  // The curve of a type; nullptr outside the 32 types.
  static Function ToFunction(EaseType type) {
    return Engyn::Easing::ToFunction(static_cast<Engyn::Ease>(type));
  }

  // Piecewise-linear curve through points sorted by x (t / d is the x looked up).
  static float Custom(float t, float d, const std::vector<EasePoint>& timeValues);
  // Mirrors the curve: (x, y) -> (1 - x, 1 - y), then sorted by x again.
  static void InvertCustom(std::vector<EasePoint>& easeCustom);
  // -1 when a comes before b (smaller x), else 1: points are never reported equal.
  static int SortFuncton(const EasePoint& a, const EasePoint& b) { return a.x < b.x ? -1 : 1; }
};

}  // namespace Lanternfold::Utils
