#pragma once
#include <cstdint>

#include "framework/dependency/SubInstaller.hpp"

namespace Lanternfold::Login {

struct StandalonePingData {
  bool Enable = true;
  int32_t Interval = 10;
  int32_t Timeout = 5;
  bool UseNativePing = true;

  template <class V>
  void Fields(V& v) {
    v("Enable", Enable);
    v("Interval", Interval);
    v("Timeout", Timeout);
    v("UseNativePing", UseNativePing);
  }
};

struct SessionConnectivitySettings {
  bool AllowOfflineSessions = false;
  bool AllowFirstSessionOffline = false;
  int64_t OfflineSessionTimeout = 120;
  StandalonePingData StandalonePing;

  template <class V>
  void Fields(V& v) {
    v("AllowOfflineSessions", AllowOfflineSessions);
    v("AllowFirstSessionOffline", AllowFirstSessionOffline);
    v("OfflineSessionTimeout", OfflineSessionTimeout);
    v("StandalonePing", StandalonePing);
  }
};

// Binds the connectivity service (the session watcher, the connectivity watcher and the login's
// error preprocessor), its tracker and, when enabled, the standalone ping; both start in the
// initialisation phase.
class SessionConnectivityInstaller : public Dependency::SubInstaller {
 public:
  using SettingsData = SessionConnectivitySettings;
  SettingsData Settings;

  SessionConnectivityInstaller() = default;
  explicit SessionConnectivityInstaller(SettingsData settings) : Settings(settings) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;
};

}  // namespace Lanternfold::Login
