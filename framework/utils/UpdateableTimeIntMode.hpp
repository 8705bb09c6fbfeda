#pragma once
#include <cstdint>

namespace Lanternfold::Utils {

// The clock an int registration of the update scheduler runs on.
enum class UpdateableTimeIntMode : int32_t {
  Ticks = 0,             // real 100 ns ticks since the previous pass (monotonic clock)
  GameTimeScaled = 1,    // scaled frame time, milliseconds
  GameTimeUnscaled = 2,  // unscaled (capped) frame time, milliseconds
  RealTime = 3,          // real milliseconds since the previous pass (monotonic clock)
};

}  // namespace Lanternfold::Utils
