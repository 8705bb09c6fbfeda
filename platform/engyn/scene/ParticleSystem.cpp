#include "platform/engyn/scene/ParticleSystem.hpp"

#include <algorithm>

#include "platform/engyn/scene/Time.hpp"

namespace Engyn {

void ParticleSystem::Play() {
  _calls.push_back(Call::Play);
  if (!_playing) {
    _time = 0;
    _toEmit = 0;
  }
  _playing = true;
}

void ParticleSystem::Stop() {
  _calls.push_back(Call::Stop);
  _playing = false;
}

void ParticleSystem::Clear() {
  _calls.push_back(Call::Clear);
  _deaths.clear();
}

bool ParticleSystem::IsEmitting() const {
  return _playing && _emissionEnabled && (_loop || _time < _duration);
}

void ParticleSystem::SetEmissionEnabled(bool enabled) {
  _calls.push_back(enabled ? Call::EmissionOn : Call::EmissionOff);
  _emissionEnabled = enabled;
}

void ParticleSystem::Simulate(float dt) {
  if (!(dt > 0)) return;
  _age += dt;
  // The oldest die first: deaths are in emission order and all live the same time.
  auto alive = std::find_if(_deaths.begin(), _deaths.end(), [this](double d) { return d > _age; });
  _deaths.erase(_deaths.begin(), alive);
  if (!_playing) return;
  double from = _time;
  _time += dt;
  if (!_emissionEnabled) return;
  double emitting = _loop ? dt : std::max(0.0, std::min<double>(_time, _duration) - from);
  _toEmit += emitting * std::max(0.f, _rateOverTime);
  while (_toEmit >= 1) {
    _toEmit -= 1;
    if (static_cast<int>(_deaths.size()) < _maxParticles) _deaths.push_back(_age + _startLifetime);
  }
  if (!_loop && _time >= _duration && _deaths.empty()) _playing = false;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (_playOnAwake) Play();
}

void ParticleSystem::Update() {
  Simulate(Time::deltaTime());
}

}  // namespace Engyn
