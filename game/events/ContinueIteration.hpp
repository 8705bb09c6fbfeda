#pragma once
#include <cstdint>

// Whether a walk over the player's event records goes on.
enum class ContinueIteration : int32_t { False = 0, True = 1 };
