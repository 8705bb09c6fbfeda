/*
 * Pairs the filter text of an alliance search with its result, a list that grows through Add and
 * is read through a span, a count or iterators.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/social-framework/AllianceData.hpp"

namespace Lanternfold::Social {

class AlliancesSearch {
 public:
  virtual ~AlliancesSearch() = default;
  std::string Filter;
};

// The alliances found, in reply order.
class AlliancesSearchResult {
 public:
  using Iterator = std::vector<std::shared_ptr<AllianceBasicData>>::const_iterator;
  virtual ~AlliancesSearchResult() = default;

  void Add(std::shared_ptr<AllianceBasicData> data) { _list.push_back(std::move(data)); }
  // The span and the iterators point into _list, so an Add that reallocates it leaves them
  // dangling; take them after the last Add.
  std::span<const std::shared_ptr<AllianceBasicData>> GetList() const { return _list; }
  int32_t Count() const { return static_cast<int32_t>(_list.size()); }
  Iterator begin() const { return _list.begin(); }
  Iterator end() const { return _list.end(); }

  // "monster_power".
  int32_t Score = 0;

 private:
  std::vector<std::shared_ptr<AllianceBasicData>> _list;
};

}  // namespace Lanternfold::Social
