#pragma once
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

class ListExtensionGet {
 public:
  // OutOfRangeError on an empty list.
  template <class T>
  static T& GetLast(std::vector<T>& list) {
    if (list.empty()) throw Engyn::OutOfRangeError("index");
    return list.back();
  }
  template <class T>
  static const T& GetLast(const std::vector<T>& list) {
    if (list.empty()) throw Engyn::OutOfRangeError("index");
    return list.back();
  }
};

}  // namespace Lanternfold::Utils
