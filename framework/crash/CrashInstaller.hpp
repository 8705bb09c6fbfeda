#pragma once
#include <cstdint>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Crash {

struct CrashInstallerSettings {
  bool UseEmpty = false;
  float SendInterval = 20;
  bool ErrorLogActive = true;
  bool ExceptionLogActive = true;
  bool EnableSendingCrashesBeforeLogin = false;
  int32_t NumRetriesBeforeSendingCrashBeforeLogin = 3;
  bool ShowAlertViewInAdminPanelBuilds = true;

  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
    v("SendInterval", SendInterval);
    v("ErrorLogActive", ErrorLogActive);
    v("ExceptionLogActive", ExceptionLogActive);
    v("EnableSendingCrashesBeforeLogin", EnableSendingCrashesBeforeLogin);
    v("NumRetriesBeforeSendingCrashBeforeLogin", NumRetriesBeforeSendingCrashBeforeLogin);
    v("ShowAlertViewInAdminPanelBuilds", ShowAlertViewInAdminPanelBuilds);
  }
};

// Binds the breadcrumbs and the crash reporter, and enables the reporter at initialisation. With
// UseEmpty, the do-nothing pair; otherwise the breadcrumb manager (also Log's breadcrumb sink) and
// the device reporter where the native plug-in catches crashes, else the base reporter.
class CrashInstaller : public Dependency::InstallerBase<CrashInstallerSettings>,
                       public Dependency::IInitializable {
  ENGYN_TYPE(CrashInstaller, (InstallerBase))
 public:
  CrashInstaller() = default;
  explicit CrashInstaller(SettingsData settings) { Settings = settings; }

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  // Phone players; on the desktop, when the plug-in's crash catching is allowed (the game allows
  // it, test processes do not).
  static bool UseDeviceCrashReporter();
};

void RegisterCrashTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Crash
