/*
 * Binds the daily goal manager and the player's daily goal section, both made by factories that
 * resolve what they need when they run.
 */
#include "game/installers/DailyGoalInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"

void DailyGoalInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<DailyGoalManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    return std::make_shared<DailyGoalManager>(c.Resolve<GameModel>(), c.Resolve<PlayerModel>(),
                                              c.Resolve<TrackingManager>());
  });
  container.Bind<PlayerDailyGoalSection>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    // The player is dereferenced here, so a PlayerModel must be resolvable before this section is
    // first asked for.
    return std::make_shared<PlayerDailyGoalSection>(*c.Resolve<PlayerModel>());
  });
  // Puts that same section among the player's sections.
  container.Bind<IPlayerSection>().ToLookup<PlayerDailyGoalSection>();
}
