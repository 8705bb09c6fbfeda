#include "platform/engyn/scene/ParticleSystem.hpp"

#include <algorithm>

#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

namespace {
// xorshift32; a zero state would stay zero.
uint32_t Next(uint32_t& s) {
  s ^= s << 13;
  s ^= s >> 17;
  s ^= s << 5;
  return s;
}

// A new automatic seed: from Engyn::Random's state, mixed with a count of seeds drawn, so that
// starting effects never moves the sequence the game draws its orders from.
uint32_t DrawSeed() {
  static uint64_t drawn = 0;
  const Random::State r = Random::GetState();
  uint64_t z = (static_cast<uint64_t>(r.s0) << 32 | r.s1) ^ (static_cast<uint64_t>(r.s2) << 32 | r.s3) ^
               (++drawn * 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>(z ^ (z >> 31));
}
}  // namespace

void ParticleSystem::Record(Call call) {
  // Room made once; an effect played for ever keeps its newest calls without growing.
  if (_calls.capacity() < kCallsKept) _calls.reserve(kCallsKept);
  if (_calls.size() == kCallsKept) _calls.erase(_calls.begin(), _calls.begin() + kCallsKept / 2);
  _calls.push_back(call);
}

void ParticleSystem::Play() {
  Record(Call::Play);
  if (!_playing) {
    _time = 0;
    _toEmit = 0;
    if (_autoRandomSeed) _randomSeed = DrawSeed();
    _generator = _randomSeed != 0 ? _randomSeed : 0x9E3779B9u;
  }
  _playing = true;
}

std::vector<uint32_t> ParticleSystem::ParticleValues() const {
  std::vector<uint32_t> out;
  out.reserve(_particles.size());
  for (const Particle& p : _particles) out.push_back(p.value);
  return out;
}

void ParticleSystem::Stop() {
  Record(Call::Stop);
  _playing = false;
}

void ParticleSystem::Clear() {
  Record(Call::Clear);
  _particles.clear();
}

bool ParticleSystem::IsEmitting() const {
  return _playing && _emissionEnabled && (_loop || _time < _duration);
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
  Record(enabled ? Call::EmissionOn : Call::EmissionOff);
  _emissionEnabled = enabled;
}

void ParticleSystem::Simulate(float dt) {
  if (!(dt > 0)) return;
  _age += dt;
  // The oldest die first: deaths are in emission order and all live the same time.
  auto alive = std::find_if(_particles.begin(), _particles.end(),
                            [this](const Particle& p) { return p.death > _age; });
  _particles.erase(_particles.begin(), alive);
  if (!_playing) return;
  double from = _time;
  _time += dt;
  if (!_emissionEnabled) return;
  double emitting = _loop ? dt : std::max(0.0, std::min<double>(_time, _duration) - from);
  _toEmit += emitting * std::max(0.f, _rateOverTime);
  while (_toEmit >= 1) {
    _toEmit -= 1;
    if (static_cast<int>(_particles.size()) < _maxParticles)
      _particles.push_back({_age + _startLifetime, Next(_generator)});
  }
  if (!_loop && _time >= _duration && _particles.empty()) _playing = false;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (_playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

}  // namespace Engyn
