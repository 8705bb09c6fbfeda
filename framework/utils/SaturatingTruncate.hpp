#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

namespace Lanternfold::Utils {

// A float to a 32-bit integer toward zero, as the game's rules truncate: NaN gives 0 and values
// beyond the range give its nearest end (a plain cast of those is undefined).
inline int32_t SaturatingTruncate(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

inline int32_t SaturatingTruncate(float value) {
  return SaturatingTruncate(static_cast<double>(value));
}

}  // namespace Lanternfold::Utils
