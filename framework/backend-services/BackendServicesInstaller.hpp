#pragma once
#include "framework/crash/CrashInstaller.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/gui/UserAgreementServiceInstaller.hpp"
#include "framework/login/LoginInstaller.hpp"
#include "framework/login/SessionConnectivityInstaller.hpp"
#include "framework/server-sync/MessageCenterInstaller.hpp"
#include "framework/server-sync/QualityStatsInstaller.hpp"
#include "framework/server-sync/ServerEventsInstaller.hpp"
#include "framework/server-sync/ServerSyncInstaller.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::BackendServices {

// One settings object per installer of the back-end stack, each with that installer's defaults.
struct BackendServicesInstallerSettings {
  ServerSync::ServerSyncInstaller::SettingsData Sync;
  Login::LoginInstaller::SettingsData Login;
  ServerSync::ServerEventsInstaller::SettingsData Events;
  Crash::CrashInstaller::SettingsData Crashes;
  ServerSync::QualityStatsInstaller::SettingsData QualityStats;
  ServerSync::MessageCenterInstaller::SettingsData MessageCenter;
  Login::UserAgreementServiceInstaller::SettingsData UserAgreementService;
  Login::SessionConnectivityInstaller::SettingsData SessionConnectivity;

  template <class V>
  void Fields(V& v) {
    v("Sync", Sync);
    v("Login", Login);
    v("Events", Events);
    v("Crashes", Crashes);
    v("QualityStats", QualityStats);
    v("MessageCenter", MessageCenter);
    v("UserAgreementService", UserAgreementService);
    v("SessionConnectivity", SessionConnectivity);
  }
};

// Installs the whole back-end stack, in order: sync, login, events, crashes, quality statistics,
// message center, user agreement, session connectivity. An installer of a type already installed
// (by a scene, say) is left as it is.
class BackendServicesInstaller : public Dependency::InstallerBase<BackendServicesInstallerSettings> {
  ENGYN_TYPE(BackendServicesInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
};

void RegisterBackendServicesTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::BackendServices
