#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the event skins: nothing is bound until that feature is built.
class EventSkinInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer&) override {}
};
