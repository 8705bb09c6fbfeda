#pragma once
#include "framework/dependency/InstallerBase.hpp"

// Binds the game's connection service by default, so that any other binding of it wins.
class GameConnectionInstaller : public Lanternfold::Dependency::InstallerBase<void> {
  ENGYN_TYPE(GameConnectionInstaller, (InstallerBase))
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
