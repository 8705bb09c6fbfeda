/*
 * Gives connectivity as two fixed 32-bit values, zero meaning connected.
 */
#pragma once
#include <cstdint>

namespace Lanternfold::Connectivity {

enum class ConnectivityStatus : int32_t {
  Connected = 0,
  Disconnected = 1,
};

}  // namespace Lanternfold::Connectivity
