#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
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
  // The list holds this very object: pointers (raw or shared) by address, other elements by
  // being the element itself.
  template <class E, class O>
  static bool ContainsReference(const std::vector<E>& list, const O& obj) {
    for (const E& e : list)
      if (AddressOf(e) == AddressOf(obj)) return true;
    return false;
  }

  // Each element compares less than or equal to the next.
  template <class T>
  static bool IsOrdered(const std::vector<T>& list) {
    for (size_t i = 1; i < list.size(); ++i)
      if (list[i] < list[i - 1]) return false;
    return true;
  }

  template <class T>
  static std::vector<T> CreateListWithSize(size_t size) {
    std::vector<T> list;
    list.reserve(size);
    Resize(list, size, T{});
    return list;
  }

  // Empties `result`, then appends, in the order of newItems, each element oldItems lacks
  // (once).
  template <class T>
  static std::vector<T>& NewElements(const std::vector<T>& newItems, const std::vector<T>& oldItems,
                                     std::vector<T>& result) {
    result.clear();
    for (const T& e : newItems)
      if (!Contains(oldItems, e) && !Contains(result, e)) result.push_back(e);
    return result;
  }
  // The elements of oldItems that newItems lacks (once).
  template <class T>
  static std::vector<T>& RemovedElements(const std::vector<T>& newItems, const std::vector<T>& oldItems,
                                         std::vector<T>& result) {
    return NewElements(oldItems, newItems, result);
  }
  // Empties `result`, then appends, in the order of newItems, each element oldItems holds too
  // (once).
  template <class T>
  static std::vector<T>& IntersectedElements(const std::vector<T>& newItems, const std::vector<T>& oldItems,
                                             std::vector<T>& result) {
    result.clear();
    for (const T& e : newItems)
      if (Contains(oldItems, e) && !Contains(result, e)) result.push_back(e);
    return result;
  }

  // Appends to `result`, without emptying it, the elements the selector accepts.
  template <class T, class Selector>
  static std::vector<T>& Where(const std::vector<T>& source, std::vector<T>& result, Selector&& selector) {
    for (const T& e : source)
      if (selector(e)) result.push_back(e);
    return result;
  }

 private:
  template <class T>
  static bool Contains(const std::vector<T>& list, const T& item) {
    for (const T& e : list)
      if (e == item) return true;
    return false;
  }
  template <class P>
  static const void* AddressOf(const P& p) {
    if constexpr (std::is_pointer_v<P>)
      return WholeAddress(p);
    else if constexpr (requires { p.get(); })
      return WholeAddress(p.get());
    else
      return static_cast<const void*>(&p);
  }
  // The whole object's address, so a base and a derived view of one object match.
  template <class P>
  static const void* WholeAddress(const P* p) {
    if constexpr (std::is_polymorphic_v<P>)
      return p ? dynamic_cast<const void*>(p) : nullptr;
    else
      return p;
  }
};

}  // namespace Lanternfold::Utils
