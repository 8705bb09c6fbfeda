#pragma once
#include <cstdint>

#include "framework/utils/EnumUtils.hpp"

#define MG_GAME_TYPE_VALUES(X) \
  X(EVENT, 0)                  \
  X(DAILY_PUZZLE, 1)           \
  X(MULTIPLAYER, 2)            \
  X(TRIVIA, 3)
// The kinds of play besides the campaign whose last time of play is kept.
ORLATH_DESCRIBED_ENUM(GameType, int32_t, MG_GAME_TYPE_VALUES)
#undef MG_GAME_TYPE_VALUES
