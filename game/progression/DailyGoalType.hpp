#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

// What a daily goal counts; the description is its name in the configuration.
#define MG_DAILY_GOAL_TYPE_VALUES(X)                       \
  X(COMPLETE_LEVEL, 0, "complete_level")                   \
  X(COMPLETE_X_LETTERS_WORD, 1, "complete_x_letters_word") \
  X(COMPLETE_BONUS_WORD, 2, "complete_bonus_word")         \
  X(COMPLETE_WORD, 3, "complete_word")                     \
  X(COMPLETE_ANIMAL, 4, "complete_animal")                 \
  X(COLLECT_ANIMAL_PIECE, 5, "collect_animal_piece")
ORLATH_DESCRIBED_ENUM(DailyGoalType, int32_t, MG_DAILY_GOAL_TYPE_VALUES)
#undef MG_DAILY_GOAL_TYPE_VALUES
