#pragma once
#include "framework/dependency/SubInstaller.hpp"

// The installer of the daily goals: one manager, made on its first resolve (after the first parse
// of the configuration) with the game, the player and the tracking.
class DailyGoalInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
};
