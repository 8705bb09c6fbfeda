/*
 * Makes StorageInstaller known in two places under the name "Orlath.Storage": the given type
 * registry and that module's list in OrlathAssemblies.
 */
#include "framework/storage/StorageTypes.hpp"

#include "framework/base/OrlathAssemblies.hpp"
#include "framework/storage/StorageInstaller.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Storage {

void RegisterStorageTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<StorageInstaller>(registry, "Orlath.Storage");
  Base::OrlathAssemblies::AddModule("Orlath.Storage").Add<StorageInstaller>();
}

}  // namespace Lanternfold::Storage
