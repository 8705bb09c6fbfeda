/*
 * Offers the loader asset to the container and ties its first load to its first resolution, which
 * Initialize triggers.
 */
#include "framework/game-data/GameDataLoaderInstaller.hpp"

#include <memory>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::GameData {

void GameDataLoaderInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  if (Settings.DataLoader.IsPlainNull())
    throw Engyn::ArgumentNullError("GameDataLoaderInstaller needs a DataLoader.");
  // This asset's own ownership, seen as its IInitializable.
  container.Bind<Dependency::IInitializable>().ToInstance(std::shared_ptr<Dependency::IInitializable>(
      shared_from_this(), static_cast<Dependency::IInitializable*>(this)));
  // The pointer shares the asset's ownership through Owner() while pointing at the loader itself.
  container.Bind<GameDataLoader>().ToInstance(
      std::shared_ptr<GameDataLoader>(Settings.DataLoader.Owner(), Settings.DataLoader.Get()));
  // The setting is copied into the listener, so changing it after installation has no effect. Null
  // data makes the loader do without server data.
  container.Listen<GameDataLoader>().Then(
      [loadLocal = Settings.LoadLocalDataOnStart](Dependency::IResolutionContainer&,
                                                  std::shared_ptr<GameDataLoader> loader) {
        if (loadLocal && loader) loader->LoadGameData(nullptr);
      });
  container.Bind<Engyn::IDisposable>().ToLookup<GameDataLoader>();
}

void GameDataLoaderInstaller::Initialize(Dependency::IResolutionContainer& container) {
  // The result is dropped: resolving is what sets off the listener from InstallBindings.
  container.Resolve<GameDataLoader>();
}

}  // namespace Lanternfold::GameData
