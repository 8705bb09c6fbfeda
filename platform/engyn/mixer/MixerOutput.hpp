#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/engyn/audio/AudioOutput.hpp"

struct Mix_Chunk;

namespace Engyn {

// The engine's sound through SDL2_mixer. Effects take the effect channels (when all are busy the
// oldest gives way); music takes two channels of its own, so a loop repeats sample for sample and
// a new track fades in while the old one fades out. Clips are loaded once and kept. Every call is
// made on the engine's thread; the mixer's thread reads only SDL2_mixer's own state, under its lock
// (no callback of ours runs there).
class MixerOutput : public AudioOutput {
 public:
  struct Options {
    int frequency = 44100;
    int chunkFrames = 512;  // the device buffer, in frames
    int effectChannels = 16;
    int fadeMs = 600;  // between music tracks
    // SDL's audio driver when SDL_AUDIODRIVER names none (empty: SDL's own choice).
    std::string driver;
  };
  // None, with `error` set, when sound cannot start (no device, no library).
  static std::unique_ptr<MixerOutput> Open(const Options& options, std::string& error);
  ~MixerOutput() override;
  MixerOutput(const MixerOutput&) = delete;
  MixerOutput& operator=(const MixerOutput&) = delete;

  void Play(const void* owner, const std::string& name, const AudioClip* clip, float volume, bool loop,
            bool music, bool muted) override;
  void Stop(const void* owner, const std::string& name) override;
  void Pause(const void* owner, const std::string& name) override;
  void Resume(const void* owner, const std::string& name) override;
  void SetMuted(const void* owner, const std::string& name, bool muted) override;
  void SetSwitches(const void* owner, bool effectsOn, bool musicOn) override;

  // The names of the voices on the effect channels that still play, oldest first.
  std::vector<std::string> PlayingEffects() const;
  // The name of the music track that plays (none: "").
  std::string PlayingMusic() const;
  // The device's format as opened.
  int Frequency() const { return _frequency; }
  int DeviceChannels() const { return _deviceChannels; }
  std::string Driver() const;

 private:
  struct Channel {
    const void* owner = nullptr;
    std::string name;
    float volume = 1.f;
    bool muted = false;
    bool paused = false;
    uint64_t started = 0;     // the order it was played in; 0: never
    bool heldSilent = false;  // music started muted: its level is 0 until it is heard
  };
  explicit MixerOutput(const Options& options) : _options(options) {}
  // The clip's samples from its resource file, loaded on first use; none (said once) when
  // missing or damaged.
  Mix_Chunk* Chunk(const std::string& name, const AudioClip* clip);
  // On a driver nobody hears: silence as long as the file's samples converted to the device's
  // format, without converting them; none when the file is no WAV SDL reads.
  Mix_Chunk* SilentChunk(const std::string& file) const;
  // Whether the channel's voice is muted, by itself or by its owner's switch.
  bool Silenced(int channel) const;
  void Apply(int channel);
  template <class F>
  void ForVoice(const void* owner, const std::string& name, F&& f);

  Options _options;
  int _frequency = 0;
  int _deviceChannels = 0;
  int _deviceSampleBytes = 2;
  bool _unheard = false;           // SDL's "dummy" driver: what is mixed goes nowhere
  std::vector<Channel> _channels;  // the music's two first, then the effects'
  int _music = -1;                 // the music channel of the newest track
  uint64_t _plays = 0;
  std::unordered_map<std::string, Mix_Chunk*> _chunks;  // by resource path
  std::unordered_set<std::string> _reported;            // names already said to be missing
  struct Switches {
    bool effectsOn = true, musicOn = true;
  };
  std::unordered_map<const void*, Switches> _switches;  // by owner; none: both on
};

}  // namespace Engyn
