/*
 * Gives the two connectivity states of a session as 32-bit values.
 */
#pragma once
#include <cstdint>

namespace Lanternfold::Connectivity {

enum class SessionMode : int32_t { Online = 0, Offline = 1 };

}  // namespace Lanternfold::Connectivity
