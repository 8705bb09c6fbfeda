#pragma once
#include <type_traits>

class QPMathUtils {
 public:
  // The remainder that stays in 0 to b - 1 for b > 0, also for a negative a (b must not be 0).
  template <class I>
  requires std::is_integral_v<I>
  static constexpr I MathMod(I a, I b) { return ((a % b) + b) % b; }
};
