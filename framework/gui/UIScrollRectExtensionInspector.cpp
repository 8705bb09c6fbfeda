#include "framework/gui/UIScrollRectExtensionInspector.hpp"

namespace Lanternfold::GUIControl {

std::span<const Engyn::EnumName> EngynEnumNames(ShowLastCellPosition*) {
  static const Engyn::EnumName names[] = {{"AtStart", 0}, {"AtEnd", 1}};
  return names;
}

}  // namespace Lanternfold::GUIControl
