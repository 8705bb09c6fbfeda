#pragma once
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/SubInstaller.hpp"
#include "game/model/IPlayerSection.hpp"
#include "game/modes/daily/PlayerDailyPuzzleSection.hpp"

// The installer of the daily puzzle: the player's daily-puzzle section, its three saved keys.
class DailyPuzzleInstaller : public Lanternfold::Dependency::SubInstaller {
 public:
  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override {
    container.Bind<PlayerDailyPuzzleSection>().ToSingle<PlayerDailyPuzzleSection>();
    container.Bind<IPlayerSection>().ToLookup<PlayerDailyPuzzleSection>();
  }
};
