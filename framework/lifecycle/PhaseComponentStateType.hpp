#pragma once
#include <cstdint>

namespace Lanternfold::Lifecycle {

// Where a phase stands with one object: not among its components, waiting, or run.
enum class PhaseComponentStateType : int32_t { Unregistered = 0, Registered = 1, Executed = 2 };

}  // namespace Lanternfold::Lifecycle
