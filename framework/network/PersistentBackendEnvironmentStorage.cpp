/*
 * Picks one of two back-end names when constructed and lets a stored selection be read or changed
 * only in a debug build. In a release build the preferences are never touched, so a name stored on
 * the device earlier has no effect there.
 */
#include "framework/network/PersistentBackendEnvironmentStorage.hpp"

#include "platform/engyn/app/Prefs.hpp"

namespace Lanternfold::Network {

PersistentBackendEnvironmentStorage::PersistentBackendEnvironmentStorage(std::string productionName,
                                                                         std::string defaultName,
                                                                         bool debugBuild)
    : _default(debugBuild ? std::move(defaultName) : std::move(productionName)), _debugBuild(debugBuild) {}

std::optional<std::string> PersistentBackendEnvironmentStorage::Selected() const {
  if (!_debugBuild) return std::nullopt;
  return Engyn::Prefs::Current().GetString(SelectedBackendEnvPrefsKey);
}

void PersistentBackendEnvironmentStorage::SetSelected(std::optional<std::string> name) {
  if (!_debugBuild) return;
  // Deleting the key makes an empty name and a missing one the same: nothing is stored.
  if (!name || name->empty())
    Engyn::Prefs::Current().DeleteKey(SelectedBackendEnvPrefsKey);
  else
    Engyn::Prefs::Current().SetString(SelectedBackendEnvPrefsKey, *name);
}

}  // namespace Lanternfold::Network
