#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

// A table of the store catalogue by store id, enumerated in the order its rows were added (the
// order of the configuration's lists). Adding an id twice fails as a dictionary does.
template <class T>
class StoreTable {
 public:
  using Entry = std::pair<std::string, T>;
  using const_iterator = typename std::vector<Entry>::const_iterator;

  void Add(const std::string& key, T value) {
    if (_index.count(key))
      throw Engyn::ArgumentError("An item with the same key has already been added. Key: " + key);
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(value));
  }
  // Adds or replaces in place.
  T& operator[](const std::string& key) {
    auto it = _index.find(key);
    if (it != _index.end()) return _entries[it->second].second;
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, T{});
    return _entries.back().second;
  }
  const_iterator find(std::string_view key) const {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? _entries.end() : _entries.begin() + static_cast<std::ptrdiff_t>(it->second);
  }
  const T* Get(std::string_view key) const {
    auto it = find(key);
    return it == end() ? nullptr : &it->second;
  }
  bool count(std::string_view key) const { return _index.count(std::string(key)) != 0; }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _index;
};
