#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::PushNotifications {

struct PushNotificationsInstallerSettings {
  // The desktop answers the fixed development token instead of none.
  bool DesktopDevelopmentToken = false;

  template <class V>
  void Fields(V& v) {
    v("DesktopDevelopmentToken", DesktopDevelopmentToken);
  }
};

// Binds the platform's push services and the manager; the manager is made at initialisation,
// so the token is asked for while the app starts.
class PushNotificationsInstaller : public Dependency::InstallerBase<PushNotificationsInstallerSettings>,
                                   public Dependency::IInitializable {
  ENGYN_TYPE(PushNotificationsInstaller, (InstallerBase))
 public:
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;

  // For runs that watch the registration (tests, development starts): the desktop's development
  // token, whatever the asset says.
  static void SetDesktopDevelopmentToken(bool on);
};

void RegisterPushTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::PushNotifications
