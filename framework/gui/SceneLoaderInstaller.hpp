#pragma once
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::ScenesManagement {

// Binds the scene loader, one for the run.
class SceneLoaderInstaller
    : public Dependency::InstallerBase<void, Dependency::InstallerCoreCategoryAttribute> {
  ENGYN_TYPE(SceneLoaderInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
};

// Registers the scene types for data files and the type walk.
void RegisterScenesManagementTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::ScenesManagement
