/*
 * Makes the interface and the three components of the UI utilities known to the registry it is
 * given; the tests run it after the scene types and before they load templates that carry such
 * components.
 */
#include "framework/ui-utils/UiUtilsTypes.hpp"

#include "framework/ui-utils/IRestrictEventHandler.hpp"
#include "framework/ui-utils/ObjectMover.hpp"
#include "framework/ui-utils/PixelDragThresholdCorrector.hpp"
#include "framework/ui-utils/SingleButtonEventHandler.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Utils {

void RegisterUiUtilsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterInterface<IRestrictEventHandler>(registry);
  Engyn::RegisterComponent<SingleButtonEventHandler>(registry, 0, "orlath");
  Engyn::RegisterComponent<ObjectMover>(registry, 0, "orlath");
  Engyn::RegisterComponent<PixelDragThresholdCorrector>(registry, 0, "orlath");
}

}  // namespace Lanternfold::Utils
