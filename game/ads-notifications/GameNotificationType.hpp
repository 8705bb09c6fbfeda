#pragma once
#include <cstdint>

// The kinds of the game's local notifications, one configuration row each.
enum class GameNotificationType : int32_t {
  LEVEL_HINT = 0,
  DAILY_REWARD = 1,
  FINISH_DAILY_PUZZLE = 2,
  NO_ADS_EXPIRE = 3,
  ANIMAL_INCOMPLETE = 4,
  ANIMAL_NEARLY_DONE = 5,
  REGION_NEARLY_DONE = 6,
  NEW_DAILY_GOAL = 7,
};
