#pragma once
#include <cstdint>

// The kinds of the game's local notifications; the others come with their reminders.
enum class GameNotificationType : int32_t {
  NEW_DAILY_GOAL = 7,
};
