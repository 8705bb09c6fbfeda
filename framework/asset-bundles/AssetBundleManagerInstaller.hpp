#pragma once
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::AssetBundlesClient {

struct AssetBundleManagerSettings {
  template <class V>
  void Fields(V& v) {
    v("TransformNamesToLowercase", TransformNamesToLowercase);
  }
  bool TransformNamesToLowercase = false;
};

// Binds the asset-bundle manager, made on first resolve with these settings and the bound
// routine runner.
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
