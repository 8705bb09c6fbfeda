#pragma once
#include <cstdint>
#include <string>

#include "framework/utils/EnumUtils.hpp"

// The board tutorials by name; the player's save records the names of the finished ones, so
// names and values are fixed.
#define MG_TRIGGERED_TUTORIAL_TYPE_VALUES(X) \
  X(BONUS_WORD, 0)                           \
  X(FIRST_DAILY_PUZZLE, 1)                   \
  X(BOMB, 2)                                 \
  X(BLOCKED_TILE, 3)                         \
  X(SOCIAL_HELP, 4)                          \
  X(SHUFFLE, 5)                              \
  X(HINT_BOOSTER, 6)                         \
  X(LIGHTNING_BOOSTER, 7)                    \
  X(SQUIRREL, 8)                             \
  X(COINS_WORD, 9)                           \
  X(SELECT_HINT_BOOSTER, 10)                 \
  X(BOMB_DISSOLVE_FAILED, 11)                \
  X(FIRST_HAND_TUTORIAL, 12)
ORLATH_DESCRIBED_ENUM(TriggeredTutorialType, int32_t, MG_TRIGGERED_TUTORIAL_TYPE_VALUES)

// A condition's answer.
enum class CanLaunchTutorial : int32_t { YES = 0, NO = 1 };
