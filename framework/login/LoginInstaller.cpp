#include "framework/login/LoginInstaller.hpp"

#include <string>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/login/EmptyLinkingService.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/login/LinkingService.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Login {

LoginServiceConfig LoginInstaller::CreateBackendConfig(const SettingsData& settings,
                                                       const Network::IBackendEnvironment* environment) {
  LoginServiceConfig config;
  config.BaseUrl = environment ? environment->GetUrl() : std::nullopt;
  config.SecurityTokenErrors = static_cast<int32_t>(settings.MaxSecurityTokenErrorRetries);
  config.ConnectivityErrors = static_cast<int32_t>(settings.MaxConnectivityErrorRetries);
  return config;
}

void LoginInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  const SettingsData settings = Settings;
  switch (settings.Type) {
    case TypeLogin::Empty:
      container.Bind<ILoginService>().ToMethod([](Dependency::IResolutionContainer&) {
        return std::make_shared<EmptyLoginService>(std::nullopt);
      });
      container.Bind<ILinkingService>().ToSingle<EmptyLinkingService>();
      break;
    case TypeLogin::Backend:
      container.Bind<LoginServiceConfig>().ToMethod([settings](Dependency::IResolutionContainer& c) {
        auto environment = c.Resolve<Network::IBackendEnvironment>();
        return CreateBackendConfig(settings, environment.get());
      });
      container.Bind<LoginService>().ToMethod(
          [](Dependency::IResolutionContainer& c) {
            return std::make_shared<LoginService>(c.Resolve<LoginServiceConfig>());
          },
          [settings](Dependency::IResolutionContainer&, const std::shared_ptr<LoginService>& service) {
            service->ActivityTimeout = settings.ActivityTimeout;
            service->Timeout = settings.Timeout;
          });
      container.Bind<LinkingService>().ToMethod(
          [](Dependency::IResolutionContainer&) { return std::make_shared<LinkingService>(); },
          [settings](Dependency::IResolutionContainer& c, const std::shared_ptr<LinkingService>& service) {
            service->UserMappingsBlock = settings.UserMappingsBlock;
            service->AutoUpdateFriendsPhotosSize = settings.AutoupdateFriendsPhotoSize;
            for (const auto& link : c.ResolveList<ILink>()) service->AddLink(link);
            for (const auto& rule : c.ResolveList<ILinkingRule>()) service->AddLinkingRule(rule);
          });
      container.Bind<ILoginService>().ToLookup<LoginService>();
      container.Bind<ILinkingService>().ToLookup<LinkingService>();
      container.Bind<Engyn::IDisposable>().ToLookup<LoginService>();
      container.Bind<Engyn::IDisposable>().ToLookup<LinkingService>();
      break;
    default:
      throw Engyn::OutOfRangeError("TypeLogin " + std::to_string(static_cast<int32_t>(settings.Type)));
  }
  container.Bind<UserService>().ToSingle<UserService>();
  container.Bind<IUserService>().ToLookup<UserService>();
  container.Bind<Engyn::IDisposable>().ToLookup<UserService>();
  container.Bind<LoginErrorsManager>().ToSingle<LoginErrorsManager>();
  container.Bind<ILoginEndpoint>().ToLookup<ILoginService>();
  container.Bind<ILoginGenericData>().ToLookup<ILoginService>();
}

}  // namespace Lanternfold::Login
