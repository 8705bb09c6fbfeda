#pragma once

// The non-generic base of the developer tools' reorderable lists.
class ReorderableListBase {
 public:
  virtual ~ReorderableListBase() = 0;

 protected:
  ReorderableListBase() = default;
};

inline ReorderableListBase::~ReorderableListBase() = default;
