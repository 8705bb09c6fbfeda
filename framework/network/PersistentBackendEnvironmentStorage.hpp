#pragma once
#include <optional>
#include <string>

#include "framework/network/IBackendEnvironmentStorage.hpp"

namespace Lanternfold::Network {

// The default as DefaultBackendEnvironmentStorage gives it; the selection in the engine's
// preferences, read and written in a debug build only (a release build always runs its default).
class PersistentBackendEnvironmentStorage : public Engyn::Object, public IBackendEnvironmentStorage {
 public:
  static constexpr const char* SelectedBackendEnvPrefsKey = "orlath_selected_backend_environment";

  PersistentBackendEnvironmentStorage(std::string productionName, std::string defaultName, bool debugBuild);

  std::string Default() const override { return _default; }
  // The stored name ("" when none is stored) in a debug build; none in a release build.
  std::optional<std::string> Selected() const override;
  // Debug builds only: an empty or missing name deletes the stored one.
  void SetSelected(std::optional<std::string> name) override;

 private:
  std::string _default;
  bool _debugBuild;
};

}  // namespace Lanternfold::Network
