/*
 * Names two level difficulties with the fixed values 0 and 1.
 */
#pragma once
#include <cstdint>

enum class LevelDifficulty : int32_t { Easy = 0, Hard = 1 };
