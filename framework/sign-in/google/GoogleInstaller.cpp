/*
 * Turns the installer's settings into container bindings: either the real Google service or the
 * empty one behind the same interface, plus an optional login link. The bindings are made first,
 * and Initialize later resolves the service through them.
 */
#include "framework/sign-in/google/GoogleInstaller.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/sign-in/google/EmptyGoogle.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Google {

void GoogleInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  if (Settings.UseEmpty || !Platform) {
    // The warning is for a missing client only; choosing the empty service in the settings is
    // silent.
    if (!Settings.UseEmpty)
      Base::Log::w("Google", "No Play Games client in this build: the empty service is bound");
    container.Bind<IGoogle>().ToSingle<EmptyGoogle>();
  } else {
    // The game information reaches the client at install time, before the factory below can create
    // a service that uses it.
    Platform->SetupGameInfo(Settings.WebClientId);
    // The settings and the client, not the installer: the bindings may outlive the asset.
    auto platform = Platform;
    const bool download = Settings.DownloadAchievementsOnLogin;
    container.Bind<EngynGoogle>().ToMethod(
        [platform](Dependency::IResolutionContainer&) { return std::make_shared<EngynGoogle>(platform); },
        [download](Dependency::IResolutionContainer&, const std::shared_ptr<EngynGoogle>& google) {
          google->DownloadAchievementsOnLogin = download;
        });
    // The interfaces look up the EngynGoogle binding instead of having factories of their own, so
    // the settings step above applies to them too.
    container.Bind<IGoogle>().ToLookup<EngynGoogle>();
    container.Bind<Engyn::IDisposable>().ToLookup<EngynGoogle>();
  }
  if (Settings.LoginLink) {
    // The setting is the inverse of what the link takes: LoginWithUi true gives silent false.
    const bool silent = !Settings.LoginWithUi;
    container.Bind<GooglePlayLink>().ToMethod(
        [silent](Dependency::IResolutionContainer&) { return std::make_shared<GooglePlayLink>(silent); });
    container.Bind<Login::ILink>().ToLookup<GooglePlayLink>();
    container.Bind<Engyn::IDisposable>().ToLookup<GooglePlayLink>();
  }
}

void GoogleInstaller::Initialize(Dependency::IResolutionContainer& container) {
  (void)container.Resolve<IGoogle>();
}

std::shared_ptr<GooglePlayLink> GoogleInstaller::CreateLoginLink(Dependency::IResolutionContainer&) const {
  // Builds a new link on each call, separate from the container's binding.
  return std::make_shared<GooglePlayLink>(!Settings.LoginWithUi);
}

void RegisterGoogleTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GoogleInstaller>(registry, "Orlath.SignIn");
}

}  // namespace Lanternfold::Google
