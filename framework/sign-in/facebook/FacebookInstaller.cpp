/*
 * Chooses which Facebook service the container hands out and, if the settings ask for it, offers
 * that account to the login code as a link. InstallBindings only registers factories; services and
 * links are created when the container resolves them. The installer also binds itself as an
 * initializable, and Initialize then requests the service.
 */
#include "framework/sign-in/facebook/FacebookInstaller.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/sign-in/facebook/EmptyFacebook.hpp"
#include "framework/sign-in/facebook/EngynFacebook.hpp"
#include "platform/engyn/core/Reflection.hpp"

namespace Lanternfold::Facebook {

void FacebookInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  if (Settings.UseEmpty || !Client) {
    // Warn only about a fallback nobody asked for; choosing the empty service in the settings
    // stays silent.
    if (!Settings.UseEmpty)
      Base::Log::w("Facebook", "No Facebook client in this build: the empty service is bound");
    container.Bind<IFacebook>().ToSingle<EmptyFacebook>();
  } else {
    // The factory captures this copy, so it shares ownership of the client and doesn't need the
    // installer.
    auto client = Client;
    container.Bind<IFacebook>().ToMethod(
        [client](Dependency::IResolutionContainer&) { return std::make_shared<EngynFacebook>(client); });
  }
  if (Settings.LoginLink) {
    // The setting, not the installer: the binding may outlive the asset.
    const bool withUi = Settings.LoginWithUi;
    container.Bind<FacebookLink>().ToMethod(
        [withUi](Dependency::IResolutionContainer&) { return std::make_shared<FacebookLink>(withUi); });
    // A lookup, so ILink leads to the FacebookLink binding above instead of a second factory.
    container.Bind<Login::ILink>().ToLookup<FacebookLink>();
  }
}

void FacebookInstaller::Initialize(Dependency::IResolutionContainer& container) {
  (void)container.Resolve<IFacebook>();
}

std::shared_ptr<FacebookLink> FacebookInstaller::CreateLoginLink(Dependency::IResolutionContainer&) const {
  return std::make_shared<FacebookLink>(Settings.LoginWithUi);
}

void RegisterFacebookTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<FacebookInstaller>(registry, "Orlath.SignIn");
}

}  // namespace Lanternfold::Facebook
