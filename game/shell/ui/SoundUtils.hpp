#pragma once

// The sound switches applied to the audio manager of the loaded scenes (none: nothing to do).
// The playlists are the music; the sound effects are the rest.
class SoundUtils {
 public:
  // The music stays as it was.
  static void TurnSfxOn();
  static void TurnSfxOff();
  static void TurnMusicOn();
  static void TurnMusicOff();
  // Around a video ad.
  static void PauseAudioSources();
  static void UnpauseAudioSources();
};
