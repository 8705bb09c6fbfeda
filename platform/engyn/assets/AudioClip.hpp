#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// A sound's facts: its name, length, rate and channels. The samples are not kept here: the
// window's mixer reads them from the clip's resource file.
class AudioClip : public EngineObject {
  ENGYN_TYPE(AudioClip, (EngineObject))
 public:
  AudioClip() = default;
  static Ref<AudioClip> Create(std::string name, float lengthSeconds, int frequency = 44100,
                               int channels = 2);
  // Reads a RIFF/WAVE header; none with `error` set when it does not read.
  static Ref<AudioClip> FromWav(std::span<const uint8_t> bytes, std::string name, std::string& error);
  // The same from the first bytes of a file of `total` bytes (its samples need not be read): as
  // FromWav over the whole file, or none with `*more` set when the header lies past the bytes given.
  static Ref<AudioClip> FromWavHeader(std::span<const uint8_t> head, uint64_t total, std::string name,
                                      std::string& error, bool* more);

  float Length() const { return _length; }
  int Frequency() const { return _frequency; }
  int Channels() const { return _channels; }
  int64_t Samples() const { return _samples; }

 private:
  float _length = 0.f;
  int _frequency = 0;
  int _channels = 0;
  int64_t _samples = 0;
};

}  // namespace Engyn
