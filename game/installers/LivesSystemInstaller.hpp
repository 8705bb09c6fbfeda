#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the lives: nothing is bound until that feature is built.
class LivesSystemInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
