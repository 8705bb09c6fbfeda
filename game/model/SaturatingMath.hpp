#pragma once
#include <cmath>
#include <cstdint>
#include <limits>

// 64-bit amount arithmetic that stops at the bounds of the range instead of overflowing.
namespace SaturatingMath {

inline constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kMin = std::numeric_limits<int64_t>::min();

inline int64_t Add(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_add_overflow(a, b, &r)) return b > 0 ? kMax : kMin;
  return r;
}

inline int64_t Sub(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_sub_overflow(a, b, &r)) return b < 0 ? kMax : kMin;
  return r;
}

inline int64_t Neg(int64_t a) {
  return a == kMin ? kMax : -a;
}

inline int64_t Mul(int64_t a, int64_t b) {
  int64_t r;
  if (__builtin_mul_overflow(a, b, &r)) return (a < 0) == (b < 0) ? kMax : kMin;
  return r;
}

// The nearest integer, halves to even (the default rounding mode), stopping at the bounds.
// NaN must be refused by the caller.
inline int64_t RoundToInt64(double p) {
  // 2^63: the first double above the range; every double below it converts exactly once rounded.
  constexpr double kLimit = 9223372036854775808.0;
  if (p >= kLimit) return kMax;
  if (p < -kLimit) return kMin;
  double rounded = std::nearbyint(p);
  if (rounded >= kLimit) return kMax;
  return static_cast<int64_t>(rounded);
}

}  // namespace SaturatingMath
