#pragma once
#include <cstdint>

namespace Lanternfold::Lifecycle {

// The phases of a lifecycle, in the order a controller goes through them (Cancel aside).
enum class PhaseType : int32_t {
  Stopped = 0,
  Setup = 1,
  Start = 2,
  Update = 3,
  Teardown = 4,
  Cleanup = 5,
  Cancel = 6
};

}  // namespace Lanternfold::Lifecycle
