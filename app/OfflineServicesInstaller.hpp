#pragma once
#include <optional>
#include <string>

#include "framework/dependency/Installer.hpp"
#include "framework/gui/UserAgreementServiceInstaller.hpp"
#include "framework/login/SessionConnectivityInstaller.hpp"
#include "framework/network/HttpClientInstaller.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Mossglyphs {

// The embedded offline default: an empty crash reporter, the local login (also the login
// endpoint, without a back end), no account linking, an always-offline session, a local command
// queue that posts nothing, no tracking, the app facts, the native utilities and the device facts.
// Bound as defaults, so the real services' installers replace them. When the run's environment is
// forced to a back end (`--backend`), the back end's services instead: the HTTP transport and the
// back-end stack (queue, login, tracker, crash reports, user agreement, session connectivity),
// with the connectivity and agreement settings of this asset, and the desktop Facebook sign-in
// when a profile file was given.
class OfflineServicesInstaller : public Lanternfold::Dependency::Installer {
  ENGYN_TYPE(OfflineServicesInstaller, (Lanternfold::Dependency::Installer))
 public:
  static constexpr const char* HttpClientInstallerResource = "Installers/HttpClientInstaller";
  // The test store's product list (content/Resources/store/products.json).
  static constexpr const char* LocalStoreProducts = "store/products";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("SessionConnectivity", SessionConnectivity);
    v("UserAgreement", UserAgreement);
  }

  // Used with a back end only.
  Lanternfold::Login::SessionConnectivityInstaller::SettingsData SessionConnectivity;
  Lanternfold::Login::UserAgreementServiceInstaller::SettingsData UserAgreement;

  void InstallBindings(Lanternfold::Dependency::IBindingContainer& container) override;

  // Whether the forced environment names a back end.
  static bool HasForcedBackend();
  // With a back end: the Facebook service answers from this profile file (the desktop client);
  // a missing or unreadable file leaves the empty service, with one error line.
  static void SetDevSignInProfile(std::optional<std::string> path);

 private:
  Engyn::Ref<Lanternfold::Network::HttpClientInstaller> _http;
};

// Every type the shipped data files name: framework first, then the game.
void RegisterAppTypes(Engyn::TypeRegistry& registry);

}  // namespace Mossglyphs
