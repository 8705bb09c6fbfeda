#include "platform/engyn/anim/Director.hpp"

#include <cmath>

#include "platform/engyn/anim/AnimationPlayers.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Engyn {

namespace {
constexpr EnumName kWrapNames[] = {{"Hold", 0}, {"Loop", 1}, {"None", 2}};
constexpr EnumName kUpdateNames[] = {{"GameTime", 0}, {"UnscaledGameTime", 1}, {"Manual", 2}};
}  // namespace

std::span<const EnumName> EngynEnumNames(DirectorWrapMode*) {
  return kWrapNames;
}
std::span<const EnumName> EngynEnumNames(DirectorUpdateMode*) {
  return kUpdateNames;
}

double TimelineAsset::Duration() const {
  return duration > 0.0 && std::isfinite(duration) ? duration : 0.0;
}

void Director::SetTime(double t) {
  _time = std::isfinite(t) ? t : 0.0;
}

void Director::Play() {
  _state = PlayState::Playing;
  _started = true;
}

void Director::Play(const Ref<TimelineAsset>& asset) {
  _asset = asset;
  _time = _initialTime;
  Play();
}

void Director::Pause() {
  _state = PlayState::Paused;
}

void Director::Stop() {
  bool raise = _started;
  _state = PlayState::Paused;
  _started = false;
  _time = _initialTime;
  if (raise) _stopped.Raise(*this);
}

bool Director::Wrap() {
  const double d = Duration();
  if (_time < d) return true;
  switch (_wrapMode) {
    case DirectorWrapMode::Hold:
      _time = d;
      return true;
    case DirectorWrapMode::Loop:
      _time = d > 0.0 ? std::fmod(_time, d) : 0.0;
      return true;
    case DirectorWrapMode::None:
      Stop();
      return false;
  }
  return true;
}

void Director::Evaluate() {
  if (_time < 0.0) _time = 0.0;
  if (_state == PlayState::Playing || _updateMode == DirectorUpdateMode::Manual) Wrap();
}

void Director::Advance(float scaledDelta, float unscaledDelta) {
  if (_state != PlayState::Playing || _updateMode == DirectorUpdateMode::Manual) return;
  _time += _updateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDelta : scaledDelta;
  Wrap();
}

void Director::Awake() {
  _time = _initialTime;
  if (_playOnAwake && _asset) Play();
}

void Director::OnEnable() {
  Engine::Current().Module<detail::AnimationPlayers>().Add(*this);
}

void Director::OnDisable() {
  if (Engine* e = Engine::CurrentOrNull()) e->Module<detail::AnimationPlayers>().Remove(*this);
}

// ---- the players ----

namespace detail {

AnimationPlayers::AnimationPlayers(Engine& engine) {
  engine.Hook(FrameHook::Animation) += Action<>::Keyed(this, "animation players", [this] { Step(); });
}

template <class T>
static void AddTo(std::vector<WeakRef<T>>& list, T& item) {
  Ref<T> r{&item};
  for (const auto& w : list)
    if (w.Lock() == r) return;
  list.emplace_back(r);
}
template <class T>
static void RemoveFrom(std::vector<WeakRef<T>>& list, T& item) {
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->Lock().Get() == &item) {
      list.erase(it);
      return;
    }
}

void AnimationPlayers::Add(LegacyAnimation& a) {
  AddTo(_animations, a);
}
void AnimationPlayers::Remove(LegacyAnimation& a) {
  RemoveFrom(_animations, a);
}
void AnimationPlayers::Add(Director& d) {
  AddTo(_directors, d);
}
void AnimationPlayers::Remove(Director& d) {
  RemoveFrom(_directors, d);
}

void AnimationPlayers::Step() {
  const TimeState& time = Engine::Current().GetTime();
  // Snapshots: players may be enabled, disabled or destroyed by what they call.
  std::vector<WeakRef<LegacyAnimation>> animations = _animations;
  for (const auto& w : animations)
    if (Ref<LegacyAnimation> a = w.Lock(); a && a->IsActiveAndEnabled()) a->Advance(time.deltaTime());
  std::vector<WeakRef<Director>> directors = _directors;
  for (const auto& w : directors)
    if (Ref<Director> d = w.Lock(); d && d->IsActiveAndEnabled())
      d->Advance(time.deltaTime(), time.unscaledDeltaTime());
  std::erase_if(_animations, [](const WeakRef<LegacyAnimation>& w) { return !w; });
  std::erase_if(_directors, [](const WeakRef<Director>& w) { return !w; });
}

}  // namespace detail

}  // namespace Engyn
