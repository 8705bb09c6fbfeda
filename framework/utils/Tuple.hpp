#pragma once
#include <utility>

namespace Lanternfold::Utils {

// A mutable triple. It has no equality of its own.
template <class T1, class T2, class T3>
struct Tuple {
  Tuple(T1 first, T2 second, T3 third)
      : Item1(std::move(first)), Item2(std::move(second)), Item3(std::move(third)) {}

  T1 Item1;
  T2 Item2;
  T3 Item3;
};

}  // namespace Lanternfold::Utils
