/*
 * Enters the update runner, the base installer and the view factory configurer into the given type
 * registry, the first and last as components, the installer as a plain type.
 */
#include "framework/utils/UtilsTypes.hpp"

#include "framework/utils/BaseInstaller.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ViewFactoryConfigurer.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

namespace Lanternfold::Utils {

void RegisterUtilsTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<EngynUpdateRunner>(registry, 0, "orlath");
  Engyn::RegisterType<Base::BaseInstaller>(registry, "orlath");
  Engyn::RegisterComponent<ViewFactoryConfigurer>(registry, 0, "orlath");
}

}  // namespace Lanternfold::Utils
