#pragma once
#include <string_view>

// The game's interface sounds, through the audio manager of the loaded scenes (none: silent).
class SoundPlayer {
 public:
  static void Play(std::string_view sound);
};
