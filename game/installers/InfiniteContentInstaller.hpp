#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the infinite content: the manager built from the game model, the campaign map
// and the player.
class InfiniteContentInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
