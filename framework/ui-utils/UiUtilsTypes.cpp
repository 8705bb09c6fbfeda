#include "framework/ui-utils/UiUtilsTypes.hpp"

#include "framework/ui-utils/IRestrictEventHandler.hpp"
#include "framework/ui-utils/SingleButtonEventHandler.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Utils {

void RegisterUiUtilsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterInterface<IRestrictEventHandler>(registry);
  Engyn::RegisterComponent<SingleButtonEventHandler>(registry, 0, "orlath");
}

}  // namespace Lanternfold::Utils
