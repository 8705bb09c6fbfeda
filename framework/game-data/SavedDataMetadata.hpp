#pragma once
#include <string>

#include "framework/game-data/ConfigVersioning.hpp"

namespace Lanternfold::GameData {

class BaseGameConfig;

// What was saved with a configuration: the app version that saved it and the versions of its
// configurations. metadata.json holds it:
//   {"_configVersioning":{"_data":[{"Name":"shop","Version":638000000000000000}]},"_configGameVersion":"1.0.0"}
class SavedDataMetadata {
 public:
  SavedDataMetadata() = default;
  // The running app's version and the versioning of `config`.
  explicit SavedDataMetadata(const BaseGameConfig& config);

  template <class V>
  void Fields(V& v) {
    v("_configVersioning", _configVersioning);
    v("_configGameVersion", _configGameVersion);
  }

  // False when loading `newConfig` would roll back a configuration saved before.
  bool Validate(const BaseGameConfig& newConfig) const;
  // The saved data was written by the running app's version.
  bool IsSupportedAppVersion() const;

  const ConfigVersioning& Versioning() const { return _configVersioning; }
  const std::string& ConfigGameVersion() const { return _configGameVersion; }

  // "Supported App Version True\nConfig App Version 1.0.0\n - shop => 638000000000000000\n".
  std::string ToString() const;

 private:
  ConfigVersioning _configVersioning;
  std::string _configGameVersion;
};

}  // namespace Lanternfold::GameData
