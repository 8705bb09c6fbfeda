#pragma once
#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/base/Log.hpp"

// A configuration table as a dictionary that keeps the table's order: iteration visits the rows
// as configured, and a row whose key repeats an earlier one is dropped (logged once per row).
template <class Key, class Row>
class OrderedRows {
 public:
  using Entry = std::pair<Key, std::shared_ptr<Row>>;

  // False (and the row dropped, logged under `table`) when the key is there already.
  bool Add(const Key& key, std::shared_ptr<Row> row, const char* table) {
    if (_index.count(key)) {
      Lanternfold::Base::Log::e(std::string(table) + ": a repeated key is dropped: " + KeyText(key));
      return false;
    }
    _index.emplace(key, _entries.size());
    _entries.emplace_back(key, std::move(row));
    return true;
  }
  std::shared_ptr<Row> Find(const Key& key) const {
    auto it = _index.find(key);
    return it == _index.end() ? nullptr : _entries[it->second].second;
  }
  bool Contains(const Key& key) const { return _index.count(key) > 0; }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  const Entry& front() const { return _entries.front(); }
  const Entry& back() const { return _entries.back(); }
  const std::vector<Entry>& Entries() const { return _entries; }
  // The rows in table order.
  std::vector<std::shared_ptr<Row>> Values() const {
    std::vector<std::shared_ptr<Row>> out;
    out.reserve(_entries.size());
    for (const auto& entry : _entries) out.push_back(entry.second);
    return out;
  }

 private:
  static std::string KeyText(const std::string& key) { return key; }
  template <class K>
  static std::string KeyText(const K& key) {
    return std::to_string(key);
  }

  std::vector<Entry> _entries;
  std::map<Key, size_t> _index;
};
