/*
 * Records a name and a date per configuration and compares two such records entry by entry, with a
 * linear search by name.
 */
#include "framework/game-data/ConfigVersioning.hpp"

#include "framework/game-data/BaseGameConfig.hpp"

namespace Lanternfold::GameData {

ConfigVersioning::ConfigVersioning(const BaseGameConfig& config) {
  for (const auto& [identifier, entry] : config.AllConfigs())
    if (entry) Add(*entry);
}

// A saved 5 against 4 in `other` fails and 5 against 5 passes; names found only in this versioning
// are not looked at.
bool ConfigVersioning::IsCompatible(const ConfigVersioning& other) const {
  for (const auto& entry : other._data)
    if (entry.Version < GetVersion(entry.Name)) return false;
  return true;
}

int64_t ConfigVersioning::GetVersion(std::string_view name) const {
  for (const auto& entry : _data)
    if (entry.Name == name) return entry.Version;
  return 0;
}

void ConfigVersioning::Add(const BaseConfig& config) {
  _data.push_back(ConfigVersion{config.Identifier(), config.DateModified()});
}

}  // namespace Lanternfold::GameData
