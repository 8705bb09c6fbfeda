/*
 * Treats a button position as a cell of a three-by-three grid, counted row by row from the top
 * left, and sets the rect's pivot and anchors from it.
 */
#include "framework/gui/ButtonPosition.hpp"

#include "framework/engine-extensions/RectTransformExtensions.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::AdminPanel {

void ButtonPositionExtensions::SetPivotAndAnchors(ButtonPosition position, Engyn::RectTransform& rect) {
  const auto value = static_cast<int32_t>(position);
  if (value < 0 || value > static_cast<int32_t>(ButtonPosition::BottomRight))
    throw Engyn::OutOfRangeError("position");
  // MiddleRight is 5: 5 % 3 = 2 gives x 1, and 5 / 3 = 1 gives y 0.5.
  static constexpr float kColumnX[] = {0.f, 0.5f, 1.f};
  static constexpr float kRowY[] = {1.f, 0.5f, 0.f};
  Base::RectTransformExtensions::SetPivotAndAnchors(rect,
                                                    Engyn::Vector2(kColumnX[value % 3], kRowY[value / 3]));
}

}  // namespace Lanternfold::AdminPanel
