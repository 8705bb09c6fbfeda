#pragma once
#include <string>
#include <vector>

namespace Engyn {

class Engine;

// Where sound would go. Null for now: it records every call, for tests to read.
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
    _calls.push_back({std::move(op), std::move(clip), volume, loop});
  }
  const std::vector<Call>& Calls() const { return _calls; }
  void Clear() { _calls.clear(); }

 private:
  std::vector<Call> _calls;
};

// The running engine's backend.
AudioBackend& CurrentAudioBackend();

}  // namespace Engyn
