#pragma once
#include <string>

#include "game/model/GameType.hpp"

class GameTypeUtils {
 public:
  // The enumerator's name in lower case ("daily_puzzle"): the stored key of the game type.
  static std::string ToKey(GameType gameType);
  // Stamps the game type as played now in the player model of the services root (nothing without one).
  static void SetLastPlayedTimeStamp(GameType gameType);
};
