#pragma once
#include <algorithm>
#include <vector>

// Inserts `item` into a list kept in ascending order of `orderOf`: after the last element whose
// order is not above the newcomer's, so equal orders keep the order of registration. An item
// already present is left where it is. Answers whether it was inserted.
template <class T, class OrderOf>
bool InsertOrdered(std::vector<T>& list, const T& item, OrderOf orderOf) {
  if (std::find(list.begin(), list.end(), item) != list.end()) return false;
  const auto order = orderOf(item);
  auto at = std::upper_bound(list.begin(), list.end(), order,
                             [&](const auto& value, const T& element) { return value < orderOf(element); });
  list.insert(at, item);
  return true;
}
