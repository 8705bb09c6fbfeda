#pragma once
#include <cstdint>

// The achievement types re-checked together: on a statistics change, or on a wallet change.
enum class AchievementsGroupType : int32_t { PLAYER_STATS = 0, RESOURCES = 1 };
