#pragma once
#include <cstdint>

namespace Lanternfold::Utils {

// The clock a float registration of the update scheduler runs on.
enum class UpdateableTimeMode : int32_t {
  GameTimeScaled = 0,    // the engine's scaled frame time, seconds
  GameTimeUnscaled = 1,  // the unscaled frame time, capped at 0.5 s
  RealTime = 2,          // real seconds since the previous pass (monotonic clock)
};

}  // namespace Lanternfold::Utils
