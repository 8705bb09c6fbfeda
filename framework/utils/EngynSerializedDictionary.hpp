#pragma once
#include <cstddef>
#include <functional>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Utils {

// A dictionary the engine's data files can hold: before a store its entries are written to two
// parallel lists, "keyData" and "valueData", and after a restore they are read back from them.
// It enumerates in insertion order, so storing it twice writes the same lists.
template <class TKey, class TValue>
class EngynSerializedDictionary {
 public:
  using Entry = std::pair<TKey, TValue>;

  EngynSerializedDictionary() = default;
  // A copy of any dictionary (a range of key and value pairs), in its enumeration order.
  template <class Dictionary>
  requires(!std::is_same_v<std::decay_t<Dictionary>,
                           EngynSerializedDictionary>) explicit EngynSerializedDictionary(const Dictionary&
                                                                                              dictionary) {
    for (const auto& [key, value] : dictionary) Add(key, value);
  }

  size_t Count() const { return _entries.size(); }
  bool ContainsKey(const TKey& key) const { return _index.count(key) != 0; }
  bool TryGetValue(const TKey& key, TValue& value) const {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    value = _entries[it->second].second;
    return true;
  }
  // KeyNotFoundError for a missing key.
  const TValue& At(const TKey& key) const {
    auto it = _index.find(key);
    if (it == _index.end()) throw Engyn::KeyNotFoundError("The given key was not present in the dictionary.");
    return _entries[it->second].second;
  }
  // The value of the key, added with the default value when missing.
  TValue& operator[](const TKey& key) {
    auto it = _index.find(key);
    if (it != _index.end()) return _entries[it->second].second;
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, TValue{});
    return _entries.back().second;
  }
  // ArgumentError when the key is present.
  void Add(const TKey& key, const TValue& value) {
    if (ContainsKey(key)) throw Engyn::ArgumentError("An item with the same key has already been added.");
    (*this)[key] = value;
  }
  // Adds or replaces; a replaced entry keeps its place.
  void Set(const TKey& key, const TValue& value) { (*this)[key] = value; }
  bool Remove(const TKey& key) {
    auto it = _index.find(key);
    if (it == _index.end()) return false;
    size_t at = it->second;
    _index.erase(it);
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto& [k, i] : _index)
      if (i > at) --i;
    return true;
  }
  void Clear() {
    _entries.clear();
    _index.clear();
  }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }

  template <class V>
  void Fields(V& v) {
    v("keyData", keyData);
    v("valueData", valueData);
  }
  // The entries into the lists, in enumeration order.
  void OnBeforeStore() {
    keyData.clear();
    valueData.clear();
    for (const auto& [key, value] : _entries) {
      keyData.push_back(key);
      valueData.push_back(value);
    }
  }
  // The lists into the entries, pair by pair: a later duplicate key wins, the surplus of the
  // longer list is dropped; then the lists are emptied.
  void OnAfterRestore() {
    Clear();
    for (size_t i = 0; i < keyData.size() && i < valueData.size(); ++i) Set(keyData[i], valueData[i]);
    keyData.clear();
    valueData.clear();
  }

 private:
  std::vector<TKey> keyData;
  std::vector<TValue> valueData;
  std::vector<Entry> _entries;
  std::unordered_map<TKey, size_t> _index;
};

}  // namespace Lanternfold::Utils
