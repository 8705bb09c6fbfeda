/*
 * Picks a combo's colour by its clamped position in a list.
 */
#include "game/board/ui/ComboColorController.hpp"

#include <algorithm>

Engyn::Color ComboColorController::GetComboColor(int combo) const {
  if (_comboColors.empty()) return Engyn::Color(1.f, 1.f, 1.f, 1.f);
  const int last = static_cast<int>(_comboColors.size()) - 1;
  // With three colours, combo 1 gives index 0, combo 5 stays at index 2 and combo 0 is raised to
  // index 0.
  return _comboColors[static_cast<size_t>(std::clamp(combo - 1, 0, last))];
}
