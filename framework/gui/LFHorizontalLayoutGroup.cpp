/*
 * Lays out a row: each pass hands its axis, 0 for horizontal or 1 for vertical, to the engine's
 * shared code with false, where the column passes true.
 */
#include "framework/gui/LFHorizontalLayoutGroup.hpp"

namespace Lanternfold::GUIControl {

void LFHorizontalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, false);
}
void LFHorizontalLayoutGroup::CalculateLayoutInputVertical() {
  CalcAlongAxis(1, false);
}
void LFHorizontalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, false);
}
void LFHorizontalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, false);
}

}  // namespace Lanternfold::GUIControl
