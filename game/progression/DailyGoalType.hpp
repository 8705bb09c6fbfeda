#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_DAILY_GOAL_TYPE_VALUES(X) \
  X(COMPLETE_LEVEL, 0)               \
  X(COMPLETE_X_LETTERS_WORD, 1)      \
  X(COMPLETE_BONUS_WORD, 2)          \
  X(COMPLETE_WORD, 3)                \
  X(COMPLETE_ANIMAL, 4)              \
  X(COLLECT_ANIMAL_PIECE, 5)
ORLATH_DESCRIBED_ENUM(DailyGoalType, int32_t, MG_DAILY_GOAL_TYPE_VALUES)
#undef MG_DAILY_GOAL_TYPE_VALUES
