/*
 * Evaluates and mirrors easing curves given as points.
 */
#include "framework/utils/Easing.hpp"

#include <algorithm>

namespace Lanternfold::Utils {

float Easing::Custom(float t, float d, const std::vector<EasePoint>& timeValues) {
  if (timeValues.empty()) return 0;
  float r = t / d;
  size_t i = 0;
  for (size_t k = 0; k < timeValues.size(); ++k)
    if (timeValues[k].x <= r) i = k;
  // At the last point j equals i, and the x test below returns its y instead of dividing by zero.
  // Points (0, 0), (0.5, 1), (1, 0) with r 0.75 give i 1, j 2 and 1 - 0.25 / 0.5 = 0.5.
  size_t j = std::min(i + 1, timeValues.size() - 1);
  const EasePoint& p0 = timeValues[i];
  const EasePoint& p1 = timeValues[j];
  if (Abs(p1.x - p0.x) < 0.00001f) return p1.y;
  return p0.y + (p1.y - p0.y) * (r - p0.x) / (p1.x - p0.x);
}

void Easing::InvertCustom(std::vector<EasePoint>& easeCustom) {
  for (EasePoint& p : easeCustom) p = EasePoint(1 - p.x, 1 - p.y);
  std::stable_sort(easeCustom.begin(), easeCustom.end(),
                   [](const EasePoint& a, const EasePoint& b) { return SortFuncton(a, b) < 0; });
}

}  // namespace Lanternfold::Utils
