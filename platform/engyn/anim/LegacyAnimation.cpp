/*
 * Plays animation clips by name, keeping one state per name with its own time, speed and enabled
 * flag. The states are built on first use from the serialized clips; Play rewinds and enables one,
 * and Advance, called each frame by AnimationPlayers, samples the enabled ones and fires the
 * events they passed. Events can call back into this component and change the state list, so
 * Advance walks it by index and rechecks the size after firing.
 */
#include "platform/engyn/anim/LegacyAnimation.hpp"

#include <cmath>

#include "platform/engyn/anim/AnimationPlayers.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

float AnimationState::normalizedTime() const {
  float len = length();
  return len > 0.f ? time / len : 0.f;
}

void LegacyAnimation::BuildStates() {
  if (_built) return;
  // Set before the clips are added, because add calls GetState, which calls back into this method
  // and would otherwise recurse without end.
  _built = true;
  auto add = [this](const Ref<AnimationClip>& c) {
    // The first clip of a name wins, and the default clip is added before the list.
    if (c && !GetState(c->Name())) _states.push_back({c->Name(), c});
  };
  add(_clip);
  for (const auto& c : _clips) add(c);
}

AnimationState* LegacyAnimation::GetState(std::string_view name) {
  BuildStates();
  for (auto& s : _states)
    if (s.name == name) return &s;
  return nullptr;
}

void LegacyAnimation::AddClip(const Ref<AnimationClip>& clip, std::string name) {
  if (!clip) return;
  if (AnimationState* s = GetState(name)) {
    // Only the clip is swapped; time, speed and the enabled flag carry over.
    s->clip = clip;
    return;
  }
  _states.push_back({std::move(name), clip});
}

bool LegacyAnimation::Play(std::string_view name) {
  BuildStates();
  if (name.empty()) {
    if (!_clip) return false;
    name = _clip->Name();
  }
  AnimationState* s = GetState(name);
  if (!s || !s->clip) return false;
  for (auto& o : _states) o.enabled = false;
  s->enabled = true;
  s->time = 0.f;
  s->clip->Sample(GetTransform(), 0.f);
  // Advance leaves out the start of its range, so events at time 0 have to fire here.
  FireEvents(*s->clip, 0.f, 0.f, true);
  return true;
}

bool LegacyAnimation::IsPlaying(std::string_view name) const {
  for (const auto& s : _states)
    if (s.name == name) return s.enabled;
  return false;
}

bool LegacyAnimation::IsPlaying() const {
  for (const auto& s : _states)
    if (s.enabled) return true;
  return false;
}

void LegacyAnimation::Stop(std::string_view name) {
  if (AnimationState* s = GetState(name)) {
    s->enabled = false;
    s->time = 0.f;
  }
}

void LegacyAnimation::Stop() {
  for (auto& s : _states) {
    s.enabled = false;
    s.time = 0.f;
  }
}

void LegacyAnimation::OnEnable() {
  Engine::Current().Module<detail::AnimationPlayers>().Add(*this);
  if (_playAutomatically && _clip) Play(_clip->Name());
}

void LegacyAnimation::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull()) e->Module<detail::AnimationPlayers>().Remove(*this);
}

void LegacyAnimation::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  clip.FireEvents(*this, from, to, includeFrom);
}

void LegacyAnimation::Advance(float dt) {
  for (size_t i = 0; i < _states.size(); ++i) {
    AnimationState& s = _states[i];
    if (!s.enabled || !s.clip) continue;
    // Keeps its own reference to the clip, since an event may replace the one in the state.
    Ref<AnimationClip> clip = s.clip;
    const float len = clip->Length();
    const float prev = s.time;
    float speed = std::isfinite(s.speed) ? s.speed : 0.f;
    s.time += dt * speed;
    if (clip->wrapMode == WrapMode::Loop && len > 0.f) {
      const bool wrapped = s.time >= len;
      const float now = wrapped ? std::fmod(s.time, len) : s.time;
      s.time = now;
      clip->Sample(GetTransform(), now);
      // For a clip of length 2, going from 1.5 to 2.5 fires the events after 1.5 up to 2, then
      // those from 0 to 0.5 with 0 included.
      if (wrapped) {
        FireEvents(*clip, prev, len, false);
        FireEvents(*clip, 0.f, now, true);
      } else {
        FireEvents(*clip, prev, now, false);
      }
      if (i >= _states.size()) return;
      continue;
    }
    // Time is clamped for sampling: at length 1, a step from 0.9 to 1.1 poses the clip at 1.
    bool past = s.time >= len || s.time < 0.f;
    float at = past ? (s.time < 0.f ? 0.f : len) : s.time;
    clip->Sample(GetTransform(), at);
    FireEvents(*clip, prev, at, false);
    if (i >= _states.size()) return;  // an event changed the clips
    if (past && clip->wrapMode != WrapMode::ClampForever) {
      // Indexed again rather than through s, which dangles if an event added a clip and the vector
      // moved.
      _states[i].enabled = false;
      _states[i].time = at;
    }
  }
}

}  // namespace Engyn
