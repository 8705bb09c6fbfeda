#pragma once
#include <functional>

namespace Lanternfold::Utils {

// Orders by the reverse of `Comparer`, so a sorted map keyed with it starts at the highest key.
template <class T, class Comparer = std::less<T>>
class ReverseComparer {
 public:
  ReverseComparer() = default;
  explicit ReverseComparer(Comparer comparer) : _comparer(std::move(comparer)) {}

  bool operator()(const T& x, const T& y) const { return _comparer(y, x); }
  // Three-way form: negative when x goes first (x is the greater under the wrapped order).
  int Compare(const T& x, const T& y) const {
    if (_comparer(y, x)) return -1;
    if (_comparer(x, y)) return 1;
    return 0;
  }
  const Comparer& Wrapped() const { return _comparer; }

 private:
  Comparer _comparer{};
};

}  // namespace Lanternfold::Utils
