#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/InstallerCategoryAttribute.hpp"
#include "framework/dependency/InstallerUsageAttribute.hpp"

namespace Lanternfold::Base {

// The framework's base services: the per-frame update runner on the services root's object,
// bound as the IUpdateScheduler and the ICoroutineRunner; every resolved IUpdateable,
// IDeltaUpdateable<> and IDeltaUpdateable<int> registered on it (every frame, unscaled time);
// the two log sources; and, on Android only, the main-thread dispatcher.
class BaseInstaller : public Dependency::Installer, public Dependency::IInitializable {
  ENGYN_TYPE(BaseInstaller, (Dependency::Installer))
 public:
  // Marks for the authors' tools: the core category, usage ForceGlobal.
  static const Dependency::InstallerCategoryAttribute& CategoryAttribute();
  const Dependency::InstallerUsageAttribute* UsageAttribute() const override;

  void InstallBindings(Dependency::IBindingContainer& container) override;
  // Creates the update runner now, before any service asks for it (and, on Android, the
  // dispatcher, which registers itself).
  void Initialize(Dependency::IResolutionContainer& container) override;
};

}  // namespace Lanternfold::Base
