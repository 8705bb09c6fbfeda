#pragma once
#include "game/modes/LevelTrackingHandler.hpp"

// Duels tracked under "multiplayer", with the base events.
class MultiplayerLevelTrackingHandler : public LevelTrackingHandler {
 public:
  static constexpr const char* Category = "multiplayer";

  MultiplayerLevelTrackingHandler() : LevelTrackingHandler(Category) {}
};
