#pragma once
#include <cstdint>

namespace Lanternfold::GUIControl {

// Towards the previous or the next entry of a recycling scroll list.
enum class ScrollDirection : int32_t { LeftOrTop = -1, RightOrBottom = 1 };

}  // namespace Lanternfold::GUIControl
