/*
 * Wraps a vector of shared players as a read-only collection with lookup by id. No index is kept,
 * so edits made through the mutable List show up in the next lookup.
 */
#pragma once
#include <memory>
#include <vector>

#include "framework/social-framework/IReadOnlySocialPlayerCollection.hpp"

namespace Lanternfold::Social {

// Players in insertion order, found by id.
class SocialPlayerList : public IReadOnlySocialPlayerCollection {
 public:
  const std::vector<std::shared_ptr<SocialPlayer>>& List() const { return _list; }
  // Inserting or removing through this can invalidate iterators from begin and end.
  std::vector<std::shared_ptr<SocialPlayer>>& List() { return _list; }
  void SetList(std::vector<std::shared_ptr<SocialPlayer>> list) { _list = std::move(list); }

  bool Has(std::string_view uid) const override { return Get(uid) != nullptr; }
  // The first player of that id (ordinal equality), or null.
  std::shared_ptr<SocialPlayer> Get(std::string_view uid) const override;
  // Counts null and duplicate entries too, though Get skips nulls.
  int32_t Count() const override { return static_cast<int32_t>(_list.size()); }
  Iterator begin() const override { return _list.begin(); }
  Iterator end() const override { return _list.end(); }
  const IReadOnlySocialPlayerCollection& AsReadOnly() const { return *this; }

 private:
  std::vector<std::shared_ptr<SocialPlayer>> _list;
};

}  // namespace Lanternfold::Social
