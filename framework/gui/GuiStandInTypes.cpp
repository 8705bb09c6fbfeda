/*
 * Registers a single component class, BasicProgressBarController, passing the same arguments that
 * RegisterGuiTypes gives its components.
 */
#include "framework/gui/GuiStandInTypes.hpp"

#include "framework/gui/BasicProgressBarController.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::GUIControl {

void RegisterGuiStandInTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<BasicProgressBarController>(registry, 0, "orlath");
}

}  // namespace Lanternfold::GUIControl
