#pragma once
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/SubInstaller.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"

// The installer of the achievements: the player's achievement records, the "achievements" section.
class AchievementsInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override {
    container.Bind<PlayerAchievementsModel>().ToSingle<PlayerAchievementsModel>();
    container.Bind<IPlayerSection>().ToLookup<PlayerAchievementsModel>();
  }
};
