#pragma once
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/SubInstaller.hpp"

namespace Lanternfold::ServerSync {

struct QualityStatsInstallerSettings {
  bool UseEmpty = false;

  template <class V>
  void Fields(V& v) {
    v("UseEmpty", UseEmpty);
  }
};

// Times the back-end requests through a decorator of the HTTP client and reports the client's
// performance; the collector is made at start-up, so its start time is the game's.
class QualityStatsInstaller : public Dependency::SubInstaller, public Dependency::IInitializable {
 public:
  using SettingsData = QualityStatsInstallerSettings;
  SettingsData Settings;

  QualityStatsInstaller() = default;
  explicit QualityStatsInstaller(SettingsData s) : Settings(s) {}

  void InstallBindings(Dependency::IBindingContainer& container) override;
  void Initialize(Dependency::IResolutionContainer& container) override;
};

}  // namespace Lanternfold::ServerSync
