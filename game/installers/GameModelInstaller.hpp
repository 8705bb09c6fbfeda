#pragma once
#include "framework/dependency/SubInstaller.hpp"

// Binds the one game model, the objects it holds, and the parsers of the configuration and of the
// player.
class GameModelInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
