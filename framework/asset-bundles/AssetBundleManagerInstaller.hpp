#pragma once
#include "framework/asset-bundles/AssetBundleManagerSettings.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::AssetBundlesClient {

// Binds the asset-bundle manager, made on first resolve with these settings, the bound update
// scheduler and routine runner, and set up for the current back-end environment; binds
// IDisposable to it as well.
class AssetBundleManagerInstaller
    : public Dependency::InstallerBase<AssetBundleManagerSettings,
                                       Dependency::InstallerCoreCategoryAttribute> {
  ENGYN_TYPE(AssetBundleManagerInstaller, (InstallerBase))
 public:
  using SettingsData = AssetBundleManagerSettings;
  void InstallBindings(Dependency::IBindingContainer& container) override;
};

// Registers the module's types for data files and the type walk.
void RegisterAssetBundlesTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::AssetBundlesClient
