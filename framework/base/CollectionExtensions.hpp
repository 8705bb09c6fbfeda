#pragma once
#include <cstddef>

#include "framework/base/IEnumerableExtensions.hpp"

namespace Lanternfold::Base {

struct CollectionExtensions {
  // 0 <= index < count; false for no collection.
  template <class C>
  static bool IsValidIndex(const C* collection, int index) {
    return collection != nullptr && IsValidIndex(*collection, index);
  }
  template <class C>
  static bool IsValidIndex(const C& collection, int index) {
    return index >= 0 && static_cast<size_t>(index) < std::size(collection);
  }

  // A valid index whose element is not null.
  template <class L>
  static bool HasValue(const L& list, int index) {
    return IsValidIndex(list, index) && !detail::IsNullElement(list[static_cast<size_t>(index)]);
  }
  template <class L>
  static bool HasValue(const L* list, int index) {
    return list != nullptr && HasValue(*list, index);
  }
};

}  // namespace Lanternfold::Base
