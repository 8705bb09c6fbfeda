#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/game-data/GameDataLoader.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GameData {

struct GameDataLoaderInstallerSettings {
  template <class V>
  void Fields(V& v) {
    v("DataLoader", DataLoader);
    v("LoadLocalDataOnStart", LoadLocalDataOnStart);
  }
  Engyn::Ref<GameDataLoader> DataLoader;
  bool LoadLocalDataOnStart = true;
};

// Binds one game-data loader asset and, when asked, loads the local data as soon as the loader
// is first resolved (which Initialize does at start-up).
class GameDataLoaderInstaller
    : public Dependency::InstallerBase<GameDataLoaderInstallerSettings,
                                       Dependency::InstallerCoreCategoryAttribute,
                                       Dependency::InstallerOptions::GlobalByDefault>,
      public Dependency::IInitializable {
  ENGYN_TYPE(GameDataLoaderInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

}  // namespace Lanternfold::GameData
