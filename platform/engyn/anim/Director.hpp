#pragma once
#include <cstdint>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engyn/anim/TimelineAsset.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

namespace Engyn {

// After the end: stop (and go back to the initial time), hold the last time, or go round.
enum class DirectorWrapMode : uint8_t { Hold, Loop, None };
std::span<const EnumName> EngynEnumNames(DirectorWrapMode*);
enum class DirectorUpdateMode : uint8_t { GameTime, UnscaledGameTime, Manual };
std::span<const EnumName> EngynEnumNames(DirectorUpdateMode*);
enum class PlayState : uint8_t { Paused, Playing };

class SceneObject;
class TrackBehaviour;

// An object bound to a track, by the track's name.
struct DirectorBinding {
  std::string track;
  Ref<SceneObject> object;

  template <class V>
  void Fields(V& v) {
    v("track", track);
    v("object", object);
  }
};

// Plays a timeline asset: its time runs in the animation phase by game time (scaled or not),
// or only when set and evaluated by hand. Each played frame, and each Evaluate, applies the
// tracks at the time: activation tracks set their bound object active inside their clips
// (the state before restored on Stop), animation tracks sample their clip on the bound object,
// custom kinds drive their playables. Signals fire only from played time passing them, in
// time order, once each per pass. Muted tracks, and tracks under a muted group, do nothing;
// a bound object that is destroyed is skipped from then on.
class Director : public Behaviour {
  ENGYN_TYPE(Director, (Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("playableAsset", _asset);
    v("playOnAwake", _playOnAwake);
    v("extrapolationMode", _wrapMode);
    v("timeUpdateMode", _updateMode);
    v("initialTime", _initialTime);
    v("bindings", _bindings);
  }
  template <class M>
  static void Methods(M& m) {
    m("Play", &Director::PlayCurrent);
    m("Pause", &Director::Pause);
    m("Stop", &Director::Stop);
  }

  const Ref<TimelineAsset>& PlayableAsset() const { return _asset; }
  void SetPlayableAsset(const Ref<TimelineAsset>& a);
  double Time() const { return _time; }
  void SetTime(double t);
  double Duration() const { return _asset ? _asset->Duration() : 0.0; }
  PlayState State() const { return _state; }
  DirectorWrapMode WrapMode() const { return _wrapMode; }
  void SetWrapMode(DirectorWrapMode m) { _wrapMode = m; }
  DirectorUpdateMode UpdateMode() const { return _updateMode; }
  void SetUpdateMode(DirectorUpdateMode m) { _updateMode = m; }
  bool PlayOnAwake() const { return _playOnAwake; }
  void SetPlayOnAwake(bool v) { _playOnAwake = v; }
  double InitialTime() const { return _initialTime; }

  // Plays from the current time; with an asset given, that asset from its start.
  void Play();
  void Play(const Ref<TimelineAsset>& asset);
  void PlayCurrent() { Play(); }
  void Pause();
  // Back to the initial time, paused; raises Stopped when it was playing or paused mid-way.
  void Stop();
  // Shows the current time (with the wrap mode applied), whatever the update mode; fires no
  // signal.
  void Evaluate();

  // The clips' playables are made again at the next evaluation: code changed a clip's template.
  void RebuildGraph() { _graphDirty = true; }

  // Bindings by track name (the first track of that name).
  void SetBinding(std::string_view track, const Ref<SceneObject>& object);
  void SetBinding(const TimelineTrack& track, const Ref<SceneObject>& object);
  Ref<SceneObject> Binding(std::string_view track) const;
  Ref<SceneObject> Binding(const TimelineTrack& track) const;
  // The binding of the asset's i-th output; none out of range.
  Ref<SceneObject> BindingByOutputIndex(size_t index) const;
  const std::vector<DirectorBinding>& Bindings() const { return _bindings; }
  Event<Director&>& Stopped() { return _stopped; }

  // Engine use: a frame of game time.
  void Advance(float scaledDelta, float unscaledDelta);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct ClipState {
    std::shared_ptr<TrackBehaviour> playable;
    bool inside = false;
  };
  struct TrackState {
    TimelineTrack* track = nullptr;
    std::vector<TimelineTrack*> groups;  // the groups above it
    WeakRef<SceneObject> bound;
    std::vector<ClipState> clips;
    int lastClip = -1;  // the animation clip sampled last
  };
  struct Saved {
    WeakRef<SceneObject> object;
    bool active = false;
  };
  struct PendingSignal {
    double time;
    size_t order;
    const TimelineSignal* signal;
    Ref<SceneObject> bound;
  };
  void BuildGraph();
  void DropGraph();
  // Tracks at `time`; `deltaTime` is the played time of the frame (0 for an evaluation).
  void Apply(double time, float deltaTime);
  void ApplyActivation(TrackState& ts, double time);
  void ApplyAnimation(TrackState& ts, double time);
  void ApplyCustom(TrackState& ts, double time, float deltaTime, bool muted);
  void StopClips();
  void RestoreActivation();
  // Signals in (from, to], or [from, to] with `includeFrom`; false when one of them stopped
  // or destroyed the director.
  bool FireSignals(double from, double to, bool includeFrom);
  void CallSignal(const PendingSignal& s);
  bool Muted(const TrackState& ts) const;
  // Applies the wrap mode at the end; false when that stopped the director.
  bool Wrap();
  Ref<TimelineAsset> _asset;
  bool _playOnAwake = true;
  DirectorWrapMode _wrapMode = DirectorWrapMode::None;
  DirectorUpdateMode _updateMode = DirectorUpdateMode::GameTime;
  double _initialTime = 0.0;
  double _time = 0.0;
  PlayState _state = PlayState::Paused;
  bool _started = false;      // played since the last stop
  bool _includeFrom = false;  // a signal right at the current time still fires
  bool _holdReported = false;
  Event<Director&> _stopped;
  std::vector<DirectorBinding> _bindings;
  std::vector<TrackState> _graph;
  const TimelineAsset* _graphAsset = nullptr;
  bool _graphDirty = true;
  int64_t _frameId = 0;
  std::vector<Saved> _saved;
  std::vector<PendingSignal> _pending;
  std::set<std::string, std::less<>> _reported;  // signal methods already logged
};

}  // namespace Engyn
