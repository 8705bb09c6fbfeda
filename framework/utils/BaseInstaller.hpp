#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Lanternfold::Base {

// The framework's base services: the per-frame update runner on the services root's object,
// bound as the IUpdateScheduler and the ICoroutineRunner; every resolved IUpdateable,
// IDeltaUpdateable<> and IDeltaUpdateable<int> registered on it (every frame, unscaled time);
// the two log sources; and, on Android only, the main-thread dispatcher.
class BaseInstaller : public Dependency::InstallerBase<void, Dependency::InstallerCoreCategoryAttribute,
                                                       Dependency::InstallerOptions::ForceGlobal>,
                      public Dependency::IInitializable {
  ENGYN_TYPE(BaseInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  // Creates the update runner now, before any service asks for it (and, on Android, the
  // dispatcher, which registers itself).
  void Initialize(Dependency::IResolutionContainer& container) override;
};

}  // namespace Lanternfold::Base
