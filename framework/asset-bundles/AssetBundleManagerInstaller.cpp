#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/utils/ICoroutineRunner.hpp"

namespace Lanternfold::AssetBundlesClient {

void AssetBundleManagerInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  const SettingsData settings = Settings;  // the binding outlives this asset's fields
  container.Bind<AssetBundleManager>().ToMethod(
      [](Dependency::IResolutionContainer&) { return std::make_shared<AssetBundleManager>(); },
      [settings](Dependency::IResolutionContainer& c, const std::shared_ptr<AssetBundleManager>& manager) {
        manager->SetTransformNamesToLowercase(settings.TransformNamesToLowercase);
        manager->SetCoroutineRunner(c.Resolve<Utils::ICoroutineRunner>());
      });
}

void RegisterAssetBundlesTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<AssetBundleManagerInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::AssetBundlesClient
