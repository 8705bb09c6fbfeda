/*
 * Decides which support desk the container hands out and keeps its customer in step with logins.
 * InstallBindings picks the implementation from the settings and the platform, but builds nothing
 * yet: the wrapper is made when IHelpshift is first resolved. Initialize then enables whichever
 * desk was bound. From then on each generic-data event of the login service becomes a new customer
 * on the wrapper.
 */
#include "framework/support/HelpshiftInstaller.hpp"

#include <string>

#include "framework/alert/IAlertView.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/login/GenericData.hpp"
#include "framework/login/LocalUser.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/network/IUserService.hpp"
#include "framework/support/DesktopSupportSdk.hpp"
#include "framework/support/EmptyHelpshift.hpp"
#include "framework/support/EngynHelpshift.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Support {

namespace {
// A function-local static is built on first use, so SetPlatformSdk may run during static
// initialisation. Until it is called the factory is an empty std::function.
SupportSdkFactory& PlatformSdk() {
  static SupportSdkFactory factory;
  return factory;
}

}  // namespace

void HelpshiftInstaller::SetPlatformSdk(SupportSdkFactory factory) {
  PlatformSdk() = std::move(factory);
}

bool HelpshiftInstaller::SdkSupported() {
  const Engyn::App& app = Engyn::App::Current();
  return !app.IsEditor() && (app.Platform() == Engyn::RuntimePlatform::Android ||
                             app.Platform() == Engyn::RuntimePlatform::IPhonePlayer);
}

void HelpshiftInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  container.Bind<Dependency::IInitializable>().ToInstance(AsService<Dependency::IInitializable>());
  // The popup counts only where the client is not supported, so a phone with the flag set still
  // uses the platform factory. UseEmpty beats both: on Linux with the popup on, UseEmpty false
  // gives the wrapper and true gives the empty desk.
  const bool desktopPopup = !SdkSupported() && Settings.DesktopDevelopmentPopup;
  if (Settings.UseEmpty || (!SdkSupported() && !desktopPopup)) {
    container.Bind<IHelpshift>().ToSingle<EmptyHelpshift>();
  } else {
    // Copied so that the factory lambda depends neither on this installer's lifetime nor on later
    // changes to Settings.
    const InstallData install = Settings.InstallSettings;
    const APIData api = Settings.APISettings;
    container.Bind<IHelpshift>().ToMethod([install, api, desktopPopup](Dependency::IResolutionContainer& c) {
      // Read at resolution, not at binding, so a factory set after InstallBindings still counts if
      // it comes before the first resolve.
      SupportSdkFactory sdk = PlatformSdk();
      if (desktopPopup) {
        std::shared_ptr<Alert::IAlertView> alert = c.Resolve<Alert::IAlertView>();
        sdk = [alert] { return std::make_shared<DesktopSupportSdk>(alert); };
      }
      return std::make_shared<EngynHelpshift>(install, api, std::move(sdk));
    });
    // Follows each login without making the login service: it is heard of once it exists.
    container.Listen<Login::LoginService>().Then(
        [this](Dependency::IResolutionContainer&, const std::shared_ptr<Login::LoginService>& login) {
          auto handler = Engyn::Action<const Attributes::AttrPtr<Attributes::Attr>&>::Keyed(
              login.get(), "helpshift.generic_data", [](const Attributes::AttrPtr<Attributes::Attr>& raw) {
                // Resolved at each login: the wrapper and the user service may be made after the
                // login service, and the user service stands on the login it follows.
                auto helpshift =
                    std::dynamic_pointer_cast<EngynHelpshift>(Dependency::Services::Resolve<IHelpshift>());
                auto users = Dependency::Services::Resolve<Login::IUserService>();
                // The cast gives null when another kind of desk is bound; that login is then
                // ignored.
                if (helpshift && users) OnNewGenericData(*helpshift, *users, raw);
              });
          // Removing first keeps one handler per login service even if the same service is
          // announced again.
          login->NewGenericData() -= handler;
          login->NewGenericData() += handler;
        });
  }
  container.Bind<GameLoading::ICustomerSupportService>().ToLookup<IHelpshift>();
}

void HelpshiftInstaller::OnNewGenericData(EngynHelpshift& helpshift, Login::IUserService& users,
                                          const Attributes::AttrPtr<Attributes::Attr>& raw) {
  Login::GenericData data;
  data.Load(raw);
  auto local = users.User();
  // Must come before SetUserData, which builds the metadata from this flag. With no local user the
  // id is not hidden.
  helpshift.SetAdvertisingIdHidden(local && local->IsVideoAdsAnonymous);
  helpshift.SetUserData(HelpshiftCustomer(std::to_string(users.UserId()), {data.UserImportance}));
}

// Resolving here is what creates the wrapper, so its required services must be bound by now.
void HelpshiftInstaller::Initialize(Dependency::IResolutionContainer& container) {
  if (auto helpshift = container.Resolve<IHelpshift>()) helpshift->Enable();
}

void RegisterSupportTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<HelpshiftInstaller>(registry, "orlath");
}

}  // namespace Lanternfold::Support
