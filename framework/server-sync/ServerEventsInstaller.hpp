#pragma once
#include <cstdint>

#include "framework/dependency/SubInstaller.hpp"

namespace Lanternfold::ServerSync {

struct ServerEventsInstallerSettings {
  bool UseEmpty = false;
  bool AutoStart = true;
  int32_t MaxOutOfSyncInterval = 0;
  float SendInterval = 5;
  float Timeout = 30;

  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
    v("AutoStart", AutoStart);
    v("MaxOutOfSyncInterval", MaxOutOfSyncInterval);
    v("SendInterval", SendInterval);
    v("Timeout", Timeout);
  }
};

// Binds the event tracker (the empty one with UseEmpty) and its script bridge; with AutoStart
// the tracker starts at initialisation, which tracks "game.start".
class ServerEventsInstaller : public Dependency::SubInstaller {
 public:
  using SettingsData = ServerEventsInstallerSettings;
  SettingsData Settings;

  ServerEventsInstaller() = default;
  explicit ServerEventsInstaller(SettingsData settings) : Settings(settings) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;
};

}  // namespace Lanternfold::ServerSync
