#pragma once
#include <cstdint>

namespace Engyn {
class RectTransform;
}

namespace Lanternfold::AdminPanel {

// Where the admin panel's floating button sits on the screen.
enum class ButtonPosition : int32_t {
  TopLeft = 0,
  TopCenter = 1,
  TopRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  BottomLeft = 6,
  BottomCenter = 7,
  BottomRight = 8,
};

class ButtonPositionExtensions {
 public:
  // Pivot and both anchors at the position's point: x 0, 0.5, 1 by column, y 1, 0.5, 0 by row.
  // OutOfRangeError for a value outside the enumeration.
  static void SetPivotAndAnchors(ButtonPosition position, Engyn::RectTransform& rect);
};

}  // namespace Lanternfold::AdminPanel
