#pragma once
#include <cstdint>

#include "framework/dependency/SubInstaller.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/network/IBackendEnvironment.hpp"

namespace Lanternfold::Login {

enum class TypeLogin : int32_t { Backend = 0, Empty = 1 };

struct LoginInstallerSettings {
  TypeLogin Type = TypeLogin::Backend;
  float Timeout = LoginService::DefaultTimeout;
  float ActivityTimeout = LoginService::DefaultActivityTimeout;
  uint32_t AutoupdateFriendsPhotoSize = 0;
  uint32_t MaxSecurityTokenErrorRetries = 5;
  uint32_t MaxConnectivityErrorRetries = 0;
  uint32_t UserMappingsBlock = 50;

  template <class V>
  void Fields(V& v) {
    v("TypeLogin", Type);
    v("Timeout", Timeout);
    v("ActivityTimeout", ActivityTimeout);
    v("AutoupdateFriendsPhotoSize", AutoupdateFriendsPhotoSize);
    v("MaxSecurityTokenErrorRetries", MaxSecurityTokenErrorRetries);
    v("MaxConnectivityErrorRetries", MaxConnectivityErrorRetries);
    v("UserMappingsBlock", UserMappingsBlock);
  }
};

// Binds the login, the identity and the errors manager: the back end's login, or the empty one
// that starts the game from its local data. An unknown type stops the installation.
class LoginInstaller : public Dependency::SubInstaller {
 public:
  using SettingsData = LoginInstallerSettings;
  SettingsData Settings;

  LoginInstaller() = default;
  explicit LoginInstaller(SettingsData settings) : Settings(settings) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;

  static LoginServiceConfig CreateBackendConfig(const SettingsData& settings,
                                                const Network::IBackendEnvironment* environment);
};

}  // namespace Lanternfold::Login
