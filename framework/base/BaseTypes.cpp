/*
 * Lists RuntimeSettings as a static type of the "Orlath.Base" module in OrlathAssemblies, for the
 * type walk.
 */
#include "framework/base/BaseTypes.hpp"

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Base {

void RegisterBaseTypes(Engyn::TypeRegistry& registry) {
  OrlathAssemblies::AddModule(BaseModule).AddStatic<RuntimeSettings>();
}

}  // namespace Lanternfold::Base
