#pragma once
#include <cstdint>
#include <string_view>
#include <vector>

#include "framework/game-data/ConfigVersion.hpp"

namespace Lanternfold::GameData {

class BaseConfig;
class BaseGameConfig;

// The versions of every configuration of a game configuration, as saved with it.
class ConfigVersioning {
 public:
  ConfigVersioning() = default;
  // One entry per registered configuration.
  explicit ConfigVersioning(const BaseGameConfig& config);

  template <class V>
  void Fields(V& v) {
    v("_data", _data);
  }

  // True unless one of `other`'s configurations is older than this (saved) versioning has it;
  // a name this versioning lacks counts as version 0.
  bool IsCompatible(const ConfigVersioning& other) const;
  // The version of the first entry with that name; 0 when none.
  int64_t GetVersion(std::string_view name) const;
  void Add(const BaseConfig& config);
  const std::vector<ConfigVersion>& Data() const { return _data; }

 private:
  std::vector<ConfigVersion> _data;
};

}  // namespace Lanternfold::GameData
