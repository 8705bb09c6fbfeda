#pragma once
#include <cstdint>

namespace Engyn {

// A pair of integers (a cell of a grid).
struct Vector2Int {
  int32_t x = 0;
  int32_t y = 0;
  constexpr Vector2Int() = default;
  constexpr Vector2Int(int32_t x_, int32_t y_) : x(x_), y(y_) {}
  friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace Engyn
