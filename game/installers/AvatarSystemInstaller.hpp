#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The avatar unlock reward: its controller over the game model's catalogue, also one of the
// board's return-to-map checkers.
class AvatarSystemInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
