#include "game/installers/TrackingManagerInstaller.hpp"

#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/server-sync/IEventTracker.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"

void TrackingManagerInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<TrackingManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    // Builds without a back end may bind no tracker yet: the manager then feeds its sinks only.
    auto manager = std::make_shared<TrackingManager>(c.Resolve<PlayerModel>(),
                                                     c.Resolve<Lanternfold::ServerSync::IEventTracker>());
    manager->Init();
    return manager;
  });
}
