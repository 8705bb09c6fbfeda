/*
 * Lays out a column: the same four passes as the row, on axis 0 and then 1, but with true handed
 * to the engine's shared code.
 */
#include "framework/gui/LFVerticalLayoutGroup.hpp"

namespace Lanternfold::GUIControl {

void LFVerticalLayoutGroup::CalculateLayoutInputHorizontal() {
  LayoutGroup::CalculateLayoutInputHorizontal();
  CalcAlongAxis(0, true);
}
void LFVerticalLayoutGroup::CalculateLayoutInputVertical() {
  CalcAlongAxis(1, true);
}
void LFVerticalLayoutGroup::SetLayoutHorizontal() {
  SetChildrenAlongAxis(0, true);
}
void LFVerticalLayoutGroup::SetLayoutVertical() {
  SetChildrenAlongAxis(1, true);
}

}  // namespace Lanternfold::GUIControl
