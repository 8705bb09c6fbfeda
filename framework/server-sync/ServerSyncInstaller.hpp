#pragma once
#include <cstdint>

#include "framework/dependency/SubInstaller.hpp"

namespace Lanternfold::ServerSync {

struct ServerSyncInstallerSettings {
  bool UseEmpty = false;
  bool IgnoreResponses = false;
  int32_t SendInterval = 20;
  int32_t MaxOutOfSyncInterval = 0;
  float Timeout = 60;
  float BackoffMultiplier = 1.1f;
  bool PingEnabled = true;

  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
    v("IgnoreResponses", IgnoreResponses);
    v("SendInterval", SendInterval);
    v("MaxOutOfSyncInterval", MaxOutOfSyncInterval);
    v("Timeout", Timeout);
    v("BackoffMultiplier", BackoffMultiplier);
    v("PingEnabled", PingEnabled);
  }
};

// Binds the command queue (the local one with UseEmpty, which posts nothing), its script bridge
// and the receiver of the commands the back end pushes.
class ServerSyncInstaller : public Dependency::SubInstaller {
 public:
  using SettingsData = ServerSyncInstallerSettings;
  SettingsData Settings;

  ServerSyncInstaller() = default;
  explicit ServerSyncInstaller(SettingsData settings) : Settings(settings) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;
};

}  // namespace Lanternfold::ServerSync
