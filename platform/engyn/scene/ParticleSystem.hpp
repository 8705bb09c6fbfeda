#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engyn/scene/Renderer.hpp"

namespace Engyn {

// Stand-in for a particle effect: no drawing, only the state that code observes. While it
// plays with emission on it emits `rateOverTime` particles per second of scaled time, each
// living `startLifetime` seconds (at most `maxParticles` at once); a non-looping system stops
// emitting after `duration`. Stopped, it emits no more and its particles die out. With
// `playOnAwake` it plays whenever its object becomes active. It also notes the calls made on it.
// Each particle takes a random value (what a drawing would vary it by) from the system's own
// generator, seeded by its random seed whenever it starts playing: with the automatic seed on,
// starting draws a new seed (from Engyn::Random's state, without moving its sequence); with it
// off, systems given one seed step identically.
class ParticleSystem final : public Renderer {
  ENGYN_TYPE(ParticleSystem, (Renderer))
 public:
  enum class Call : uint8_t { Play, Stop, Clear, EmissionOn, EmissionOff };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("playOnAwake", _playOnAwake);
    v("loop", _loop);
    v("duration", _duration);
    v("startLifetime", _startLifetime);
    v("rateOverTime", _rateOverTime);
    v("maxParticles", _maxParticles);
    v("emissionEnabled", _emissionEnabled);
    v("autoRandomSeed", _autoRandomSeed);
    v("randomSeed", _randomSeed);
  }

  // Starts (from time 0 when it was stopped) or resumes playing.
  void Play();
  // Stops emitting; the particles alive die out unless cleared.
  void Stop();
  // Removes every particle; playing goes on.
  void Clear();

  bool IsPlaying() const { return _playing; }
  // Playing with emission on, within its duration.
  bool IsEmitting() const;
  bool IsStopped() const { return !_playing && _particles.empty(); }
  // Playing, or particles still alive.
  bool IsAlive() const { return _playing || !_particles.empty(); }
  int ParticleCount() const { return static_cast<int>(_particles.size()); }
  // Seconds played since the last start.
  float PlaybackTime() const { return static_cast<float>(_time); }

  bool EmissionEnabled() const { return _emissionEnabled; }
  void SetEmissionEnabled(bool enabled);
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool v) { _playOnAwake = v; }
  bool Loop() const { return _loop; }
  void SetLoop(bool v) { _loop = v; }
  float Duration() const { return _duration; }
  void SetDuration(float v) { _duration = v; }
  float StartLifetime() const { return _startLifetime; }
  void SetStartLifetime(float v) { _startLifetime = v; }
  float RateOverTime() const { return _rateOverTime; }
  void SetRateOverTime(float v) { _rateOverTime = v; }
  int MaxParticles() const { return _maxParticles; }
  void SetMaxParticles(int v) { _maxParticles = v; }
  bool AutoRandomSeed() const { return _autoRandomSeed; }
  void SetAutoRandomSeed(bool v) { _autoRandomSeed = v; }
  // The seed the last start used (or will use, with the automatic seed off).
  uint32_t RandomSeed() const { return _randomSeed; }
  void SetRandomSeed(uint32_t seed) { _randomSeed = seed; }
  // The random value of each live particle, oldest first.
  std::vector<uint32_t> ParticleValues() const;

  // Play, Stop, Clear and emission switches, in the order they were made: the newest 32 to 64.
  static constexpr size_t kCallsKept = 64;
  const std::vector<Call>& Calls() const { return _calls; }
  void ClearCalls() { _calls.clear(); }

  // Moves the effect on by `dt` seconds (the engine does it every frame while active).
  void Simulate(float dt);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Record(Call call);

  bool _playOnAwake = true;
  bool _loop = true;
  float _duration = 5.f;
  float _startLifetime = 5.f;
  float _rateOverTime = 10.f;
  int _maxParticles = 1000;
  bool _emissionEnabled = true;
  bool _autoRandomSeed = true;
  uint32_t _randomSeed = 0;

  struct Particle {
    double death;  // when it dies on the effect's clock
    uint32_t value;
  };
  bool _playing = false;
  uint32_t _generator = 1;
  double _time = 0;
  double _age = 0;                   // of the effect's clock, for particle deaths
  double _toEmit = 0;                // fraction of a particle owed
  std::vector<Particle> _particles;  // oldest first
  std::vector<Call> _calls;
};

}  // namespace Engyn
