#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/core/Fields.hpp"

namespace Lanternfold::GUIControl {

// Where the last entry of a recycling scroll list can rest: AtStart adds end padding so that it
// can scroll to the start of the viewport.
enum class ShowLastCellPosition : int32_t { AtStart = 0, AtEnd = 1 };
std::span<const Engyn::EnumName> EngynEnumNames(ShowLastCellPosition*);

}  // namespace Lanternfold::GUIControl
