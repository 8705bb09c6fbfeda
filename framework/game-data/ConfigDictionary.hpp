#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Lanternfold::GameData {

// Values by identifier, iterated in the order they were added. Configurations are written and
// loaded in this order, so it must not depend on hashing.
template <class V>
class ConfigDictionary {
 public:
  using Entry = std::pair<std::string, V>;

  size_t Count() const { return _entries.size(); }
  bool ContainsKey(std::string_view key) const { return _index.count(std::string(key)) > 0; }
  const V* Find(std::string_view key) const {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  V* Find(std::string_view key) {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? nullptr : &_entries[it->second].second;
  }
  // False, leaving the dictionary as it was, when the key is already there.
  bool Add(std::string key, V value) {
    if (ContainsKey(key)) return false;
    _index.emplace(key, _entries.size());
    _entries.emplace_back(std::move(key), std::move(value));
    return true;
  }
  // Replaces the value in its place, or adds it at the end.
  void Set(std::string key, V value) {
    if (V* existing = Find(key)) {
      *existing = std::move(value);
      return;
    }
    Add(std::move(key), std::move(value));
  }
  void Clear() {
    _entries.clear();
    _index.clear();
  }

  typename std::vector<Entry>::const_iterator begin() const { return _entries.begin(); }
  typename std::vector<Entry>::const_iterator end() const { return _entries.end(); }
  // The values in order.
  std::vector<V> Values() const {
    std::vector<V> out;
    out.reserve(_entries.size());
    for (const auto& [key, value] : _entries) out.push_back(value);
    return out;
  }

 private:
  std::vector<Entry> _entries;
  std::unordered_map<std::string, size_t> _index;
};

}  // namespace Lanternfold::GameData
