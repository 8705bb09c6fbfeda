#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the daily spinning wheel: its manager and its tracking, one of each.
class SpinningWheelInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
