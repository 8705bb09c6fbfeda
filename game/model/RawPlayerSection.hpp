#pragma once
#include <string_view>

#include "framework/attributes/AttrDic.hpp"

// A section of the player document kept as it was read and written back unchanged, for the
// sub-models whose inner form belongs to a subsystem not built yet: a save then loses nothing.
class RawPlayerSection {
 public:
  RawPlayerSection() = default;
  // A copy of the value under the key; none when the document lacks it.
  RawPlayerSection(const Lanternfold::Attributes::AttrDic& document, std::string_view key);
  // A copy of the value itself (none for null).
  explicit RawPlayerSection(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& value);
  explicit RawPlayerSection(const Lanternfold::Attributes::Attr& value) : _value(value.Clone()) {}

  bool HasValue() const { return static_cast<bool>(_value); }
  // A copy of the kept value; an empty dictionary when nothing was read.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Value() const;
  // Writes Value() under the key.
  void Serialize(Lanternfold::Attributes::AttrDic& document, std::string_view key) const;

 private:
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> _value;
};
