#pragma once
#include <cstdint>
#include <span>

#include "platform/engyn/core/Fields.hpp"

namespace Lanternfold::GameData {

// Which configuration the game-data loader loads.
enum class ConfigLoadingMode : int32_t {
  UseNewest = 0,          // the saved copy, each configuration replaced by the server's when newer
  ScriptableObjects = 1,  // the configuration assets as built
  Saved = 2,              // the copy saved on the device
  Remote = 3,             // the server's
};

// The names data files may use.
inline std::span<const Engyn::EnumName> EngynEnumNames(ConfigLoadingMode*) {
  static const Engyn::EnumName names[] = {
      {"UseNewest", 0}, {"ScriptableObjects", 1}, {"Saved", 2}, {"Remote", 3}};
  return names;
}

}  // namespace Lanternfold::GameData
