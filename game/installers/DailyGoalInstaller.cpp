#include "game/installers/DailyGoalInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/progression/DailyGoalManager.hpp"

void DailyGoalInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<DailyGoalManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    return std::make_shared<DailyGoalManager>(c.Resolve<GameModel>(), c.Resolve<PlayerModel>(),
                                              c.Resolve<TrackingManager>());
  });
}
