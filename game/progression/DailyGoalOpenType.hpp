#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

// How the daily-goal popup was opened; its name is tracked.
#define MG_DAILY_GOAL_OPEN_TYPE_VALUES(X) \
  X(UserOpen, 0)                          \
  X(Automatic, 1)
ORLATH_DESCRIBED_ENUM(DailyGoalOpenType, int32_t, MG_DAILY_GOAL_OPEN_TYPE_VALUES)
#undef MG_DAILY_GOAL_OPEN_TYPE_VALUES
