#pragma once
#include <cstdint>

// Whether a picture load shows the loading spinner meanwhile (0 means show).
enum class ShowSpinner : int32_t {
  TRUE = 0,
  FALSE = 1,
};
