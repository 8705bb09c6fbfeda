#pragma once
#include <string>

#include "game/model/LevelType.hpp"

// The localisation key of the text shown when a level is lost, by level type.
class GameModeInfo {
 public:
  // The key of NORMAL for a type without one of its own.
  static const std::string& GetLoseTid(LevelType type);
};
