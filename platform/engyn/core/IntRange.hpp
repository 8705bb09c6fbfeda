#pragma once
#include <cstdint>

namespace Engyn {

// A run of integers: `count` values starting at `from`.
struct IntRange {
  int32_t from = 0;
  int32_t count = 0;
};

}  // namespace Engyn
