#pragma once
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

class ListExtensionFastRemove {
 public:
  // Constant time: the last element takes the index's place, so the order is not kept.
  // OutOfRangeError for an index outside the list.
  template <class T>
  static void FastRemove(std::vector<T>& list, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= list.size()) throw Engyn::OutOfRangeError("index");
    if (static_cast<size_t>(index) != list.size() - 1)
      list[static_cast<size_t>(index)] = std::move(list.back());
    list.pop_back();
  }
  // OutOfRangeError on an empty list.
  template <class T>
  static void RemoveLast(std::vector<T>& list) {
    if (list.empty()) throw Engyn::OutOfRangeError("index");
    list.pop_back();
  }
};

}  // namespace Lanternfold::Utils
