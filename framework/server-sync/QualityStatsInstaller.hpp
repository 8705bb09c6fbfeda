/*
 * Carries the UseEmpty flag into a sub-installer. Fields hands the member itself to the visitor
 * together with its name, so one template serves visitors that read it or write it.
 */
#pragma once
#include "framework/dependency/SubInstaller.hpp"

namespace Lanternfold::ServerSync {

struct QualityStatsInstallerSettings {
  bool UseEmpty = false;

  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
  }
};

class QualityStatsInstaller : public Dependency::SubInstaller {
 public:
  using SettingsData = QualityStatsInstallerSettings;
  SettingsData Settings;

  QualityStatsInstaller() = default;
  explicit QualityStatsInstaller(SettingsData s) : Settings(s) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;
};

}  // namespace Lanternfold::ServerSync
