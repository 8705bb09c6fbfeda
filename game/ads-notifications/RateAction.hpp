#pragma once
#include <cstdint>

// How a rate prompt ended.
enum class RateAction : int32_t { None = 0, Postponed_Cancel = 1, Postponed_Support = 2, Accepted = 3 };

// A step inside the two-step popup flow.
enum class RateStep : int32_t { EnjoyGame = 0, DislikeGame = 1 };
