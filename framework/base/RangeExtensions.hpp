#pragma once
#include <cstdint>

#include "platform/engyn/core/IntRange.hpp"

namespace Lanternfold::Base {

// 32-bit sums wrap, as the ranges' own arithmetic did; done unsigned to stay defined.
struct RangeExtensions {
  // The first index past the range.
  static int32_t RelativeCount(Engyn::IntRange range) { return Add(range.from, range.count); }
  // The last index in the range; 0 for an empty one, whatever its start.
  static int32_t Last(Engyn::IntRange range) {
    return range.count < 1 ? 0 : Add(Add(range.from, range.count), -1);
  }
  static bool Contains(Engyn::IntRange range, int32_t num) {
    return range.from <= num && num < RelativeCount(range);
  }

 private:
  static int32_t Add(int32_t a, int32_t b) {
    return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
  }
};

}  // namespace Lanternfold::Base
