/*
 * Binds the user agreement service and its popup, and connects them to each other and to the
 * login. Once the container is built, Starter resolves the service; the service's factory then
 * resolves the popup and joins the two with callbacks. A request to show runs from service to
 * popup, an accepted age runs back, and the login passes its user data to the service. These
 * callbacks hold weak pointers, so none of the three objects keeps another alive.
 */
#include "framework/gui/UserAgreementServiceInstaller.hpp"

#include <memory>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/IResolutionContainer.hpp"
#include "framework/gui/UserAgreementPopup.hpp"
#include "framework/hardware/IDeviceInfo.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/login/UserAgreementService.hpp"
#include "framework/network/IHttpClient.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/network/IUserService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Login {

namespace {

constexpr const char* AcceptKey = "UserAgreementService.AcceptUserAgreement";

// Makes the service once the container is built, so it is there for the first login.
class Starter : public Engyn::Object, public Dependency::IInitializable {
 public:
  // The result is dropped on purpose: resolving is what runs the factory and makes the
  // connections.
  void Initialize(Dependency::IResolutionContainer& container) override {
    (void)container.Resolve<IUserAgreementService>();
  }
};

}  // namespace

void UserAgreementServiceInstaller::InstallBindings(Dependency::IBindingContainer& container) {
  // Leaves before Starter is bound too, so nothing asks for a service that has no binding here.
  if (!Settings.Enable) return;
  // The service and its popup point at each other: the service's factory joins the two, so
  // neither factory resolves the other while it is being made.
  container.Bind<IUserAgreementService>().ToMethod([](Dependency::IResolutionContainer& c) {
    auto service = std::make_shared<UserAgreementService>(
        c.Resolve<ILoginEndpoint>(), c.Resolve<IUserService>(), c.Resolve<AppEvents::IAppEvents>(),
        c.Resolve<Network::IHttpClient>(), c.Resolve<Hardware::IDeviceInfo>());
    // Without a popup the service is still returned, just with no callback to show one.
    if (auto popup = c.Resolve<IUserAgreementPopup>()) {
      std::weak_ptr<IUserAgreementPopup> weakPopup = popup;
      service->ShowPopupCallback = [weakPopup](bool skippable) {
        if (auto p = weakPopup.lock()) p->Show(skippable);
      };
      std::weak_ptr<UserAgreementService> weakService = service;
      popup->AddAcceptUserAgreementCallback(IUserAgreementPopup::AcceptListener::Keyed(
          AcceptKey, [weakService](int age, std::function<void(bool)> callback) {
            // When the service is gone the view still gets its answer, false, and can close.
            if (auto s = weakService.lock())
              s->AcceptUserAgreement(age, std::move(callback));
            else if (callback)
              callback(false);
          }));
    }
    return service;
  });
  // Copied out of Settings so that the factory holds its own reference and does not depend on this
  // installer's lifetime. Get waits until the popup is made.
  Engyn::AssetRef<Engyn::SceneObject> prefab = Settings.PopupPrefab;
  container.Bind<IUserAgreementPopup>().ToMethod([prefab](Dependency::IResolutionContainer&) {
    auto popup = std::make_shared<UserAgreementPopup>();
    popup->ViewPrefab = prefab.Get();
    return popup;
  });
  container.Listen<IUserAgreementService, LoginService>().Then(
      [](Dependency::IResolutionContainer&, const std::shared_ptr<IUserAgreementService>& service,
         const std::shared_ptr<LoginService>& login) {
        std::weak_ptr<IUserAgreementService> weak = service;
        login->OnLoadUserData = [weak](const Attributes::AttrPtr<Attributes::Attr>& data) {
          // Data that arrives after the service is gone is dropped.
          if (auto s = weak.lock()) s->LoadUserData(data);
        };
      });
  container.Bind<Dependency::IInitializable>().ToInstance(std::make_shared<Starter>());
}

}  // namespace Lanternfold::Login
