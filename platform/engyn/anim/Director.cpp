/*
 * Moves a timeline's time forward and turns it into calls on bound objects, and steps the
 * registered animation players once per frame. AnimationPlayers::Step calls Advance, which fires
 * the signals between the old and new time, stores the new time, then has Apply pose the tracks
 * there. Both halves read one cached graph, which BuildGraph remakes lazily when the asset or a
 * binding changed. Signals and playables run outside code that may stop, retarget or destroy the
 * director, so control returns through checks on the self reference, the play state and the asset
 * before more state is written.
 */
#include "platform/engyn/anim/Director.hpp"

#include <algorithm>
#include <cmath>

#include "platform/engyn/anim/AnimationPlayers.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/TrackKinds.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace Engyn {

namespace {
// The numbers repeat the order of the enumerators in the header, so reordering an enum without its
// table would pair names with the wrong values.
constexpr EnumName kWrapNames[] = {{"Hold", 0}, {"Loop", 1}, {"None", 2}};
constexpr EnumName kUpdateNames[] = {{"GameTime", 0}, {"UnscaledGameTime", 1}, {"Manual", 2}};
}  // namespace

// The pointer argument is unnamed and unread; its type alone selects the overload.
std::span<const EnumName> EngynEnumNames(DirectorWrapMode*) {
  return kWrapNames;
}
std::span<const EnumName> EngynEnumNames(DirectorUpdateMode*) {
  return kUpdateNames;
}

// Loops passed in one frame beyond this fire their signals no more.
constexpr int kMaxLoopsPerFrame = 64;

void Director::SetPlayableAsset(const Ref<TimelineAsset>& a) {
  // Only a different asset marks the graph dirty. Time and play state stay as they are, and the
  // rebuild waits for the next Apply or FireSignals.
  if (a.Get() != _asset.Get()) _graphDirty = true;
  _asset = a;
}

void Director::SetTime(double t) {
  _time = std::isfinite(t) ? t : 0.0;
  // Played ranges normally leave out their start, so without this a signal exactly at the new time
  // would be missed.
  _includeFrom = true;
}

void Director::Play() {
  // Resuming from a pause must not set this: the signal at the current time already fired as the
  // end of the previous range.
  if (!_started) _includeFrom = true;
  _state = PlayState::Playing;
  _started = true;
}

void Director::Play(const Ref<TimelineAsset>& asset) {
  SetPlayableAsset(asset);
  _time = _initialTime;
  _includeFrom = true;
  _holdReported = false;
  Play();
}

void Director::Pause() {
  _state = PlayState::Paused;
}

void Director::Stop() {
  // Read before the flag is cleared, so stopping a director that was not started raises nothing.
  bool raise = _started;
  _state = PlayState::Paused;
  _started = false;
  _holdReported = false;
  _time = _initialTime;
  StopClips();
  RestoreActivation();
  // Raised last, so a handler sees the director already reset and may call Play again.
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
  // When Wrap stops the director, Stop has already ended the clips and restored the objects.
  // Applying tracks after that would switch them on again, hence the early return.
  if (_state == PlayState::Playing || _updateMode == DirectorUpdateMode::Manual)
    if (!Wrap()) return;
  Apply(_time, 0.f);
}

void Director::Advance(float scaledDelta, float unscaledDelta) {
  if (_state != PlayState::Playing || _updateMode == DirectorUpdateMode::Manual) return;
  double dt = _updateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDelta : scaledDelta;
  // The negated comparison catches NaN as well as negative deltas; such a frame passes no time but
  // still applies the tracks.
  if (!(dt >= 0.0) || !std::isfinite(dt)) dt = 0.0;
  Ref<Director> self{this};
  const double d = Duration();
  const double from = std::max(0.0, _time);
  double to = from + dt;
  // Taken and cleared at once, because the inclusive start serves a single frame.
  const bool includeFrom = _includeFrom;
  _includeFrom = false;
  // With duration 2, time 1.5 and a delta of 5, the target is 6.5 and loops is 3. Signals fire for
  // (1.5, 2], twice for [0, 2], then for [0, 0.5], and the time ends at 0.5.
  if (_wrapMode == DirectorWrapMode::Loop && d > 0.0 && to >= d) {
    const double loops = std::floor(to / d);
    if (!FireSignals(from, d, includeFrom)) return;
    // The cap limits signal passes, not time: 100 loops of a 1 second timeline fire 64 whole
    // middle passes, yet the time still lands where it should. It also keeps the cast to int in
    // range.
    const int whole = static_cast<int>(std::min(loops - 1.0, static_cast<double>(kMaxLoopsPerFrame)));
    for (int i = 0; i < whole; ++i)
      if (!FireSignals(0.0, d, true)) return;
    to -= loops * d;
    if (!FireSignals(0.0, to, true)) return;
    _time = to;
    Apply(_time, static_cast<float>(dt));
    return;
  }
  const bool ended = to >= d;
  if (ended) to = d;
  // On false a signal has paused, stopped, retargeted or destroyed the director, so its fields
  // must not be written from here.
  if (!FireSignals(from, to, includeFrom)) return;
  _time = to;
  if (ended && _wrapMode == DirectorWrapMode::None) {
    Apply(_time, static_cast<float>(dt));
    // Apply may have run code that destroyed or stopped the director, so both are checked before
    // Stop; a second Stop is thus avoided.
    if (self && _state == PlayState::Playing) Stop();
    return;
  }
  Apply(_time, static_cast<float>(dt));
  // A held director stays in Playing and reaches this end again each frame. The flag makes Stopped
  // fire once until Stop or Play with an asset clears it.
  if (ended && self && _state == PlayState::Playing && !_holdReported) {
    _holdReported = true;
    _stopped.Raise(*this);
  }
}

void Director::Awake() {
  // Set even when nothing plays, so a later Play or Evaluate begins at the initial time.
  _time = _initialTime;
  if (_playOnAwake && _asset) Play();
}

void Director::OnEnable() {
  Engine::Current().Module<detail::AnimationPlayers>().Add(*this);
}

void Director::OnDisable() {
  // The engine may already be gone during shutdown, and then there is no list to leave.
  if (Engine* e = Engine::CurrentOrNull()) e->Module<detail::AnimationPlayers>().Remove(*this);
}

void Director::OnDestroy() {
  // The clips must be stopped while the graph still holds their playables, since DropGraph clears
  // it.
  StopClips();
  DropGraph();
}

// ---- bindings ----

void Director::SetBinding(std::string_view track, const Ref<SceneObject>& object) {
  // The graph caches the bound object per track, so a rebinding takes effect through a rebuild.
  // That rebuild stops custom clips in progress, and the next Apply enters them anew.
  _graphDirty = true;
  for (DirectorBinding& b : _bindings)
    if (b.track == track) {
      b.object = object;
      return;
    }
  _bindings.push_back({std::string(track), object});
}

void Director::SetBinding(const TimelineTrack& track, const Ref<SceneObject>& object) {
  SetBinding(track.name, object);
}

Ref<SceneObject> Director::Binding(std::string_view track) const {
  for (const DirectorBinding& b : _bindings)
    if (b.track == track) return b.object;
  return {};
}

Ref<SceneObject> Director::Binding(const TimelineTrack& track) const {
  return Binding(track.name);
}

Ref<SceneObject> Director::BindingByOutputIndex(size_t index) const {
  if (!_asset) return {};
  std::vector<TimelineOutput> outputs = _asset->Outputs();
  return index < outputs.size() ? Binding(*outputs[index].sourceTrack) : Ref<SceneObject>{};
}

// ---- the graph ----

void Director::DropGraph() {
  _graph.clear();
  _graphAsset = nullptr;
  _graphDirty = true;
}

void Director::BuildGraph() {
  if (!_graphDirty && _graphAsset == _asset.Get()) return;
  // Clips that are inside get their OnClipStop before the old states, and the flags recording it,
  // are thrown away.
  StopClips();
  _graph.clear();
  _graphAsset = _asset.Get();
  _graphDirty = false;
  _frameId = 0;
  if (!_asset) return;
  for (TimelineTrack* t : _asset->OutputTracks()) {
    TrackState ts;
    ts.track = t;
    // The limit of 64 ends the walk even if the parents form a cycle.
    for (TimelineTrack* g = _asset->Parent(*t); g && ts.groups.size() < 64; g = _asset->Parent(*g))
      ts.groups.push_back(g);
    ts.bound = Binding(*t);
    if (const TrackKinds::Factory* make = TrackKinds::Find(t->kind)) {
      for (const TimelineClip& c : t->clips) {
        ClipState cs;
        if (c.asset) {
          try {
            cs.playable = (*make)(c.asset.Get(), ts.bound.Lock());
          } catch (const std::exception& e) {
            Debug::LogException(e);
          }
        }
        // Pushed even when the factory threw or the clip has no asset, because ApplyCustom pairs
        // states with the track's clips by index. An empty playable is skipped there.
        ts.clips.push_back(std::move(cs));
      }
    }
    _graph.push_back(std::move(ts));
  }
}

bool Director::Muted(const TrackState& ts) const {
  if (ts.track->muted) return true;
  for (const TimelineTrack* g : ts.groups)
    if (g->muted) return true;
  return false;
}

void Director::Apply(double time, float deltaTime) {
  BuildGraph();
  Ref<Director> self{this};
  for (size_t i = 0; i < _graph.size(); ++i) {
    TrackState& ts = _graph[i];
    const bool muted = Muted(ts);
    const std::string& kind = ts.track->kind;
    if (kind == TrackKind::Activation) {
      if (!muted) ApplyActivation(ts, time);
    } else if (kind == TrackKind::Animation) {
      if (!muted) ApplyAnimation(ts, time);
    } else if (!ts.clips.empty()) {
      ApplyCustom(ts, time, deltaTime, muted);
    }
    // Any of the calls above can destroy this director or change its graph, so nothing more is
    // read from it until this has been checked.
    if (!self || _graphAsset != _asset.Get() || i >= _graph.size()) return;  // changed under us
  }
  // Counts completed passes since the last rebuild; a pass cut short above does not count.
  ++_frameId;
}

void Director::ApplyActivation(TrackState& ts, double time) {
  Ref<SceneObject> bound = ts.bound.Lock();
  if (!bound) return;
  bool active = false;
  for (const TimelineClip& c : ts.track->clips)
    if (time >= c.Start() && time < c.End()) active = true;
  SceneObject& o = *bound;
  if (o.ActiveSelf() == active) return;
  // Only the first change to an object is recorded. Saving again at a later clip would replace the
  // scene's own state with one the timeline had set.
  bool known = false;
  for (const Saved& s : _saved)
    if (s.object.Lock().Get() == &o) known = true;
  if (!known) _saved.push_back({WeakRef<SceneObject>(bound), o.ActiveSelf()});
  o.SetActive(active);
}

void Director::ApplyAnimation(TrackState& ts, double time) {
  Ref<SceneObject> bound = ts.bound.Lock();
  if (!bound) return;
  const std::vector<TimelineClip>& clips = ts.track->clips;
  int inside = -1;
  for (size_t i = 0; i < clips.size(); ++i)
    if (time >= clips[i].Start() && time <= clips[i].End()) inside = static_cast<int>(i);
  int sample = inside;
  double local = inside >= 0 ? time - clips[static_cast<size_t>(inside)].Start() : 0.0;
  if (inside < 0 && ts.lastClip >= 0 && static_cast<size_t>(ts.lastClip) < clips.size()) {
    // Just left a clip: it ends on its last values.
    sample = ts.lastClip;
    local = clips[static_cast<size_t>(sample)].Duration();
  }
  // Becomes -1 outside the clips, so the closing sample is taken once and the object is then left
  // alone. For a clip from 1 to 2, stepping from 1.9 to 2.1 samples it at its full length of 1.
  ts.lastClip = inside;
  if (sample < 0) return;
  const auto* clip = dynamic_cast<const AnimationClip*>(clips[static_cast<size_t>(sample)].asset.Get());
  if (clip) clip->Sample(bound->GetTransform(), static_cast<float>(local));
}

void Director::ApplyCustom(TrackState& ts, double time, float deltaTime, bool muted) {
  const std::vector<TimelineClip>& clips = ts.track->clips;
  for (size_t i = 0; i < ts.clips.size() && i < clips.size(); ++i) {
    ClipState& cs = ts.clips[i];
    if (!cs.playable) continue;
    std::shared_ptr<TrackBehaviour> p = cs.playable;
    const TimelineClip& c = clips[i];
    // Muting counts as being outside, so a track muted in mid-clip still gets its OnClipStop.
    const bool in = !muted && time >= c.Start() && time <= c.End();
    try {
      if (in && !cs.inside) {
        // Set before the call, so a playable that throws in OnClipPlay is not started again each
        // frame.
        cs.inside = true;
        p->OnClipPlay(_frameId, deltaTime);
      }
      if (in) {
        // A bound object destroyed since is none from then on.
        p->ProcessFrame(ts.bound.Lock(), time - c.Start(), c.Duration());
      } else if (cs.inside) {
        cs.inside = false;
        p->OnClipStop();
      }
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

void Director::StopClips() {
  for (TrackState& ts : _graph)
    for (ClipState& cs : ts.clips)
      if (cs.inside && cs.playable) {
        cs.inside = false;
        try {
          cs.playable->OnClipStop();
        } catch (const std::exception& e) {
          Debug::LogException(e);
        }
      }
}

void Director::RestoreActivation() {
  // Moved out first, so anything recorded while the objects are being switched goes into a fresh
  // list.
  std::vector<Saved> saved = std::move(_saved);
  _saved.clear();
  for (const Saved& s : saved)
    if (Ref<SceneObject> o = s.object.Lock(); o && o->ActiveSelf() != s.active) o->SetActive(s.active);
  // Forgets the last sampled clip, or the next play could begin by sampling its end.
  for (TrackState& ts : _graph) ts.lastClip = -1;
}

// ---- signals ----

bool Director::FireSignals(double from, double to, bool includeFrom) {
  // The graph must match the current asset before its tracks are searched for signals.
  BuildGraph();
  _pending.clear();
  size_t order = 0;
  for (const TrackState& ts : _graph) {
    if (ts.track->kind != TrackKind::Signal || Muted(ts)) continue;
    for (const TimelineSignal& s : ts.track->signals) {
      // Times below zero, and NaN, count as 0, so such signals fire at the start of a pass.
      const double t = s.time > 0.0 ? s.time : 0.0;
      if ((includeFrom ? t >= from : t > from) && t <= to)
        _pending.push_back({t, order++, &s, ts.bound.Lock()});
    }
  }
  if (_pending.empty()) return true;
  // The stable sort keeps signals of equal time in track order.
  std::stable_sort(_pending.begin(), _pending.end(),
                   [](const PendingSignal& a, const PendingSignal& b) { return a.time < b.time; });
  // The list may be rebuilt by a call (a signal playing another asset): fire from a copy.
  std::vector<PendingSignal> pending = std::move(_pending);
  _pending.clear();
  Ref<Director> self{this};
  const TimelineAsset* asset = _graphAsset;
  for (const PendingSignal& s : pending) {
    CallSignal(s);
    // A handler may have ended this run, in which case the remaining signals belong to a timeline
    // no longer playing and are dropped.
    if (!self || _state != PlayState::Playing || _asset.Get() != asset) return false;
  }
  return true;
}

void Director::CallSignal(const PendingSignal& s) {
  const std::string& method = s.signal->method;
  // Split at the last dot, so a type name may contain dots itself: "A.B.Run" gives type "A.B" and
  // method "Run".
  const size_t dot = method.rfind('.');
  const TypeInfo* type = dot == std::string::npos ? nullptr : TypeRegistry::Find(method.substr(0, dot));
  const MethodInfo* m = type ? FindMethod(*type, std::string_view(method).substr(dot + 1)) : nullptr;
  if (!m) {
    // The set remembers the name, so a looping timeline logs it once per director rather than on
    // each pass.
    if (_reported.insert(method).second)
      Debug::LogError("Timeline signal \"" + method + "\" is not a listed method; it is skipped", this);
    return;
  }
  // The director's object first, then the track's bound object; a receiver gone is skipped.
  Component* receiver = nullptr;
  auto find = [&](SceneObject& o) {
    for (const Ref<Component>& c : o.GetComponents<Component>())
      if (c && type->IsInstance(c.Get())) return c.Get();
    return static_cast<Component*>(nullptr);
  };
  receiver = find(GetSceneObject());
  if (!receiver && s.bound) receiver = find(*s.bound);
  if (!receiver) return;
  InvokeMethod(*receiver, method);
}

// ---- the players ----

namespace detail {

AnimationPlayers::AnimationPlayers(Engine& engine) {
  // This hook is what drives the players; Step runs whenever the engine raises its animation
  // phase.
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

void AnimationPlayers::Add(Animator& a) {
  AddTo(_animators, a);
}
void AnimationPlayers::Remove(Animator& a) {
  RemoveFrom(_animators, a);
}

void AnimationPlayers::Step() {
  const TimeState& time = Engine::Current().GetTime();
  // Snapshots: players may be enabled, disabled or destroyed by what they call.
  std::vector<WeakRef<LegacyAnimation>> animations = _animations;
  for (const auto& w : animations)
    if (Ref<LegacyAnimation> a = w.Lock(); a && a->IsActiveAndEnabled()) a->Advance(time.deltaTime());
  std::vector<WeakRef<Animator>> animators = _animators;
  for (const auto& w : animators)
    if (Ref<Animator> a = w.Lock(); a && a->IsActiveAndEnabled()) a->Advance(time.deltaTime());
  // Taken after the other players have run, so a director enabled by one of their events still
  // advances this frame. Running last also lets a director's animation track overwrite what a
  // LegacyAnimation sampled on the same object.
  std::vector<WeakRef<Director>> directors = _directors;
  for (const auto& w : directors)
    if (Ref<Director> d = w.Lock(); d && d->IsActiveAndEnabled())
      d->Advance(time.deltaTime(), time.unscaledDeltaTime());
  std::erase_if(_animations, [](const WeakRef<LegacyAnimation>& w) { return !w; });
  std::erase_if(_directors, [](const WeakRef<Director>& w) { return !w; });
  std::erase_if(_animators, [](const WeakRef<Animator>& w) { return !w; });
}

}  // namespace detail

}  // namespace Engyn
