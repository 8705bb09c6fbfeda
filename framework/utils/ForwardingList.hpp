#pragma once
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// A list of T whose every operation forwards to one internal list: what the configuration editors'
// reorderable and searchable lists share. A bad index fails as out of range.
template <class T>
class ForwardingList {
 public:
  void Add(T item) { _list.push_back(std::move(item)); }
  void Clear() { _list.clear(); }
  bool Contains(const T& item) const { return std::find(_list.begin(), _list.end(), item) != _list.end(); }
  void CopyTo(std::vector<T>& array, int32_t arrayIndex) const {
    if (arrayIndex < 0 || static_cast<size_t>(arrayIndex) + _list.size() > array.size())
      throw Engyn::OutOfRangeError("arrayIndex");
    std::copy(_list.begin(), _list.end(), array.begin() + arrayIndex);
  }
  // False when the item is not there.
  bool Remove(const T& item) {
    auto it = std::find(_list.begin(), _list.end(), item);
    if (it == _list.end()) return false;
    _list.erase(it);
    return true;
  }
  int32_t Count() const { return static_cast<int32_t>(_list.size()); }
  bool IsReadOnly() const { return false; }
  // -1 when the item is not there.
  int32_t IndexOf(const T& item) const {
    auto it = std::find(_list.begin(), _list.end(), item);
    return it == _list.end() ? -1 : static_cast<int32_t>(it - _list.begin());
  }
  void Insert(int32_t index, T item) {
    if (index < 0 || static_cast<size_t>(index) > _list.size()) throw Engyn::OutOfRangeError("index");
    _list.insert(_list.begin() + index, std::move(item));
  }
  void RemoveAt(int32_t index) {
    Check(index);
    _list.erase(_list.begin() + index);
  }
  T& operator[](int32_t index) {
    Check(index);
    return _list[static_cast<size_t>(index)];
  }
  const T& operator[](int32_t index) const {
    Check(index);
    return _list[static_cast<size_t>(index)];
  }
  // The first item the predicate accepts, or none.
  template <class Predicate>
  const T* Find(Predicate&& match) const {
    auto it = std::find_if(_list.begin(), _list.end(), match);
    return it == _list.end() ? nullptr : &*it;
  }
  const std::vector<T>& AsReadOnly() const { return _list; }
  auto begin() const { return _list.begin(); }
  auto end() const { return _list.end(); }

 private:
  void Check(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= _list.size()) throw Engyn::OutOfRangeError("index");
  }

  std::vector<T> _list;
};

}  // namespace Lanternfold::Utils
