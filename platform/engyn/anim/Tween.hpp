#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/engyn/core/AnimationCurve.hpp"
#include "platform/engyn/core/AsyncOperation.hpp"
#include "platform/engyn/core/Color.hpp"
#include "platform/engyn/core/Easing.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/core/Vector2.hpp"
#include "platform/engyn/core/Vector3.hpp"

// Value tweens. A tween runs for its duration after its delay, eased by an ease kind or by a
// curve (a set curve wins), for a number of loops (-1: forever) that restart or go back and
// forth. Tweens advance in the engine's animation phase, by scaled time unless set to
// unscaled. Our defaults: ease out-quadratic, scaled time, auto-kill on, playing at once.
//
// A tween handle stays valid as long as it is held; once killed it is inactive for good.
// Killed tweens go back to a pool only when nobody holds them any more. Callbacks may kill,
// complete, restart or create tweens: the frame steps a snapshot and removals take effect
// after it.
namespace Engyn::tween {

enum class LoopType : uint8_t { Restart, Yoyo };
enum class EndReason : uint8_t { Completed, Killed, TargetDestroyed };

// A text or a number.
using TweenId = std::variant<std::monostate, std::string, int64_t>;

class Sequence;
class TweenManager;

class Tween {
 public:
  using Callback = std::function<void()>;
  using OwnerHook = std::function<void(EndReason)>;

  virtual ~Tween();
  Tween(const Tween&) = delete;
  Tween& operator=(const Tween&) = delete;

  // Settings. Negative or NaN delays count as 0; so do NaN loop counts.
  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // The curve maps the fraction of the loop (0 to 1) to the eased fraction; it wins over the
  // ease kind.
  Tween& SetEase(const AnimationCurve& curve);
  // The flash ease: to the end value and back `count` times over the duration (an even count
  // ends on the start value, an odd one on the end value), each flash `decay` (0 to 1) smaller
  // than the one before; 0 keeps them equal.
  Tween& SetFlash(int count, float decay = 0.f);
  // count: 1 plays once, -1 forever; 0 counts as 1.
  Tween& SetLoops(int count, LoopType type = LoopType::Restart);
  Tween& SetUpdate(bool unscaledTime);
  Tween& SetId(std::string id);
  Tween& SetId(int64_t id);
  // The object the tween animates: killed silently once it is destroyed, found by Kill(target).
  Tween& SetTarget(const EngineObject* target);
  // On by default: killed once complete. Off keeps it for Restart / Rewind.
  Tween& SetAutoKill(bool autoKill);
  // Values are rounded to whole numbers.
  Tween& SetSnapping(bool snapping);
  Tween& OnStart(Callback f);
  Tween& OnUpdate(Callback f);
  Tween& OnStepComplete(Callback f);
  Tween& OnComplete(Callback f);
  Tween& OnKill(Callback f);
  // The starter's hook, raised exactly once when the tween ends: completed (the first time),
  // killed, or killed because its target was destroyed. It runs even when the tween's own
  // callbacks are skipped.
  Tween& SetOwnerHook(OwnerHook hook);

  // Control.
  void Kill(bool complete = false);
  // Goes to the end (of the current loop when looping forever) with its callbacks.
  void Complete();
  // From the start again, playing (the delay again unless `includeDelay` is false).
  void Restart(bool includeDelay = true);
  // Back to the start values, paused.
  void Rewind();
  void Pause();
  void Play();

  bool IsActive() const { return _active; }
  bool IsPlaying() const { return _active && _playing && !_complete; }
  bool IsComplete() const { return _complete; }
  // One loop's duration (a sequence's: the span of its content).
  virtual float Duration() const { return _duration; }
  float Delay() const { return _delay; }
  int Loops() const { return _loops; }
  int CompletedLoops() const { return _completedLoops; }
  // Seconds played since the delay, loops included.
  float Elapsed() const { return static_cast<float>(_elapsed); }
  const TweenId& Id() const { return _id; }
  const EngineObject* Target() const { return _targetRaw; }
  bool InSequence() const { return _parent != nullptr; }

  // Done when the tween completes or is killed, so a routine can `co_yield` it.
  std::shared_ptr<AsyncOperation> WaitForCompletion();

 protected:
  Tween();
  // Takes the start values (the first time the tween starts).
  virtual void Begin() {}
  // Shows the state at `position` seconds into a loop (0 to Duration()).
  virtual void Render(float position) = 0;
  // A new loop begins (restart loops).
  virtual void LoopRestarted() {}
  // Settings back to their defaults when a pooled tween is taken again.
  virtual void ResetState();
  // The eased fraction (0 at the start, 1 at the end) at `position` seconds.
  float EasedAt(float position) const;
  bool Snapping() const { return _snapping; }
  void SetDurationValue(float d);
  // Fires a callback of a derived tween; false when the tween was killed by it.
  bool FireCallback(const Callback& f) { return Fire(f); }

 private:
  friend class Sequence;
  friend class TweenManager;
  class Wait;

  // One frame of the tween on its own.
  void Step(float scaledDelta, float unscaledDelta);
  // Inside a sequence: `local` seconds since the child's place, its delay included.
  void GotoFromParent(double local);
  void GotoElapsed(double elapsed);
  void RenderLoop(int loopIndex, double position);
  void StartIfNeeded();
  void MarkComplete();
  void End(EndReason reason);
  void KillQuietly(EndReason reason);
  bool TargetGone() const;
  void DropCallbacks();
  // Fires a callback; false when the tween was killed by it.
  bool Fire(const Callback& f);
  int PoolKind() const { return _poolKind; }

  float _duration = 0.f;
  float _delay = 0.f;
  Ease _ease = Ease::OutQuad;
  AnimationCurve _curve;
  bool _hasCurve = false;
  int _flashCount = 1;
  float _flashDecay = 0.f;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _unscaled = false;
  bool _autoKill = true;
  bool _snapping = false;
  TweenId _id;
  std::weak_ptr<const EngineObject> _target;
  const EngineObject* _targetRaw = nullptr;
  Callback _onStart, _onUpdate, _onStepComplete, _onComplete, _onKill;
  OwnerHook _ownerHook;
  std::shared_ptr<Wait> _wait;

  bool _active = true;
  bool _playing = true;
  bool _began = false;  // start values taken
  bool _startFired = false;
  bool _complete = false;
  bool _ended = false;           // owner hook raised
  bool _pendingRestart = false;  // stopped exactly on a loop's end
  int _firing = 0;               // callbacks running now
  bool _dropPending = false;
  float _delayLeft = 0.f;
  double _elapsed = 0.0;
  int _completedLoops = 0;
  Sequence* _parent = nullptr;
  int _poolKind = -1;
};

using TweenPtr = std::shared_ptr<Tween>;

template <class T>
T LerpValue(const T& a, const T& b, float t);

// A value animated through a getter and a setter, from the value it has when the tween
// starts to `end`.
template <class T>
class Tweener : public Tween {
 public:
  using Getter = std::function<T()>;
  using Setter = std::function<void(const T&)>;
  // A value of an engine object, read and written through plain functions: no closure to
  // allocate, so a pooled tween is taken again without allocating.
  using ObjectGetter = T (*)(EngineObject&);
  using ObjectSetter = void (*)(EngineObject&, const T&);
  Tweener() = default;
  void Setup(Getter getter, Setter setter, const T& end, float duration) {
    _getter = std::move(getter);
    _setter = std::move(setter);
    _end = end;
    SetDurationValue(duration);
  }
  // The object is held weakly: once it is gone nothing is read (the default value) or written.
  void Setup(std::weak_ptr<EngineObject> object, ObjectGetter get, ObjectSetter set, const T& end,
             float duration) {
    _object = std::move(object);
    _objectGet = get;
    _objectSet = set;
    _end = end;
    SetDurationValue(duration);
  }
  const T& StartValue() const { return _start; }
  const T& EndValue() const { return _end; }

 protected:
  void Begin() override { _start = Read(); }
  void Render(float position) override { Apply(LerpValue(_start, _end, EasedAt(position))); }
  void ResetState() override {
    Tween::ResetState();
    _getter = nullptr;
    _setter = nullptr;
    _object.reset();
    _objectGet = nullptr;
    _objectSet = nullptr;
  }
  T Read() {
    if (!_objectGet) return _getter();
    auto o = _object.lock();  // held through the call: a setter may destroy its object
    return o && !o->IsDestroyed() ? _objectGet(*o) : T{};
  }
  void Write(const T& v) {
    if (!_objectSet) return _setter(v);
    auto o = _object.lock();
    if (o && !o->IsDestroyed()) _objectSet(*o, v);
  }
  void Apply(T v);
  Getter _getter;
  Setter _setter;
  T _start{}, _end{};

 private:
  std::weak_ptr<EngineObject> _object;
  ObjectGetter _objectGet = nullptr;
  ObjectSetter _objectSet = nullptr;
};

// A swing about the start value that dies away and ends exactly on it. At fraction u of the
// way (after easing) the offset is strength * (1 - u) * s, with s = sin(2 pi vibrato u): the
// `vibrato` full swings; the half swings away from `strength` are scaled by `elasticity`
// (0: never past the start value the other way, 1: as far as toward it).
class PunchTweener : public Tweener<Vector3> {
 public:
  void SetupPunch(Getter getter, Setter setter, const Vector3& strength, float duration, int vibrato,
                  float elasticity);
  static float Swing(float u, int vibrato, float elasticity);

 protected:
  void Render(float position) override;

 private:
  Vector3 _strength;
  int _vibrato = 10;
  float _elasticity = 1.f;
};

// A bouncing move: evenly from the start to `end` in x and z, and in y along the straight line
// plus `bounces` arcs, each rising `power` above it (easing out going up, in coming down). It
// ends exactly on `end`. The tween's ease (linear by default) shapes the x and z progress.
class JumpTweener : public Tweener<Vector3> {
 public:
  void SetupJump(Getter getter, Setter setter, const Vector3& end, float power, int bounces, float duration);
  // The height above the straight line at fraction u (0 to 1) of the time, for power 1.
  static float Arc(float u, int bounces);

 protected:
  void Render(float position) override;

 private:
  float _power = 0.f;
  int _bounces = 1;
};

enum class ShakeOf : uint8_t { Position, Rotation };

struct ShakeSettings {
  float duration = 1.f;
  Vector3 strength{1.f, 1.f, 1.f};
  int vibrato = 10;         // moves a second
  float randomness = 90.f;  // degrees, 0 to 180
  bool snapping = false;
  bool fadeOut = true;

  ShakeSettings() = default;
  ShakeSettings(float d, float s, int v = 10, float r = 90.f, bool snap = false, bool fade = true)
      : duration(d), strength{s, s, s}, vibrato(v), randomness(r), snapping(snap), fadeOut(fade) {}
  ShakeSettings(float d, const Vector3& s, int v = 10, float r = 90.f, bool snap = false, bool fade = true)
      : duration(d), strength(s), vibrato(v), randomness(r), snapping(snap), fadeOut(fade) {}
};

// A shake about the start value: `vibrato` moves a second, each toward a point in a direction
// turned at most `randomness` degrees from the opposite of the last (drawn from Engyn::Random
// when made), at most `strength` away per axis (fading linearly to 0 with fadeOut), ending
// exactly on the start value. Positions shake in x and y; rotations about z (degrees, from
// strength.z).
class ShakeTweener : public Tweener<Vector3> {
 public:
  void SetupShake(Getter getter, Setter setter, ShakeOf of, const ShakeSettings& settings);
  const std::vector<Vector3>& Offsets() const { return _offsets; }

 protected:
  void Render(float position) override;
  void ResetState() override;

 private:
  std::vector<Vector3> _offsets;
};

enum class PathType : uint8_t { Linear, CatmullRom };

// Moves along a path through points at constant speed, the path sampled `resolution` times
// per segment; optionally turns the mover to face along it (world up as up). A path of fewer
// than two points, or of no length, puts the mover on the last point and completes at once.
class PathTweener : public Tween {
 public:
  using PositionSetter = std::function<void(const Vector3&)>;
  using DirectionSetter = std::function<void(const Vector3&)>;
  using RotationSetter = std::function<void(const Quaternion&)>;
  using WaypointCallback = std::function<void(int)>;
  void Setup(std::vector<Vector3> points, PathType type, int resolution, float duration,
             PositionSetter setPosition, DirectionSetter faceAlong);
  float Duration() const override;
  // The sampled path and its total length.
  const std::vector<Vector3>& Samples() const { return _samples; }
  float Length() const { return _length; }
  // The point `distance` along the path (clamped), and the direction there.
  Vector3 PointAt(float distance, Vector3* direction = nullptr) const;
  // Told the index of each path point reached, in order, once each per pass forward (0 at the
  // start, the last at the end), however long a frame is.
  PathTweener& OnWaypointChange(WaypointCallback callback);
  // Turns the mover (through the rotation setter) so that `forward` points toward the path
  // `fraction` (0 to 1 of its length) ahead, turning about `up` only.
  PathTweener& SetLookAhead(float fraction, const Vector3& forward, const Vector3& up);
  PathTweener& SetRotationSetter(RotationSetter setRotation);
  // An ease over the path's length, applied after the tween's time ease.
  PathTweener& SetPathEase(Ease ease);
  // The distance along the path of each path point.
  const std::vector<float>& PointDistances() const { return _pointDistances; }

 protected:
  void Render(float position) override;
  void LoopRestarted() override;
  void ResetState() override;

 private:
  std::vector<Vector3> _points, _samples;
  std::vector<float> _lengths;  // distance at each sample
  std::vector<float> _pointDistances;
  float _length = 0.f;
  PositionSetter _setPosition;
  DirectionSetter _faceAlong;
  RotationSetter _setRotation;
  WaypointCallback _onWaypoint;
  int _lastWaypoint = -1;
  float _lastReached = 0.f;
  float _lookAhead = 0.f;
  bool _hasLookAhead = false;
  Vector3 _forward{1.f, 0.f, 0.f}, _up{0.f, 0.f, 1.f};
  Ease _pathEase = Ease::Linear;
  bool _hasPathEase = false;
};

// A timeline of tweens and callbacks. Children belong to it: they play by its time, not by
// their own, and go with it.
class Sequence : public Tween {
 public:
  Sequence();
  // At the end of what is there so far.
  Sequence& Append(const TweenPtr& t);
  // At the same time as the last appended or joined tween.
  Sequence& Join(const TweenPtr& t);
  Sequence& Insert(float atSeconds, const TweenPtr& t);
  Sequence& AppendInterval(float seconds);
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Callback f);
  Sequence& InsertCallback(float atSeconds, Callback f);
  float Duration() const override { return _span; }

 protected:
  void Begin() override;
  void Render(float position) override;
  void LoopRestarted() override;
  void ResetState() override;

 private:
  friend class Tween;
  struct Item {
    TweenPtr tween;
    Callback callback;
    float at = 0.f;
    bool fired = false;
  };
  bool Adopt(const TweenPtr& t);
  float Span(const Tween& t) const;
  void KillChildren(EndReason reason);
  std::vector<Item> _items;
  float _span = 0.f;
  float _lastStart = 0.f;
  float _position = 0.f;
};

using SequencePtr = std::shared_ptr<Sequence>;

// Making tweens (pooled).
std::shared_ptr<Tweener<float>> To(std::function<float()> getter, std::function<void(const float&)> setter,
                                   float end, float duration);
std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> getter,
                                     std::function<void(const Vector2&)> setter, const Vector2& end,
                                     float duration);
std::shared_ptr<Tweener<Vector3>> To(std::function<Vector3()> getter,
                                     std::function<void(const Vector3&)> setter, const Vector3& end,
                                     float duration);
std::shared_ptr<Tweener<Color>> To(std::function<Color()> getter, std::function<void(const Color&)> setter,
                                   const Color& end, float duration);
// The same on a value of an engine object held weakly, through plain functions: taking a pooled
// tween this way allocates nothing.
std::shared_ptr<Tweener<float>> To(std::weak_ptr<EngineObject> object, Tweener<float>::ObjectGetter get,
                                   Tweener<float>::ObjectSetter set, float end, float duration);
std::shared_ptr<Tweener<Vector2>> To(std::weak_ptr<EngineObject> object, Tweener<Vector2>::ObjectGetter get,
                                     Tweener<Vector2>::ObjectSetter set, const Vector2& end, float duration);
std::shared_ptr<Tweener<Vector3>> To(std::weak_ptr<EngineObject> object, Tweener<Vector3>::ObjectGetter get,
                                     Tweener<Vector3>::ObjectSetter set, const Vector3& end, float duration);
std::shared_ptr<Tweener<Color>> To(std::weak_ptr<EngineObject> object, Tweener<Color>::ObjectGetter get,
                                   Tweener<Color>::ObjectSetter set, const Color& end, float duration);
std::shared_ptr<PunchTweener> Punch(std::function<Vector3()> getter,
                                    std::function<void(const Vector3&)> setter, const Vector3& strength,
                                    float duration, int vibrato = 10, float elasticity = 1.f);
std::shared_ptr<JumpTweener> Jump(std::function<Vector3()> getter, std::function<void(const Vector3&)> setter,
                                  const Vector3& end, float power, int bounces, float duration);
std::shared_ptr<ShakeTweener> Shake(std::function<Vector3()> getter,
                                    std::function<void(const Vector3&)> setter, ShakeOf of,
                                    const ShakeSettings& settings);
std::shared_ptr<PathTweener> Path(std::vector<Vector3> points, float duration, PathType type,
                                  std::function<void(const Vector3&)> setPosition,
                                  std::function<void(const Vector3&)> faceAlong = nullptr,
                                  int resolution = 10);
SequencePtr MakeSequence();
// Calls `f` after `delay` seconds.
TweenPtr DelayedCall(float delay, std::function<void()> f, bool ignoreTimeScale = false);

// Control by id, by target or for all; each returns how many tweens it reached.
int Kill(const TweenId& id, bool complete = false);
int Kill(const EngineObject* target, bool complete = false);
int KillAll(bool complete = false);
int Complete(const TweenId& id);
int Restart(const TweenId& id);
int Rewind(const TweenId& id);
int Pause(const TweenId& id);
int Play(const TweenId& id);
int Pause(const EngineObject* target);
int Play(const EngineObject* target);
bool IsActive(const TweenId& id);
bool IsPlaying(const TweenId& id);
// Running tweens (sequence children not counted).
int ActiveCount();
// Room for this many tweens without growing.
void SetCapacity(int tweens);

}  // namespace Engyn::tween
