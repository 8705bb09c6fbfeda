#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Tutorial {

// Binds the tutorial factory and the tutorial manager (the game binds the configuration and the
// player's record). The manager is made and started at the first game-was-loaded; from then on it
// hooks the app events itself.
class TutorialInstaller : public Dependency::InstallerBase<void, Dependency::InstallerCoreCategoryAttribute>,
                          public Dependency::IInitializable {
  ENGYN_TYPE(TutorialInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

// Registers the module's types for data files and the type walk.
void RegisterTutorialTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Tutorial
