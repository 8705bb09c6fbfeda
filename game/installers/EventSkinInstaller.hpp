#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the event skins: one skin manager for the whole run.
class EventSkinInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
