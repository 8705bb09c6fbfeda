#pragma once
#include "framework/dependency/SubInstaller.hpp"

// Null objects, as defaults, for the services the game model resolves from the root before their
// subsystems are installed: the remove-ads reminder's settings, the cosmetic items, the store
// catalogue, the analytics manager, the offers, the rescue collection's regions and animals, the
// infinite content and the daily goals. Any later binding of these wins.
class GameModelDefaultsInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
