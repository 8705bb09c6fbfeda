#pragma once
#include <string>

namespace Engyn {

class AudioClip;

// Where sound is heard: the audio backend hands each call to it besides recording it. A voice is
// (owner, name): the audio manager or source that played it and the sound's name; a call for a
// voice reaches every copy of it that still plays. Called on the engine's thread only.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  // `clip` may be none or unreadable: nothing plays and the output says so once per name.
  // `volume` is the voice's level (0..1) whether or not it starts muted.
  virtual void Play(const void* owner, const std::string& name, const AudioClip* clip, float volume,
                    bool loop, bool music, bool muted) = 0;
  virtual void Stop(const void* owner, const std::string& name) = 0;
  virtual void Pause(const void* owner, const std::string& name) = 0;
  virtual void Resume(const void* owner, const std::string& name) = 0;
  virtual void SetMuted(const void* owner, const std::string& name, bool muted) = 0;
  // The owner's switches: off, every effect (or music track) of the owner is silent, also one
  // whose end the owner no longer waits for.
  virtual void SetSwitches(const void* owner, bool effectsOn, bool musicOn) = 0;
};

}  // namespace Engyn
