#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The friendly duels: one FriendlyMatchManager, made when first asked for (the title asks as it
// loads), its screens over the game's stack and toasts.
class FriendlyMatchManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
