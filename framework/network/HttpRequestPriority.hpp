#pragma once
#include <cstdint>

namespace Lanternfold::Network {

// A higher value is sent first.
enum class HttpRequestPriority : int32_t { Low = 0, Normal = 1, High = 2 };

}  // namespace Lanternfold::Network
