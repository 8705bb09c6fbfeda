#pragma once
#include <cstdint>

// A level's step in the funnel tracking.
enum class FunnelLevelEvent : int32_t { START_LEVEL = 0, END_LEVEL = 1 };
