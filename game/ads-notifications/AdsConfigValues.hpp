#pragma once
#include <cstdint>

#include "framework/attributes/Attr.hpp"
#include "framework/attributes/AttrNumberFormat.hpp"
#include "framework/attributes/AttrValue.hpp"

// Readings of the back end's ads table that tell a number from something else, so a value of the
// wrong kind can fall back to its default instead of reading as 0.
namespace AdsConfigValues {

// A number, or a text holding an integer, as the attribute tree converts it to an int.
inline bool ReadInt(const Lanternfold::Attributes::Attr* node, int32_t& out) {
  using Lanternfold::Attributes::AttrValueType;
  if (!node || !node->IsValue()) return false;
  const auto value = node->AsValue();
  switch (value->AttrValueType()) {
    case AttrValueType::INT:
    case AttrValueType::LONG:
    case AttrValueType::FLOAT:
    case AttrValueType::DOUBLE:
      out = value->ToInt();
      return true;
    case AttrValueType::STRING:
      return Lanternfold::Attributes::Detail::ParseInteger(value->ToString(), out);
    default:
      return false;
  }
}

// No key, or a JSON null: the reading's default without a word.
inline bool IsMissing(const Lanternfold::Attributes::Attr* node) {
  return Lanternfold::Attributes::Attr::IsNullOrEmpty(node);
}

}  // namespace AdsConfigValues
