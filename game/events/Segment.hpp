/*
 * Tests ranking positions against a closed range; the default range holds just 0, a one-value
 * range just that value.
 */
#pragma once
#include <cstdint>

// An inclusive range of ranking positions.
struct Segment {
  Segment() = default;
  explicit Segment(int32_t value) : from(value), to(value) {}
  Segment(int32_t from_, int32_t to_) : from(from_), to(to_) {}
  bool Contains(int32_t value) const { return from <= value && value <= to; }

  int32_t from = 0;
  int32_t to = 0;
};
