/*
 * Installs the asset-bundle manager into a dependency container and registers the types used to
 * configure it. The manager is made and configured by two separate functions: the first only
 * constructs it, the second receives it and fills in the settings, the scheduler, the coroutine
 * runner and the environment. Both run from the container, later than InstallBindings itself.
 */
#include "framework/asset-bundles/AssetBundleManagerInstaller.hpp"

#include "framework/asset-bundles/AssetBundleConfig.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/IBackendEnvironment.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/IUpdateScheduler.hpp"

namespace Lanternfold::AssetBundlesClient {

void AssetBundleManagerInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // The lambda captures this copy, so a later change to Settings does not reach the manager.
  const SettingsData settings = Settings;  // the binding outlives this asset's fields
  container.Bind<AssetBundleManager>().ToMethod(
      [](Dependency::IResolutionContainer&) { return std::make_shared<AssetBundleManager>(); },
      [settings](Dependency::IResolutionContainer& c, const std::shared_ptr<AssetBundleManager>& manager) {
        // Data goes in before Setup, which is handed only an environment type and no addresses. A
        // null environment counts as Production.
        manager->Data = settings;
        manager->SetScheduler(c.Resolve<Utils::IUpdateScheduler>());
        manager->SetCoroutineRunner(c.Resolve<Utils::ICoroutineRunner>());
        auto environment = c.Resolve<Network::IBackendEnvironment>();
        manager->Setup(environment ? environment->GetEnvironment().Type
                                   : Network::EnvironmentType::Production);
      });
  container.Bind<Engyn::IDisposable>().ToLookup<AssetBundleManager>();
}

void RegisterAssetBundlesTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<AssetBundleManagerInstaller>(registry, "orlath");
  Engyn::RegisterType<AssetBundleListConfig>(registry, "orlath");
}

}  // namespace Lanternfold::AssetBundlesClient
