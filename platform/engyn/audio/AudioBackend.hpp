#pragma once
#include <string>
#include <vector>

#include "platform/engyn/audio/AudioOutput.hpp"

namespace Engyn {

class Engine;

// Where sound goes: every call is recorded, for tests to read, and handed to the output when one
// is attached (the window's mixer); headless runs have none. The game's own run records nothing
// (`SetRecording(false)`): its log would grow for the whole run, a name copied at every sound.
class AudioBackend {
 public:
  struct Call {
    std::string op;    // "play", "stop", "pause", "resume", "mute", "unmute"
    std::string clip;  // the clip's name
    float volume = 1.f;
    bool loop = false;
    bool operator==(const Call&) const = default;
  };
  explicit AudioBackend(Engine&) {}
  void Record(std::string op, std::string clip, float volume = 1.f, bool loop = false) {
    if (_recording) _calls.push_back({std::move(op), std::move(clip), volume, loop});
  }
  void SetRecording(bool on) { _recording = on; }
  bool Recording() const { return _recording; }
  const std::vector<Call>& Calls() const { return _calls; }
  void Clear() { _calls.clear(); }

  // The output is the caller's; detach it (none) before it goes.
  void SetOutput(AudioOutput* output) { _output = output; }
  AudioOutput* Output() const { return _output; }

  // Recorded as "play" at 0 when muted, at `volume` otherwise.
  void Play(const void* owner, const std::string& name, const AudioClip* clip, float volume, bool loop,
            bool music, bool muted) {
    if (_output) _output->Play(owner, name, clip, volume, loop, music, muted);
    if (_recording) Record("play", name, muted ? 0.f : volume, loop);
  }
  void Stop(const void* owner, const std::string& name) {
    if (_output) _output->Stop(owner, name);
    if (_recording) Record("stop", name);
  }
  void Pause(const void* owner, const std::string& name) {
    if (_output) _output->Pause(owner, name);
    if (_recording) Record("pause", name);
  }
  void Resume(const void* owner, const std::string& name) {
    if (_output) _output->Resume(owner, name);
    if (_recording) Record("resume", name);
  }
  void SetMuted(const void* owner, const std::string& name, bool muted) {
    if (_output) _output->SetMuted(owner, name, muted);
    if (_recording) Record(muted ? "mute" : "unmute", name);
  }
  // Not recorded: the voices' own mute calls say it.
  void SetSwitches(const void* owner, bool effectsOn, bool musicOn) {
    if (_output) _output->SetSwitches(owner, effectsOn, musicOn);
  }

 private:
  std::vector<Call> _calls;
  bool _recording = true;
  AudioOutput* _output = nullptr;
};

// The running engine's backend.
AudioBackend& CurrentAudioBackend();

}  // namespace Engyn
