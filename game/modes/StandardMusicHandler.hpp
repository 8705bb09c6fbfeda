#pragma once
#include "game/modes/IMusicHandler.hpp"

// The campaign plays no music of its own.
class StandardMusicHandler : public IMusicHandler {
 public:
  void PlayMapMusic() override {}
  void PlayLevelMusic(const std::string&) override {}
  void StopAmbianceMusic() override {}
};
