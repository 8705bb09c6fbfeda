#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the cosmetic items: nothing is bound until that feature is built.
class VanityManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
