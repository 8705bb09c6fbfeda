#pragma once
#include <memory>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

// The installer of the achievements: the player's records (the "achievements" section), the
// achievements model (also its feature status) with its toasts, and its tracking, made at
// initialisation so that it listens from the first game load.
class AchievementsInstaller : public Lanternfold::Dependency::SubInstaller,
                              public Lanternfold::Dependency::IInitializable,
                              public std::enable_shared_from_this<AchievementsInstaller> {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;
  void Initialize(Lanternfold::Dependency::IResolutionContainer& container) override;
};
