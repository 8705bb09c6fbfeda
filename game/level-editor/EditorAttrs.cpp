/*
 * Converts an attribute node to a 32-bit integer, giving no value instead of a rounded or wrapped
 * one.
 */
#include "game/level-editor/EditorAttrs.hpp"

#include <limits>

#include "framework/attributes/AttrValue.hpp"

namespace LevelEditor {

using namespace Lanternfold::Attributes;

std::optional<int32_t> ReadInt32(const AttrPtr<Attr>& node) {
  if (!node || !node->IsValue()) return std::nullopt;
  const auto type = node->AsValue()->AttrValueType();
  if (type != AttrValueType::INT && type != AttrValueType::LONG) return std::nullopt;
  // The range is tested in 64 bits, since 4294967297 cast first would become 1.
  const int64_t value = node->AsValue()->ToLong();
  if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

}  // namespace LevelEditor
