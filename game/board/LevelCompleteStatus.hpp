/*
 * Carries one completion rule's answer; zero is the complete case, so a cast to bool would read
 * inverted.
 */
#pragma once
#include <cstdint>

enum class LevelCompleteStatus : int32_t { COMPLETE = 0, NOT_COMPLETE = 1 };
