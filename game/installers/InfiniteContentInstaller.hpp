#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the infinite content: nothing is bound until that feature is built.
class InfiniteContentInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
