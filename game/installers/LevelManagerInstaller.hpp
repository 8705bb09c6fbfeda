#pragma once
#include "framework/dependency/SubInstaller.hpp"

// Binds the level manager over the bound session watcher, login endpoint and HTTP client.
class LevelManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
