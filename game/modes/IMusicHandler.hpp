#pragma once
#include <string>

// The map's and the levels' music.
class IMusicHandler {
 public:
  virtual ~IMusicHandler() = default;
  virtual void PlayMapMusic() = 0;
  virtual void PlayLevelMusic(const std::string& ambianceMusic) = 0;
  virtual void StopAmbianceMusic() = 0;
};
