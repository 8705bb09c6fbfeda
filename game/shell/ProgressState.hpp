#pragma once
#include <cstdint>

// The state of a collection card or tile and of a daily goal.
enum class ProgressState : int32_t {
  NONE = 0,
  LOCK = 1,
  UNLOCK = 2,
  IN_PROGRESS = 3,
  HAS_PROGRESS = 4,
  COMPLETE = 5,
  PREVIEW = 6
};
