#pragma once
#include <cstdint>

namespace Lanternfold::Rating {

// The player's answer to the rate question.
enum class RateRequestResult : int32_t { Decline = 0, Accept = 1, Delay = 2 };

}  // namespace Lanternfold::Rating
