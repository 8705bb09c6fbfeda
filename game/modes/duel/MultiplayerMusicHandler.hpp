#pragma once
#include "game/modes/IMusicHandler.hpp"

// A duel plays no music of its own, on the map or the board.
class MultiplayerMusicHandler : public IMusicHandler {
 public:
  void PlayMapMusic() override {}
  void PlayLevelMusic(const std::string&) override {}
  void StopAmbianceMusic() override {}
};
