#pragma once
#include <cstddef>
#include <vector>

namespace Lanternfold::Utils {

class ListExtensions {
 public:
  // Inserts into a list kept in ascending order (by the items' operator<). An item equal to
  // the last goes after it, one equal to the first before it, others next to an equal one.
  template <class T>
  static void AddSorted(std::vector<T>& list, T item) {
    if (list.empty() || !(item < list.back())) {
      list.push_back(std::move(item));
      return;
    }
    if (!(list.front() < item)) {
      list.insert(list.begin(), std::move(item));
      return;
    }
    // Binary search: the index of an equal item when one is met, else the insertion point.
    ptrdiff_t lo = 0, hi = static_cast<ptrdiff_t>(list.size()) - 1;
    while (lo <= hi) {
      ptrdiff_t mid = lo + (hi - lo) / 2;
      if (list[mid] < item)
        lo = mid + 1;
      else if (item < list[mid])
        hi = mid - 1;
      else {
        lo = mid;
        break;
      }
    }
    list.insert(list.begin() + lo, std::move(item));
  }

  // Cuts the list to `size` items or pads it with copies of `item`.
  template <class T>
  static void Resize(std::vector<T>& list, size_t size, const T& item) {
    if (size < list.size()) {
      list.erase(list.begin() + static_cast<ptrdiff_t>(size), list.end());
    } else if (size > list.size()) {
      if (list.capacity() < size) list.reserve(size);
      while (list.size() < size) list.push_back(item);
    }
  }

  template <class T>
  static T First(const std::vector<T>& items, T defaultValue) {
    return items.empty() ? defaultValue : items.front();
  }
  template <class T>
  static T Last(const std::vector<T>& items, T defaultValue) {
    return items.empty() ? defaultValue : items.back();
  }
};

}  // namespace Lanternfold::Utils
