#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the analytics manager: nothing is bound until that feature is built.
class TrackingManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
