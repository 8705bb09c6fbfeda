#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the friendly duels: nothing is bound until that feature is built.
class FriendlyMatchManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
