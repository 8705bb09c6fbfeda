#pragma once
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/SubInstaller.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/progression/VanityManager.hpp"

// The installer of the cosmetic items: only their saved section until that feature is built (the
// manager itself is one of the game model's defaults).
class VanityManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override {
    container.Bind<IPlayerSection>().ToLookup<VanityManager>();
  }
};
