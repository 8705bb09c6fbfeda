/*
 * Records the versions of a configuration together with the running app's version, and later holds
 * that record against a new configuration or the app then running.
 */
#include "framework/game-data/SavedDataMetadata.hpp"

#include "framework/base/Format.hpp"
#include "framework/game-data/BaseGameConfig.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::GameData {

SavedDataMetadata::SavedDataMetadata(const BaseGameConfig& config)
    : _configVersioning(config), _configGameVersion(Engyn::App::Current().Version()) {}

bool SavedDataMetadata::Validate(const BaseGameConfig& newConfig) const {
  // The saved versions are the receiver and the new ones the argument; swapped, the rollback check
  // would point the wrong way.
  return _configVersioning.IsCompatible(ConfigVersioning(newConfig));
}

bool SavedDataMetadata::IsSupportedAppVersion() const {
  // Plain equality: data saved by 1.0.0 is unsupported under 1.0.1 as well as under 2.0.0.
  return _configGameVersion == Engyn::App::Current().Version();
}

std::string SavedDataMetadata::ToString() const {
  std::string text = Utils::Format("Supported App Version {0}\n", Engyn::BoolText(IsSupportedAppVersion()));
  text += Utils::Format("Config App Version {0}\n", _configGameVersion);
  for (const auto& entry : _configVersioning.Data())
    text += Utils::Format(" - {0} => {1}\n", entry.Name, entry.Version);
  return text;
}

}  // namespace Lanternfold::GameData
