#pragma once

namespace Lanternfold::Base {

struct ComparableExtensions {
  // `min` is tested first, so with min > max a value below min gives min and any other gives max
  // (std::clamp leaves that case undefined).
  template <class T>
  static const T& Clamp(const T& val, const T& min, const T& max) {
    if (val < min) return min;
    if (!(max < val)) return val;
    return max;
  }
};

}  // namespace Lanternfold::Base
