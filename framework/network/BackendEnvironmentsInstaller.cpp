#include "framework/network/BackendEnvironmentsInstaller.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/network/BackendEnvironment.hpp"
#include "framework/network/CertificatePinSettings.hpp"
#include "framework/network/EnvironmentSettings.hpp"
#include "framework/network/HttpClientInstaller.hpp"
#include "framework/network/PersistentBackendEnvironmentStorage.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Network {

namespace {
constexpr const char* LogTag = "BackendEnvironment";
}  // namespace

const std::string& DefaultEnvironmentsData::CurrentProductionEnvironment(
    Engyn::RuntimePlatform platform) const {
  switch (platform) {
    case Engyn::RuntimePlatform::IPhonePlayer:
      return IosProductionEnvironment;
    case Engyn::RuntimePlatform::Android:
      return AndroidProductionEnvironment;
    default:
      return CommonProductionEnvironment;
  }
}

void BackendEnvironmentsInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Taken by value: the bindings outlive this asset.
  const BackendEnvironmentsSettings settings = Settings;
  const DefaultEnvironmentsData defaults = Defaults;
  container.Bind<IBackendEnvironmentStorage>().ToMethod(
      [settings, defaults](Dependency::IResolutionContainer&) -> std::shared_ptr<IBackendEnvironmentStorage> {
        const std::string& production =
            defaults.CurrentProductionEnvironment(Engyn::App::Current().Platform());
        const bool debug = Engyn::Debug::IsDebugBuild();
        if (settings.PersistsSelection)
          return std::make_shared<PersistentBackendEnvironmentStorage>(production,
                                                                       defaults.DefaultEnvironment, debug);
        return std::make_shared<DefaultBackendEnvironmentStorage>(production, defaults.DefaultEnvironment,
                                                                  debug);
      });
  container.Bind<BackendEnvironment>().ToMethod([settings](Dependency::IResolutionContainer& c) {
    return std::make_shared<BackendEnvironment>(
        settings.Environments, c.Resolve<IBackendEnvironmentStorage>(), settings.DynamicEnvironmentUrls,
        settings.DynamicEnvironmentEndpointPattern);
  });
  container.Bind<IBackendEnvironment>().ToLookup<BackendEnvironment>();
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
}

void BackendEnvironmentsInstaller::Initialize(Dependency::IResolutionContainer& container) {
  auto environments = container.Resolve<BackendEnvironment>();
  // The name only: a URL may carry secrets in its query.
  Base::Log::d(LogTag,
               [environments] { return "back-end environment: " + environments->GetEnvironment().Name; });
}

void RegisterNetworkTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<BackendEnvironmentsInstaller>(registry, "orlath");
  Engyn::RegisterType<EnvironmentSettings>(registry, "orlath");
  Engyn::RegisterType<HttpClientInstaller>(registry, "orlath");
  Engyn::RegisterType<CertificatePinSettings>(registry, "orlath");
}

}  // namespace Lanternfold::Network
