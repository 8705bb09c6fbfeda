#pragma once
#include "framework/dependency/SubInstaller.hpp"

// Binds the game's analytics manager over the player model and the event tracker.
class TrackingManagerInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
