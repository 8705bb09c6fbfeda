#pragma once
#include <cstdint>

namespace Lanternfold::Utils {

// The clock an int registration of the update scheduler runs on.
enum class UpdateableTimeIntMode : int32_t {
  Ticks = 0,             // 100 ns ticks of the device clock since the previous pass
  GameTimeScaled = 1,    // scaled frame time, milliseconds
  GameTimeUnscaled = 2,  // unscaled (capped) frame time, milliseconds
  RealTime = 3,          // device-clock milliseconds since the previous pass
};

}  // namespace Lanternfold::Utils
