#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the in-game notifications: nothing is bound until that feature is built.
class InGameNotificationInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
