#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_LEVEL_TYPE_VALUES(X) \
  X(DAILY_PUZZLE, 0)            \
  X(BOMB, 1)                    \
  X(NORMAL, 2)                  \
  X(GIANT, 3)                   \
  X(SQUIRREL, 4)                \
  X(TRIVIA, 5)
// The kind of a level, which chooses its game rules and lose text.
ORLATH_DESCRIBED_ENUM(LevelType, int32_t, MG_LEVEL_TYPE_VALUES)
#undef MG_LEVEL_TYPE_VALUES
