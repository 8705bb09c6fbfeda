/*
 * Holds the installer's settings by value and offers them by name to a visitor.
 */
#pragma once
#include "framework/dependency/SubInstaller.hpp"

namespace Lanternfold::ServerSync {

struct MessageCenterInstallerSettings {
  bool UseEmpty = false;

  // A setting added above needs its own line here, or visitors do not see it.
  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
  }
};

class MessageCenterInstaller : public Dependency::SubInstaller {
 public:
  using SettingsData = MessageCenterInstallerSettings;
  SettingsData Settings;

  MessageCenterInstaller() = default;
  explicit MessageCenterInstaller(SettingsData s) : Settings(s) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;
};

}  // namespace Lanternfold::ServerSync
