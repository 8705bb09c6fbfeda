#pragma once

// The non-generic base of the developer tools' searchable lists.
class SearchableListBase {
 public:
  virtual ~SearchableListBase() = 0;

 protected:
  SearchableListBase() = default;
};

inline SearchableListBase::~SearchableListBase() = default;
