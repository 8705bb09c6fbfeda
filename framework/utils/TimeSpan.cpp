#include "framework/utils/TimeSpan.hpp"

#include <cmath>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

TimeSpan TimeSpan::FromUnits(double value, int64_t ticksPerUnit) {
  if (std::isnan(value)) throw Engyn::ArgumentError("A duration cannot be NaN.");
  double ticks = std::round(value * static_cast<double>(ticksPerUnit));
  // 2^63 is the first double past the range; the cast below is defined only inside it.
  if (!(ticks < 9223372036854775808.0 && ticks >= -9223372036854775808.0)) {
    throw Engyn::OverflowError("The duration is too long.");
  }
  return TimeSpan(static_cast<int64_t>(ticks));
}

}  // namespace Lanternfold::Utils
