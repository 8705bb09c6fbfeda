#pragma once
#include <cstdint>
#include <optional>

#include "framework/attributes/Attr.hpp"

namespace LevelEditor {

// A whole number that fits 32 bits, read strictly from a node of the editor's files: none for a
// missing node, another kind (text, fraction, list) or a value out of range.
std::optional<int32_t> ReadInt32(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& node);

}  // namespace LevelEditor
