#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/InstallerCategoryAttribute.hpp"
#include "framework/dependency/InstallerUsageAttribute.hpp"
#include "framework/game-data/GameDataLoader.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Lanternfold::GameData {

// Binds one game-data loader asset and, when asked, loads the local data as soon as the loader
// is first resolved (which Initialize does at start-up).
class GameDataLoaderInstaller : public Dependency::Installer, public Dependency::IInitializable {
  ENGYN_TYPE(GameDataLoaderInstaller, (Dependency::Installer))
 public:
  struct SettingsData {
    template <class V>
    void Fields(V& v) {
      v("DataLoader", DataLoader);
      v("LoadLocalDataOnStart", LoadLocalDataOnStart);
    }
    Engyn::Ref<GameDataLoader> DataLoader;
    bool LoadLocalDataOnStart = true;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("Settings", Settings);
  }

  SettingsData Settings;

  // Marks for the authors' tools: the core category, usage GlobalByDefault.
  static const Dependency::InstallerCategoryAttribute& CategoryAttribute();
  const Dependency::InstallerUsageAttribute* UsageAttribute() const override;

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

}  // namespace Lanternfold::GameData
