/*
 * Binds the manager of the infinite content to a factory that gathers its three models from the
 * container.
 */
#include "game/installers/InfiniteContentInstaller.hpp"

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"

void InfiniteContentInstaller::InstallBindings(Lanternfold::Dependency::IBindingContainer& container) {
  container.Bind<InfiniteContentManager>().ToMethod([](Lanternfold::Dependency::IResolutionContainer& c) {
    // The models are resolved when the manager is first asked for, so they may be bound after this
    // installer has run.
    return std::make_shared<InfiniteContentManager>(c.Resolve<GameModel>(), c.Resolve<MapModel>(),
                                                    c.Resolve<PlayerModel>());
  });
}
