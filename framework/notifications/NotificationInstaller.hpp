#pragma once
#include <vector>

#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InstallerBase.hpp"
#include "framework/notifications/NotificationChannel.hpp"

namespace Engyn {
class TypeRegistry;
}

namespace Lanternfold::Notifications {

struct NotificationInstallerSettings {
  bool AutoRequestPermissions = true;
  std::vector<NotificationChannel> channels;

  template <class V>
  void Fields(V& v) {
    v("AutoRequestPermissions", AutoRequestPermissions);
    v("channels", channels);
  }
};

// Binds the platform's notification services and the manager; at initialisation creates the
// channels, asks for the permission when set to, and hands every bound provider to the manager.
class NotificationInstaller : public Dependency::InstallerBase<NotificationInstallerSettings>,
                              public Dependency::IInitializable {
  ENGYN_TYPE(NotificationInstaller, (InstallerBase))
 public:
  // The channels the game schedules on.
  static constexpr const char* GenericChannel = "generic";
  static constexpr const char* HintChannel = "hint";
  static constexpr const char* MissingChannelsText =
      "The notification channels must include \"generic\" and \"hint\".";

  // InvalidOperationError (MissingChannelsText) when a game channel is missing.
  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

void RegisterNotificationsTypes(Engyn::TypeRegistry& registry);

}  // namespace Lanternfold::Notifications
