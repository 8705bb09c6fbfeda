/*
 * Runs a state machine over animation clips. Build turns the asset's names into indices, the
 * setters change parameter values by those indices, and Advance picks a transition, moves the time
 * on, samples the clip and fires its events. Enter is the common way into a state for enabling,
 * Play, transitions and a new controller. Events can call back into this object, disable it or
 * destroy it, which explains the order of steps and the checks after calls.
 */
#include "platform/engyn/anim/Animator.hpp"

#include <cmath>

#include "platform/engyn/anim/AnimationPlayers.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace {
constexpr EnumName kParameterTypeNames[] = {{"Trigger", 0}, {"Bool", 1}};
// Loops of a clip far shorter than a frame fire their events this many times at most.
constexpr int kMaxLoopsPerFrame = 64;
}  // namespace

std::span<const EnumName> EngynEnumNames(AnimatorParameterType*) {
  return kParameterTypeNames;
}

void Animator::SetController(const Ref<AnimatorStates>& controller) {
  _controller = controller;
  // Forgetting the built asset makes Build start over even when the same controller is set again,
  // which resets parameters to their defaults.
  _built = nullptr;
  Build();
  if (IsActiveAndEnabled()) Enter(FindState(_controller ? _controller->defaultState : std::string_view{}));
}

// Cheap to call often: it returns at once while the controller is the one already built. Otherwise
// it drops the state, time and parameter values, as their indices belong to the former asset.
void Animator::Build() {
  if (_built == _controller.Get()) return;
  _built = _controller.Get();
  _transitions.clear();
  _values.clear();
  _state = -1;
  _time = 0.f;
  if (!_controller) return;
  for (const AnimatorParameter& p : _controller->parameters)
    _values.push_back(p.type == AnimatorParameterType::Bool && p.defaultBool);
  for (const AnimatorTransition& t : _controller->transitions) {
    // The empty name is tested here because FindState would turn it into state 0. In `to` an empty
    // name does mean the first state.
    Transition r{t.from.empty() ? -1 : FindState(t.from),
                 FindState(t.to),
                 {},
                 t.hasExitTime,
                 std::isfinite(t.exitTime) ? t.exitTime : 1.f};
    // An index of -1 in `from` can mean any state or an unknown name, so the name decides which.
    // Without this a misspelt source would fire from everywhere.
    bool ok = r.to >= 0 && (t.from.empty() || r.from >= 0);
    for (const AnimatorCondition& c : t.conditions) {
      int p = -1;
      for (size_t i = 0; i < _controller->parameters.size(); ++i)
        if (_controller->parameters[i].name == c.parameter) p = static_cast<int>(i);
      if (p < 0) ok = false;
      r.conditions.push_back({p, c.value});
    }
    if (!ok) {
      Debug::LogWarning("Animator " + _controller->Name() + ": a transition from \"" + t.from + "\" to \"" +
                            t.to + "\" names a state or parameter it does not have",
                        this);
      // Dropping the whole transition keeps -1 out of the stored conditions, which Holds uses as
      // indices unchecked.
      continue;
    }
    _transitions.push_back(std::move(r));
  }
}

int Animator::FindParameter(std::string_view name, AnimatorParameterType type) const {
  if (!_controller) return -1;
  const auto& ps = _controller->parameters;
  for (size_t i = 0; i < ps.size(); ++i)
    if (ps[i].name == name && ps[i].type == type) return static_cast<int>(i);
  return -1;
}

int Animator::FindState(std::string_view name) const {
  if (!_controller || _controller->states.empty()) return -1;
  const auto& ss = _controller->states;
  // An empty name selects the first state, which serves assets without a default state.
  if (name.empty()) return 0;
  for (size_t i = 0; i < ss.size(); ++i)
    if (ss[i].name == name) return static_cast<int>(i);
  return -1;
}

int Animator::Parameter(std::string_view name, AnimatorParameterType type) {
  // Building first lets parameters be set before the component is ever enabled.
  Build();
  int p = FindParameter(name, type);
  if (p < 0)
    Debug::LogWarning(std::string("Animator: no ") +
                          (type == AnimatorParameterType::Trigger ? "trigger" : "bool") + " named \"" +
                          std::string(name) + "\"",
                      this);
  return p;
}

void Animator::SetTrigger(std::string name) {
  if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) _values[static_cast<size_t>(p)] = 1;
}

void Animator::ResetTrigger(std::string name) {
  if (int p = Parameter(name, AnimatorParameterType::Trigger); p >= 0) _values[static_cast<size_t>(p)] = 0;
}

bool Animator::IsTriggerSet(std::string_view name) const {
  // A const method cannot build, so it looks up values only when they belong to the present
  // controller.
  int p = _built == _controller.Get() ? FindParameter(name, AnimatorParameterType::Trigger) : -1;
  return p >= 0 && _values[static_cast<size_t>(p)];
}

void Animator::SetBool(std::string_view name, bool value) {
  if (int p = Parameter(name, AnimatorParameterType::Bool); p >= 0) _values[static_cast<size_t>(p)] = value;
}

bool Animator::GetBool(std::string_view name) const {
  int p = _built == _controller.Get() ? FindParameter(name, AnimatorParameterType::Bool) : -1;
  if (p < 0) {
    Debug::LogWarning("Animator: no bool named \"" + std::string(name) + "\"", this);
    return false;
  }
  return _values[static_cast<size_t>(p)];
}

void Animator::Play(std::string stateName) {
  Build();
  // Refuses the empty name, which FindState would accept as the first state.
  int s = stateName.empty() ? -1 : FindState(stateName);
  if (s < 0) {
    Debug::LogWarning("Animator: no state named \"" + stateName + "\"", this);
    return;
  }
  Enter(s);
}

float Animator::Length() const {
  if (_state < 0) return 0.f;
  const AnimatorStateDefinition& s = _controller->states[static_cast<size_t>(_state)];
  return s.clip ? s.clip->Length() : 0.f;
}

AnimatorStateInfo Animator::CurrentState() const {
  AnimatorStateInfo info;
  if (_state < 0 || !_controller || _built != _controller.Get()) return info;
  info.name = _controller->states[static_cast<size_t>(_state)].name;
  info.length = Length();
  // Two seconds into a one-second loop gives 2, not 0, since the time is never wrapped.
  info.normalizedTime = info.length > 0.f ? _time / info.length : 1.f;
  return info;
}

// State and time are set and the first pose sampled before any event runs, so an event that calls
// Play has the last word.
void Animator::Enter(int state) {
  _state = state;
  _time = 0.f;
  if (state < 0) return;
  const AnimatorStateDefinition& s = _controller->states[static_cast<size_t>(state)];
  if (!s.clip) return;
  Ref<AnimationClip> clip = s.clip;
  clip->Sample(GetTransform(), 0.f);
  // The span from 0 to 0 with its start included fires just the events at time 0.
  clip->FireEvents(*this, 0.f, 0.f, true);
}

bool Animator::Holds(const Transition& t) const {
  for (const Condition& c : t.conditions) {
    const bool trigger =
        _controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger;
    const bool v = _values[static_cast<size_t>(c.parameter)] != 0;
    // A trigger only has to be set, whatever the condition's value; a bool must equal it.
    if (trigger ? !v : v != c.value) return false;
  }
  if (t.hasExitTime) {
    const float len = Length();
    // A state without a clip length counts as finished, so an exit time of 1 or less passes at
    // once.
    const float normalized = len > 0.f ? _time / len : 1.f;
    if (normalized < t.exitTime) return false;
  }
  return true;
}

// A transition does not use up the frame: the state just entered also advances by dt.
void Animator::Advance(float dt) {
  if (!_controller) return;
  Build();
  if (_state < 0) return;
  // One transition a frame: from any state (never into the state it is in), then from this one.
  for (int pass = 0; pass < 2; ++pass)
    for (const Transition& t : _transitions) {
      if (pass == 0 ? (t.from != -1 || t.to == _state) : t.from != _state) continue;
      if (!Holds(t)) continue;
      for (const Condition& c : t.conditions)
        if (_controller->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
          _values[static_cast<size_t>(c.parameter)] = 0;
      // Entering fires events that may destroy this object, so members are read again only after
      // the check.
      Ref<Animator> self{this};
      Enter(t.to);
      if (!self || !IsActiveAndEnabled()) return;
      // Ends the outer loop too, keeping it to one transition.
      pass = 2;
      break;
    }
  const AnimatorStateDefinition& s = _controller->states[static_cast<size_t>(_state)];
  const float rate = (std::isfinite(s.speed) ? s.speed : 0.f) * (std::isfinite(_speed) ? _speed : 0.f);
  const float prev = _time;
  _time += (std::isfinite(dt) ? dt : 0.f) * rate;
  if (!s.clip) return;
  Ref<AnimationClip> clip = s.clip;
  const float len = clip->Length();
  // Looping comes from the state's flag; the clip's wrapMode is not consulted.
  if (s.loop && len > 0.f) {
    const float from = std::fmod(prev, len), at = std::fmod(_time, len);
    // With length 2, going from 1.5 to 6.5 gives 3 - 0 = 3 wraps: the events of 1.5 to 2, two full
    // passes, then 0 to 0.5.
    const int wraps = static_cast<int>(std::floor(_time / len) - std::floor(prev / len));
    clip->Sample(GetTransform(), at);
    if (wraps <= 0) {
      clip->FireEvents(*this, from, at, false);
      return;
    }
    if (!clip->FireEvents(*this, from, len, false)) return;
    // The cap allows at most 63 full passes; the tail and the head are fired outside it.
    for (int i = 1; i < std::min(wraps, kMaxLoopsPerFrame); ++i)
      if (!clip->FireEvents(*this, 0.f, len, true)) return;
    clip->FireEvents(*this, 0.f, at, true);
    return;
  }
  const float at = std::clamp(_time, 0.f, len);
  clip->Sample(GetTransform(), at);
  // Past the end both bounds equal the length, so end events fire once: with length 1, a step from
  // 0.9 to 1.2 covers 0.9 to 1 and the next step nothing.
  if (std::min(prev, len) < at) clip->FireEvents(*this, std::min(prev, len), at, false);
}

void Animator::OnEnable() {
  // Added before Enter, so that an event which disables the animator finds it there to remove.
  Engine::Current().Module<detail::AnimationPlayers>().Add(*this);
  Build();
  // Enabling again restarts the default state, but parameters and set triggers survive while the
  // controller is unchanged.
  Enter(FindState(_controller ? _controller->defaultState : std::string_view{}));
}

void Animator::OnDisable() {
  // The engine may already be gone when this runs, hence the lookup that can return null.
  if (Engine* e = Engine::CurrentOrNull()) e->Module<detail::AnimationPlayers>().Remove(*this);
}

}  // namespace Engyn
