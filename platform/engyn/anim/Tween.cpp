/*
 * Moves values over time. The factory functions at the end take a tween from a per-engine manager,
 * set it up and return a shared pointer; the manager then steps it from the engine's animation
 * hook. A step uses up the delay, starts the tween and enters GotoElapsed, which turns elapsed
 * time into loops, Render calls and callbacks. A tween added to a sequence is driven by that
 * parent instead of the manager. Callbacks may kill the tween they belong to, so the stepping code
 * checks that it is still active after them. Ended tweens are reused once nobody outside holds
 * them.
 */
#include "platform/engyn/anim/Tween.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Mathf.hpp"
#include "platform/engyn/core/Random.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Engyn::tween {

namespace {
// Indexes the manager's pools. KindCount sizes that array and has to stay last.
enum Kind : int {
  KFloat,
  KVector2,
  KVector3,
  KColor,
  KPunch,
  KPath,
  KSequence,
  KDelayed,
  KJump,
  KShake,
  KindCount
};

// Applied before std::max or std::clamp on caller input, because std::clamp hands a NaN straight
// through. Infinities are left alone.
float Sane(float v) {
  return std::isnan(v) ? 0.f : v;
}

// Draws nothing: the wait is its duration, and the call itself is its OnComplete.
class DelayedCallTween final : public Tween {
 public:
  DelayedCallTween() = default;
  void SetupDelay(float d) { SetDurationValue(d); }

 protected:
  void Render(float) override {}
};
}  // namespace

// The running tweens of one engine.
class TweenManager {
 public:
  explicit TweenManager(Engine& engine) {
    engine.Hook(FrameHook::Animation) += Action<>::Keyed(this, "tweens", [this] { Step(); });
  }
  ~TweenManager() {
    // Break cycles of callbacks holding their own tweens.
    for (auto& t : _active) t->DropCallbacks();
    // Tweens in _free need no such pass: they were reset, callbacks included, before they went in.
    for (auto& t : _held) t->DropCallbacks();
  }

  // Hands out a pooled tween or a new one, already listed in _active, so it begins to run without
  // a further call. A kind must go with one T throughout, since the pool casts back without
  // checking.
  template <class T>
  std::shared_ptr<T> Take(int kind) {
    auto& free = _free[kind];
    // Only tweens nobody holds any more are taken again.
    for (size_t i = free.size(); i-- > 0;) {
      if (free[i].use_count() == 1) {
        std::shared_ptr<T> t = std::static_pointer_cast<T>(free[i]);
        // The last entry fills the gap, as the order inside a pool does not matter.
        free[i] = std::move(free.back());
        free.pop_back();
        static_cast<Tween&>(*t).ResetState();
        t->_poolKind = kind;
        _active.push_back(t);
        return t;
      }
    }
    auto t = std::make_shared<T>();
    t->_poolKind = kind;
    _active.push_back(t);
    return t;
  }

  // Walks raw pointers copied beforehand, because callbacks may add tweens and make _active
  // reallocate. The pointers stay good since nothing leaves _active until Compact, which ForEach
  // also puts off while _stepping is set. A tween made during this walk gets its first step on the
  // next one.
  void Step() {
    const TimeState& time = Engine::Current().GetTime();
    float scaled = time.deltaTime(), unscaled = time.unscaledDeltaTime();
    _stepping = true;
    _snapshot.clear();
    for (const auto& t : _active) _snapshot.push_back(t.get());
    for (Tween* t : _snapshot)
      if (t->_active && !t->_parent) t->Step(scaled, unscaled);
    _stepping = false;
    _snapshot.clear();
    Compact();
  }

  // Closes the gaps in _active in place, keeping the order of what stays. Must not run during
  // Step, whose snapshot counts on these references.
  void Compact() {
    size_t keep = 0;
    for (size_t i = 0; i < _active.size(); ++i) {
      TweenPtr& t = _active[i];
      if (t->_active && !t->_parent) {
        if (keep != i) _active[keep] = std::move(t);
        ++keep;
      } else {
        // Only ended tweens without a parent go back towards a pool. For a sequence's child the
        // manager just lets go of its reference, and the sequence's item keeps it alive.
        if (!t->_active && !t->_parent && t->_poolKind >= 0) _held.push_back(std::move(t));
        t.reset();
      }
    }
    _active.resize(keep);
    // An ended tween waits until nobody else holds it, then lets go of its closures and of what
    // they hold (a destroyed object's own callbacks would keep it alive) and is free for reuse.
    size_t held = 0;
    for (size_t i = 0; i < _held.size(); ++i) {
      TweenPtr& t = _held[i];
      // One reference means the one in _held. A tween a caller keeps for long is looked at again
      // on each Compact and keeps its place here.
      if (t.use_count() == 1) {
        t->ResetState();
        _free[t->_poolKind].push_back(std::move(t));
      } else {
        if (held != i) _held[held] = std::move(t);
        ++held;
      }
    }
    _held.resize(held);
  }

  // Returns how many tweens f answered true for. Children of sequences are passed over, so the
  // calls by id or target reach a sequence but not the tweens inside it.
  template <class F>
  int ForEach(F&& f) {
    // A snapshot: what f does (kills, new tweens) does not change the walk. The outermost walk
    // keeps its room (a scroll stopped by hand kills by target); one inside it takes its own.
    std::vector<Tween*> nested;
    std::vector<Tween*>& list = _walking ? nested : _walk;
    list.clear();
    for (const auto& t : _active)
      if (t->_active && !t->_parent) list.push_back(t.get());
    ++_walking;
    int n = 0;
    // Looks at _active again, as f may have ended a later tween of the list while handling an
    // earlier one.
    for (Tween* t : list)
      if (t->_active && f(*t)) ++n;
    --_walking;
    list.clear();
    if (!_stepping) Compact();
    return n;
  }

  int Count() const {
    int n = 0;
    for (const auto& t : _active) n += t->_active && !t->_parent;
    return n;
  }

  void Reserve(size_t n) {
    _active.reserve(n);
    _snapshot.reserve(n);
    _walk.reserve(n);
  }

 private:
  std::vector<TweenPtr> _active;
  std::vector<Tween*> _snapshot;
  std::vector<Tween*> _walk;  // the outermost ForEach's snapshot
  int _walking = 0;
  std::vector<TweenPtr> _free[KindCount];
  // Ended tweens still held outside the manager.
  std::vector<TweenPtr> _held;
  bool _stepping = false;
};

namespace {
// Goes by the current engine, so the free functions below act on that engine's tweens alone.
TweenManager& Manager() {
  return Engine::Current().Module<TweenManager>();
}
}  // namespace

// Finish can be called more than once on the same wait: by End, and by later WaitForCompletion
// calls on a finished tween.
class Tween::Wait final : public AsyncOperation {
 public:
  void Finish() { Complete(); }
};

// ---- Tween ----

Tween::Tween() = default;
Tween::~Tween() = default;

// Makes a reused tween look like a new one, so a field added to Tween needs a line here as well.
// _curve may stay behind because _hasCurve decides whether it is read.
void Tween::ResetState() {
  _duration = 0.f;
  _delay = 0.f;
  _ease = Ease::OutQuad;
  _hasCurve = false;
  _flashCount = 1;
  _flashDecay = 0.f;
  _loops = 1;
  _loopType = LoopType::Restart;
  _unscaled = false;
  _autoKill = true;
  _snapping = false;
  _id = {};
  _target.reset();
  _targetRaw = nullptr;
  DropCallbacks();
  _wait.reset();
  _active = true;
  _playing = true;
  _began = _startFired = _complete = _ended = _pendingRestart = false;
  _delayLeft = 0.f;
  _elapsed = 0.0;
  _completedLoops = 0;
  _parent = nullptr;
}

void Tween::DropCallbacks() {
  // A callback that kills its own tween is still running: its closure goes after it returns.
  if (_firing > 0) {
    // Fire sees this flag when its outermost callback has returned, and calls back here.
    _dropPending = true;
    return;
  }
  _dropPending = false;
  _onStart = _onUpdate = _onStepComplete = _onComplete = _onKill = nullptr;
  _ownerHook = nullptr;
}

// Kept as given. Zero, negative and NaN all fail the later `d > 0` tests and count as no duration.
void Tween::SetDurationValue(float d) {
  _duration = d;
}

// Before the tween has begun this restarts the countdown with the new value; afterwards the value
// only matters to a later Rewind or Restart.
Tween& Tween::SetDelay(float seconds) {
  _delay = std::max(0.f, Sane(seconds));
  if (!_began) _delayLeft = _delay;
  return *this;
}
Tween& Tween::SetEase(Ease ease) {
  _ease = ease;
  return *this;
}
Tween& Tween::SetEase(const AnimationCurve& curve) {
  _curve = curve;
  _hasCurve = true;
  return *this;
}
// Count is in half-trips: 2 goes out and back once, while an odd count finishes on the way out.
Tween& Tween::SetFlash(int count, float decay) {
  _ease = Ease::Flash;
  _hasCurve = false;
  _flashCount = std::max(1, count);
  _flashDecay = std::clamp(Sane(decay), 0.f, 1.f);
  return *this;
}
// Any negative count means forever and is stored as -1, which the rest of the code tests as
// `_loops < 0`; 0 becomes 1.
Tween& Tween::SetLoops(int count, LoopType type) {
  _loops = count < 0 ? -1 : std::max(1, count);
  _loopType = type;
  return *this;
}
Tween& Tween::SetUpdate(bool unscaledTime) {
  _unscaled = unscaledTime;
  return *this;
}
Tween& Tween::SetId(std::string id) {
  _id = std::move(id);
  return *this;
}
Tween& Tween::SetId(int64_t id) {
  _id = id;
  return *this;
}
// Two forms of the same target: the raw pointer says that one was set and is what searches
// compare, the weak one tells whether it still lives. The object has to be owned by a shared_ptr,
// otherwise weak_from_this is empty and the tween counts its target as gone at its next step.
Tween& Tween::SetTarget(const EngineObject* target) {
  _targetRaw = target;
  _target = target ? std::weak_ptr<const EngineObject>(target->weak_from_this())
                   : std::weak_ptr<const EngineObject>();
  return *this;
}
Tween& Tween::SetAutoKill(bool autoKill) {
  _autoKill = autoKill;
  return *this;
}
Tween& Tween::SetSnapping(bool snapping) {
  _snapping = snapping;
  return *this;
}
Tween& Tween::OnStart(Callback f) {
  _onStart = std::move(f);
  return *this;
}
Tween& Tween::OnUpdate(Callback f) {
  _onUpdate = std::move(f);
  return *this;
}
Tween& Tween::OnStepComplete(Callback f) {
  _onStepComplete = std::move(f);
  return *this;
}
Tween& Tween::OnComplete(Callback f) {
  _onComplete = std::move(f);
  return *this;
}
Tween& Tween::OnKill(Callback f) {
  _onKill = std::move(f);
  return *this;
}
Tween& Tween::SetOwnerHook(OwnerHook hook) {
  _ownerHook = std::move(hook);
  return *this;
}

// Progress from start (0) to end (1) at a time within one loop. Without a duration it is 1, so the
// end value shows. A curve takes precedence over the named ease, and its result is not clamped.
float Tween::EasedAt(float position) const {
  float d = Duration();
  if (!(d > 0.f)) return 1.f;
  float u = std::clamp(position / d, 0.f, 1.f);
  if (_hasCurve) return _curve.Evaluate(u);
  if (_ease == Ease::Flash) {
    // Half-trips of 1/count each: out on the even ones, back on the odd ones; a flash (out and
    // back) is (1 - decay) times the one before.
    const float seg = u * static_cast<float>(_flashCount);
    // The min keeps u = 1 inside the last half-trip. With count 4 and decay 0.5, u = 0.625 gives
    // seg 2.5, k 2, f 0.5 and amp 0.5, so 0.25; u = 1 gives k 3 and f 1, so 0.
    const int k = std::min(static_cast<int>(seg), _flashCount - 1);
    const float f = seg - static_cast<float>(k);
    const float amp = std::pow(1.f - _flashDecay, static_cast<float>(k / 2));
    return amp * (k % 2 == 0 ? f : 1.f - f);
  }
  return Easing::Evaluate(_ease, u);
}

// False when no target was ever set, which is why the raw pointer is tested first.
bool Tween::TargetGone() const {
  if (!_targetRaw) return false;
  auto t = _target.lock();
  return !t || t->IsDestroyed();
}

// Returns whether the tween is still active afterwards, also when there was nothing to call;
// callers stop on false. An exception is logged and does not stop the other tweens of the frame.
bool Tween::Fire(const Callback& f) {
  if (f) {
    ++_firing;
    try {
      f();
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
    // _firing counts nested calls, so the closures are only released when the outermost one is
    // done.
    if (--_firing == 0 && _dropPending) DropCallbacks();
  }
  return _active;
}

// Both flags are set before the calls they guard: an OnStart that calls Complete comes through
// here again and must not start the tween twice. Rewind leaves them set, so a restarted tween
// neither begins nor fires OnStart again.
void Tween::StartIfNeeded() {
  if (!_began) {
    _began = true;
    Begin();
  }
  if (!_startFired) {
    _startFired = true;
    Fire(_onStart);
  }
}

void Tween::Step(float scaledDelta, float unscaledDelta) {
  // Checked ahead of the paused state, so that a paused tween also ends when its target is
  // destroyed.
  if (TargetGone()) {
    KillQuietly(EndReason::TargetDestroyed);
    return;
  }
  if (!_playing || _complete) return;
  double dt = _unscaled ? unscaledDelta : scaledDelta;
  if (_delayLeft > 0.f) {
    _delayLeft -= static_cast<float>(dt);
    if (_delayLeft > 0.f) return;
    // What the frame has left after the delay goes into the motion: with 0.1 s of delay left and a
    // frame of 0.25 s, the tween starts 0.15 s in.
    dt = -_delayLeft;
    _delayLeft = 0.f;
  }
  bool fresh = !_startFired;
  StartIfNeeded();
  if (!_active) return;
  (void)fresh;
  GotoElapsed(_elapsed + dt);
}

// The sequence's counterpart to Step. `local` is the parent's time minus the child's place in it,
// so the child's own delay comes off first: with a delay of 0.5, a local time of 0.2 is still
// before the start. The child's paused state and time-scale choice are not consulted here.
void Tween::GotoFromParent(double local) {
  if (!_active) return;
  if (TargetGone()) {
    KillQuietly(EndReason::TargetDestroyed);
    return;
  }
  double e = local - _delay;
  if (e < 0.0) {
    if (_began && _elapsed > 0.0) GotoElapsed(0.0);  // played backwards past its start
    return;
  }
  StartIfNeeded();
  if (!_active) return;
  GotoElapsed(e);
}

// Odd yoyo loops mirror the time, not the eased value, so the way back retraces the way out: with
// a duration of 2, 0.5 into loop 1 renders position 1.5.
void Tween::RenderLoop(int loopIndex, double position) {
  float d = Duration();
  double p = std::clamp(position, 0.0, static_cast<double>(std::max(d, 0.f)));
  if (_loopType == LoopType::Yoyo && (loopIndex % 2) == 1) p = d - p;
  Render(static_cast<float>(p));
}

// Brings the tween to an absolute time since its delay ended, across all loops. Going forward it
// finishes each loop passed and fires callbacks; going back it only renders. After each callback
// it may return early, because the tween can have been killed.
void Tween::GotoElapsed(double e) {
  float d = Duration();
  if (!(d > 0.f)) {
    // Nothing to divide by: the end at once; forever-looping tweens do one loop per frame.
    RenderLoop(_loops < 0 ? _completedLoops : _loops - 1, 0.0 + std::max(d, 0.f));
    if (!Fire(_onUpdate)) return;
    if (_loops < 0) {
      ++_completedLoops;
      Fire(_onStepComplete);
      return;
    }
    _completedLoops = _loops;
    if (!Fire(_onStepComplete)) return;
    MarkComplete();
    return;
  }
  // Infinity lets the comparisons below serve endless tweens too; they simply never reach the
  // total.
  const double total = _loops < 0 ? std::numeric_limits<double>::infinity() : static_cast<double>(d) * _loops;
  if (e > total) e = total;
  if (_complete && e >= _elapsed) return;  // a finished child of a sequence
  // The last call stopped exactly on a loop's end and left it showing. Time has now moved on, so
  // the next loop may be prepared.
  if (_pendingRestart && e > _elapsed) {
    _pendingRestart = false;
    LoopRestarted();
  }
  if (e < _elapsed) {
    // Back in time (a sequence going backwards): no callbacks.
    _elapsed = e;
    _complete = false;
    // The loop that holds the earlier time: with a duration of 2, going back to 3 gives one
    // completed loop and position 1.
    _completedLoops = std::min(static_cast<int>(e / d), _loops < 0 ? INT32_MAX : _loops - 1);
    RenderLoop(_completedLoops, e - static_cast<double>(_completedLoops) * d);
    return;
  }
  const int reached = e >= total ? _loops : static_cast<int>(std::floor(e / d));
  // Loops passed on the way finish before the next one begins.
  while (_completedLoops < reached && (_loops < 0 || _completedLoops < _loops - 1)) {
    RenderLoop(_completedLoops, d);
    ++_completedLoops;
    if (!Fire(_onStepComplete)) return;
    // A yoyo loop goes back from where the last one ended, so nothing is reset.
    if (_loopType != LoopType::Restart) continue;
    // Exactly on the loop's end, the end stays shown until time moves on.
    if (_completedLoops == reached && e - static_cast<double>(reached) * d <= 0.0)
      _pendingRestart = true;
    else
      LoopRestarted();
  }
  _elapsed = e;
  // The final order is OnUpdate, OnStepComplete, then OnComplete.
  if (e >= total) {
    RenderLoop(_loops - 1, d);
    _completedLoops = _loops;
    if (!Fire(_onUpdate)) return;
    if (!Fire(_onStepComplete)) return;
    MarkComplete();
    return;
  }
  const double position = e - static_cast<double>(_completedLoops) * d;
  // Exactly on a loop's end, that end was just shown.
  if (!(position <= 0.0 && _completedLoops > 0)) RenderLoop(_completedLoops, position);
  Fire(_onUpdate);
}

// _complete is set first, so a Complete() from inside OnComplete returns at once. With auto-kill
// off the tween stays active and can be restarted.
void Tween::MarkComplete() {
  _complete = true;
  if (!Fire(_onComplete)) return;
  // Before the kill, so the owner hears Completed; the End inside KillQuietly then finds _ended
  // set.
  End(EndReason::Completed);
  // A sequence's child is not killed here, as the sequence may loop or run backwards over it.
  // KillQuietly does not fire OnKill, so that is done here, before the closures go.
  if (_autoKill && !_parent) KillQuietly(EndReason::Completed), Fire(_onKill), DropCallbacks();
}

// Tells the owner hook once at most: _ended is cleared only by ResetState. The wait comes before
// that test, so one first requested after a restart is still finished.
void Tween::End(EndReason reason) {
  if (_wait) _wait->Finish();
  if (_ended) return;
  _ended = true;
  // A copy, because the hook may kill the tween and so clear _ownerHook while it is still running.
  OwnerHook hook = _ownerHook;
  if (hook) {
    try {
      hook(reason);
    } catch (const std::exception& e) {
      Debug::LogException(e);
    }
  }
}

// Ends the tween without OnKill. Closures are dropped here only when the target is gone; the
// completing caller still needs OnKill and drops them itself.
void Tween::KillQuietly(EndReason reason) {
  if (!_active) return;
  _active = false;
  if (auto* seq = dynamic_cast<Sequence*>(this)) seq->KillChildren(reason);
  End(reason);
  if (reason == EndReason::TargetDestroyed) DropCallbacks();
}

// With `complete`, the tween jumps to its end first, and the owner then hears Completed rather
// than Killed, since only the first End reaches the hook.
void Tween::Kill(bool complete) {
  if (!_active) return;
  if (complete && !_complete) {
    bool autoKill = _autoKill;
    // Auto-kill is held off while completing; otherwise MarkComplete would kill the tween before
    // the code below does.
    _autoKill = false;
    Complete();
    _autoKill = autoKill;
    if (!_active) return;
  }
  // Cleared before OnKill fires, so a Kill from inside that callback returns at once.
  _active = false;
  if (auto* seq = dynamic_cast<Sequence*>(this)) seq->KillChildren(EndReason::Killed);
  Fire(_onKill);
  End(EndReason::Killed);
  DropCallbacks();
}

// Skips what is left of the delay and goes to the end with the usual callbacks, even when the
// tween is paused.
void Tween::Complete() {
  if (!_active || _complete) return;
  if (TargetGone()) {
    KillQuietly(EndReason::TargetDestroyed);
    return;
  }
  _delayLeft = 0.f;
  StartIfNeeded();
  if (!_active) return;
  float d = Duration();
  // An endless tween stops at the end of its current loop: with a duration of 2 and 3 loops done,
  // at 8.
  double end = _loops < 0 ? static_cast<double>(std::max(d, 0.f)) * (_completedLoops + 1)
                          : static_cast<double>(std::max(d, 0.f)) * _loops;
  // GotoElapsed cannot finish an endless tween, whose total is infinite, so the end is shown and
  // marked here.
  if (_loops < 0) {
    RenderLoop(_completedLoops, d);
    _elapsed = end;
    if (!Fire(_onUpdate)) return;
    MarkComplete();
    return;
  }
  GotoElapsed(end);
}

// Goes back to the start and stays paused there; Restart sets it playing again. The delay is armed
// again, and a finished tween can run once more.
void Tween::Rewind() {
  if (!_active) return;
  _playing = false;
  _complete = false;
  _delayLeft = _delay;
  _completedLoops = 0;
  _pendingRestart = false;
  if (_began) {
    // A tween still waiting out its delay has shown nothing, so there is nothing to put back.
    if (_elapsed > 0.0 || _startFired) Render(0.f);
    // After the render, which still needs the old position to see that it moves backwards.
    if (auto* seq = dynamic_cast<Sequence*>(this)) seq->LoopRestarted();
  }
  _elapsed = 0.0;
}

void Tween::Restart(bool includeDelay) {
  if (!_active) return;
  Rewind();
  if (!includeDelay) _delayLeft = 0.f;
  _playing = true;
}

void Tween::Pause() {
  _playing = false;
}
void Tween::Play() {
  _playing = true;
}

// All callers share one operation. It finishes when the tween completes and also when it is
// killed, so a waiter cannot tell the two apart from it alone.
std::shared_ptr<AsyncOperation> Tween::WaitForCompletion() {
  if (!_wait) _wait = std::make_shared<Wait>();
  if (_complete || !_active) _wait->Finish();
  return _wait;
}

// ---- typed values ----

template <>
float LerpValue(const float& a, const float& b, float t) {
  // Unclamped, like the versions below, so a curve that goes past 1 overshoots the end value.
  return Mathf::LerpUnclamped(a, b, t);
}
template <>
Vector2 LerpValue(const Vector2& a, const Vector2& b, float t) {
  return Vector2::LerpUnclamped(a, b, t);
}
template <>
Vector3 LerpValue(const Vector3& a, const Vector3& b, float t) {
  return Vector3::LerpUnclamped(a, b, t);
}
template <>
Color LerpValue(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

template <>
void Tweener<float>::Apply(float v) {
  // Rounds only what is written; halves go away from zero, so 2.5 is written as 3.
  Write(Snapping() ? std::round(v) : v);
}
template <>
void Tweener<Vector2>::Apply(Vector2 v) {
  if (Snapping()) v = {std::round(v.x), std::round(v.y)};
  Write(v);
}
template <>
void Tweener<Vector3>::Apply(Vector3 v) {
  if (Snapping()) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  Write(v);
}
template <>
void Tweener<Color>::Apply(Color v) {
  // Colours ignore snapping: whole numbers would leave little but 0 and 1 per channel.
  Write(v);
}

// ---- punch ----

void PunchTweener::SetupPunch(Getter getter, Setter setter, const Vector3& strength, float duration,
                              int vibrato, float elasticity) {
  // Render works from the start and the strength alone, so the end value is just zero.
  Setup(std::move(getter), std::move(setter), Vector3{}, duration);
  _strength = {Sane(strength.x), Sane(strength.y), Sane(strength.z)};
  _vibrato = std::max(1, vibrato);
  _elasticity = std::clamp(Sane(elasticity), 0.f, 1.f);
}

// Makes `vibrato` full swings that fade linearly to nothing. Elasticity scales the backward half,
// and 0 removes it. With vibrato 1, u = 0.25 gives 0.75; u = 0.75 with elasticity 0.5 gives 0.25 *
// -0.5 = -0.125.
float PunchTweener::Swing(float u, int vibrato, float elasticity) {
  if (!(u > 0.f) || u >= 1.f) return 0.f;
  float s = std::sin(2.f * Mathf::PI * static_cast<float>(vibrato) * u);
  if (s < 0.f) s *= elasticity;
  return (1.f - u) * s;
}

void PunchTweener::Render(float position) {
  float d = Duration();
  // The end is judged by plain time, so no ease can keep the value from returning to its start.
  float u = d > 0.f ? position / d : 1.f;
  if (u >= 1.f) {
    Apply(_start);  // exactly where it began
    return;
  }
  float k = Swing(EasedAt(position), _vibrato, _elasticity);
  Apply(_start + _strength * k);
}

// ---- jump ----

void JumpTweener::SetupJump(Getter getter, Setter setter, const Vector3& end, float power, int bounces,
                            float duration) {
  Setup(std::move(getter), std::move(setter), end, duration);
  _power = Sane(power);
  _bounces = std::max(1, bounces);
  // Replaces the OutQuad default; a caller may still choose another ease afterwards.
  SetEase(Ease::Linear);
}

// Height of the hop from 0 to 1, the same for each bounce: with 2 bounces, u = 0.25 is the middle
// of the first and gives 1.
float JumpTweener::Arc(float u, int bounces) {
  if (!(u > 0.f) || u >= 1.f) return 0.f;
  const float k = u * static_cast<float>(std::max(1, bounces));
  const float s = k - std::floor(k);
  // Out-quadratic up to the top at the middle, in-quadratic down: 1 - (2s - 1)^2.
  return 4.f * s * (1.f - s);
}

void JumpTweener::Render(float position) {
  const float d = Duration();
  const float u = d > 0.f ? position / d : 1.f;
  if (u >= 1.f) {
    Apply(_end);  // exactly on the end
    return;
  }
  Vector3 p = LerpValue(_start, _end, EasedAt(position));
  // The ease shapes x and z only. Height follows plain time, so the arcs stay even under any ease.
  p.y = Mathf::LerpUnclamped(_start.y, _end.y, u) + _power * Arc(u, _bounces);
  Apply(p);
}

// ---- shake ----

void ShakeTweener::ResetState() {
  Tweener<Vector3>::ResetState();
  _offsets.clear();
}

// Works out the whole shake in advance, so rendering an earlier time again, in a loop or
// backwards, shows the same motion. A duration that is not finite or not positive becomes 0.
void ShakeTweener::SetupShake(Getter getter, Setter setter, ShakeOf of, const ShakeSettings& settings) {
  const float d = settings.duration > 0.f && std::isfinite(settings.duration) ? settings.duration : 0.f;
  Setup(std::move(getter), std::move(setter), Vector3{}, d);
  SetEase(Ease::Linear);
  SetSnapping(settings.snapping);
  const Vector3 strength{Sane(settings.strength.x), Sane(settings.strength.y), Sane(settings.strength.z)};
  const float randomness = std::clamp(Sane(settings.randomness), 0.f, 180.f);
  // Enough moves for the vibrato, at least one; bounded so a huge vibrato stays cheap.
  const int vibrato = std::max(1, settings.vibrato);
  // A vibrato of 10 over 0.5 s makes 5 moves; a zero duration still makes one.
  const int moves = std::clamp(static_cast<int>(std::lround(static_cast<double>(vibrato) * d)), 1, 10000);
  _offsets.clear();
  _offsets.reserve(static_cast<size_t>(moves));
  float angle = Random::Range(0.f, 360.f);
  for (int i = 0; i < moves; ++i) {
    // Each move heads roughly opposite to the last. Randomness 0 shakes along a single line, and
    // 180 allows any direction.
    if (i > 0) angle += 180.f + Random::Range(-randomness, randomness);
    // With 4 moves the strengths are 1, 0.75, 0.5 and 0.25 of the full one.
    const float fade = settings.fadeOut ? static_cast<float>(moves - i) / static_cast<float>(moves) : 1.f;
    const float rad = angle * Mathf::Deg2Rad;
    // Rotation uses only strength.z, about the z axis; any other kind moves in x and y and leaves
    // z alone.
    if (of == ShakeOf::Rotation)
      _offsets.push_back({0.f, 0.f, strength.z * fade * std::cos(rad)});
    else
      _offsets.push_back({strength.x * fade * std::cos(rad), strength.y * fade * std::sin(rad), 0.f});
  }
}

void ShakeTweener::Render(float position) {
  const float d = Duration();
  const float u = d > 0.f ? EasedAt(position) : 1.f;
  if (u >= 1.f || _offsets.empty()) {
    Apply(_start);  // exactly where it began
    return;
  }
  // From the start to each point in turn, then back to the start.
  const size_t n = _offsets.size();
  // n points make n + 1 stretches. With 4 points, u = 0.5 gives seg 2.5: halfway from the second
  // point to the third. The max guards against a curve that dips below 0.
  const float seg = std::max(0.f, u) * static_cast<float>(n + 1);
  const size_t i = std::min(static_cast<size_t>(seg), n);
  const float f = seg - static_cast<float>(i);
  const Vector3 a = i == 0 ? Vector3{} : _offsets[i - 1];
  const Vector3 b = i < n ? _offsets[i] : Vector3{};
  Apply(_start + Vector3::LerpUnclamped(a, b, f));
}

// ---- path ----

void PathTweener::ResetState() {
  Tween::ResetState();
  _points.clear();
  _samples.clear();
  _lengths.clear();
  _pointDistances.clear();
  _length = 0.f;
  _setPosition = nullptr;
  _faceAlong = nullptr;
  _setRotation = nullptr;
  _onWaypoint = nullptr;
  _lastWaypoint = -1;
  _lastReached = 0.f;
  _lookAhead = 0.f;
  _hasLookAhead = false;
  _forward = {1.f, 0.f, 0.f};
  _up = {0.f, 0.f, 1.f};
  _pathEase = Ease::Linear;
  _hasPathEase = false;
}

PathTweener& PathTweener::OnWaypointChange(WaypointCallback callback) {
  _onWaypoint = std::move(callback);
  return *this;
}

// The fraction is of the whole path's length. `up` is normalized because Render projects with it,
// and a zero vector falls back to z; `forward` may have any length, since only its angle counts.
// Nothing turns until a rotation setter is given too.
PathTweener& PathTweener::SetLookAhead(float fraction, const Vector3& forward, const Vector3& up) {
  _lookAhead = std::clamp(Sane(fraction), 0.f, 1.f);
  _hasLookAhead = true;
  _forward = forward;
  _up = up.Normalized().SqrMagnitude() > 0.f ? up.Normalized() : Vector3{0.f, 0.f, 1.f};
  return *this;
}

PathTweener& PathTweener::SetRotationSetter(RotationSetter setRotation) {
  _setRotation = std::move(setRotation);
  return *this;
}

// Comes on top of the tween's own ease, which Render applies first.
PathTweener& PathTweener::SetPathEase(Ease ease) {
  _pathEase = ease;
  _hasPathEase = true;
  return *this;
}

// Lets the points be reported again from the first in the new loop.
void PathTweener::LoopRestarted() {
  _lastWaypoint = -1;
  _lastReached = 0.f;
}

// Turns the points into samples with running lengths, so that Render can move by distance and keep
// an even speed however the points are spaced. One point, or none, makes no samples.
void PathTweener::Setup(std::vector<Vector3> points, PathType type, int resolution, float duration,
                        PositionSetter setPosition, DirectionSetter faceAlong) {
  _points = std::move(points);
  _setPosition = std::move(setPosition);
  _faceAlong = std::move(faceAlong);
  SetDurationValue(duration);
  _samples.clear();
  const size_t n = _points.size();
  if (n >= 2) {
    const int steps = type == PathType::CatmullRom ? std::clamp(resolution, 1, 1000) : 1;
    // 4 points with 10 steps each make 31 samples: 3 stretches of 10 and the last point.
    _samples.reserve((n - 1) * steps + 1);
    for (size_t i = 0; i + 1 < n; ++i) {
      const Vector3& p1 = _points[i];
      const Vector3& p2 = _points[i + 1];
      // The first and last stretches have no outer neighbour, so their own end point stands for
      // it.
      const Vector3& p0 = i > 0 ? _points[i - 1] : p1;
      const Vector3& p3 = i + 2 < n ? _points[i + 2] : p2;
      for (int s = 0; s < steps; ++s) {
        float t = static_cast<float>(s) / static_cast<float>(steps);
        if (type == PathType::Linear) {
          _samples.push_back(p1);
          continue;
        }
        float t2 = t * t, t3 = t2 * t;
        // A uniform Catmull-Rom curve: p1 at t = 0 and p2 at t = 1, so the path passes through the
        // given points. t = 1 is not sampled here because the next stretch begins there.
        Vector3 v = 0.5f * ((2.f * p1) + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                            (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
        _samples.push_back(v);
      }
    }
    _samples.push_back(_points.back());
  }
  _lengths.assign(_samples.size(), 0.f);
  _length = 0.f;
  for (size_t i = 1; i < _samples.size(); ++i) {
    _length += Vector3::Distance(_samples[i - 1], _samples[i]);
    _lengths[i] = _length;
  }
  _pointDistances.clear();
  if (n >= 2) {
    // Must match the step count above: point i is sample i * steps, and its running length is its
    // distance along the path.
    const size_t steps =
        type == PathType::CatmullRom ? static_cast<size_t>(std::clamp(resolution, 1, 1000)) : 1;
    for (size_t i = 0; i < n; ++i)
      _pointDistances.push_back(_lengths[std::min(i * steps, _lengths.size() - 1)]);
  } else if (n == 1) {
    _pointDistances.push_back(0.f);
  }
  _lastWaypoint = -1;
}

// A path without a usable length has no duration, so the tween finishes at once on its last point.
float PathTweener::Duration() const {
  return _length > 0.f && std::isfinite(_length) ? Tween::Duration() : 0.f;
}

// Finds the point at a distance along the path. `direction` is the stretch it lies on, not
// normalized, and is left untouched by the two early returns.
Vector3 PathTweener::PointAt(float distance, Vector3* direction) const {
  if (_samples.empty()) return _points.empty() ? Vector3{} : _points.back();
  if (_samples.size() == 1 || !(_length > 0.f)) return _samples.back();
  distance = std::clamp(Sane(distance), 0.f, _length);
  // upper_bound steps over stretches of no length: with lengths 0, 2, 2, 5 and distance 2 it gives
  // i = 3, the stretch that starts there. At the full length it gives the end, which the clamp
  // brings back to the last stretch.
  size_t i =
      static_cast<size_t>(std::upper_bound(_lengths.begin(), _lengths.end(), distance) - _lengths.begin());
  i = std::clamp<size_t>(i, 1, _samples.size() - 1);
  // Skip samples that sit on one spot.
  float seg = _lengths[i] - _lengths[i - 1];
  Vector3 a = _samples[i - 1], b = _samples[i];
  if (direction) *direction = b - a;
  if (!(seg > 0.f)) return b;
  return a + (b - a) * ((distance - _lengths[i - 1]) / seg);
}

void PathTweener::Render(float position) {
  if (_points.empty()) return;
  Vector3 dir;
  float fraction = Duration() > 0.f ? EasedAt(position) : 1.f;
  // A fraction of 1 is left alone, so the path ends on its last point whatever the path ease.
  if (_hasPathEase && fraction < 1.f) fraction = Easing::Evaluate(_pathEase, std::clamp(fraction, 0.f, 1.f));
  const float distance = fraction * _length;
  Vector3 p = Duration() > 0.f ? PointAt(distance, &dir) : _points.back();
  if (_setPosition) _setPosition(p);
  if (_faceAlong) {
    // A zero direction keeps the current facing.
    if (Vector3 n = dir.Normalized(); n.SqrMagnitude() > 0.f) _faceAlong(n);
  }
  if (_hasLookAhead && _setRotation) {
    // This call overwrites `dir` with the direction at the point ahead, which the fallback below
    // then uses.
    Vector3 ahead = PointAt(std::min(_length, distance + _lookAhead * _length), &dir) - p;
    if (ahead.SqrMagnitude() <= 1e-12f) ahead = dir;  // at the end: along the last stretch
    // Both directions in the plane across `up`, then the signed angle between them about it.
    const Vector3 f = _forward - _up * Vector3::Dot(_forward, _up);
    const Vector3 a = ahead - _up * Vector3::Dot(ahead, _up);
    // When either direction runs along `up` there is no angle to measure, and the rotation stays
    // as it is.
    if (f.SqrMagnitude() > 0.f && a.SqrMagnitude() > 0.f) {
      // For up = z, forward = x and a path heading along y, the cross product is z and the dot
      // product 0, which gives 90 degrees.
      const float angle = std::atan2(Vector3::Dot(_up, Vector3::Cross(f, a)), Vector3::Dot(f, a));
      _setRotation(Quaternion::AngleAxis(angle * Mathf::Rad2Deg, _up));
    }
  }
  if (_onWaypoint) {
    const float reached = Duration() > 0.f && fraction < 1.f ? distance : _length;
    if (reached + 1e-5f < _lastReached) {
      // Going back (a rewind, a yoyo loop): the points count again from the next pass forward.
      _lastWaypoint = -1;
      _lastReached = reached;
      return;
    }
    _lastReached = reached;
    // Reports each point passed, in order, even when one frame passes several: with distances 0, 3
    // and 7, a first render at 5 reports 0 and then 1. The small tolerance absorbs rounding in the
    // summed lengths.
    while (_lastWaypoint + 1 < static_cast<int>(_pointDistances.size()) &&
           _pointDistances[static_cast<size_t>(_lastWaypoint + 1)] <= reached + 1e-5f) {
      const int index = ++_lastWaypoint;
      // Called through a copy, since the callback may replace or clear _onWaypoint while it runs.
      WaypointCallback f = _onWaypoint;
      if (!FireCallback([&] { f(index); })) return;
    }
  }
}

// ---- sequence ----

Sequence::Sequence() {
  SetEase(Ease::Linear);
}

void Sequence::ResetState() {
  Tween::ResetState();
  // The base reset has just put OutQuad back.
  SetEase(Ease::Linear);
  // Releases the children, whose items hold the sequence's references to them.
  _items.clear();
  _span = 0.f;
  _lastStart = 0.f;
  _position = 0.f;
}

// Length a child takes up: a delay of 0.5 and 3 loops of 1 s make 3.5. It is measured when the
// child is added, so later changes to the child do not move what follows.
float Sequence::Span(const Tween& t) const {
  float d = std::max(0.f, t.Duration());
  return t._delay + d * static_cast<float>(t._loops < 0 ? 1 : t._loops);
}

// Takes only a live tween that has not begun and has no parent. Setting _parent is what hands it
// over: the manager stops stepping it and drops its reference at the next Compact.
bool Sequence::Adopt(const TweenPtr& t) {
  if (!t || !t->_active || t->_parent || t.get() == this || t->_began) {
    Debug::LogWarning("A tween that is running, killed or already in a sequence cannot be added to one");
    return false;
  }
  t->_parent = this;
  if (t->_loops < 0) t->_loops = 1;  // a sequence has an end
  return true;
}

// Starts at the current end and becomes the tween that Join lines up with.
Sequence& Sequence::Append(const TweenPtr& t) {
  if (!Adopt(t)) return *this;
  _lastStart = _span;
  _items.push_back({t, nullptr, _span});
  _span += Span(*t);
  return *this;
}
// Starts together with the last appended tween. Append 2 s, then Join 3 s: both start at 0, the
// span is 3, and the next Append starts at 3.
Sequence& Sequence::Join(const TweenPtr& t) {
  if (!Adopt(t)) return *this;
  _items.push_back({t, nullptr, _lastStart});
  _span = std::max(_span, _lastStart + Span(*t));
  return *this;
}
// Places the tween at a fixed time without shifting the others; _lastStart stays, so Join still
// follows the last Append.
Sequence& Sequence::Insert(float at, const TweenPtr& t) {
  if (!Adopt(t)) return *this;
  at = std::max(0.f, Sane(at));
  _items.push_back({t, nullptr, at});
  _span = std::max(_span, at + Span(*t));
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  _span += std::max(0.f, Sane(seconds));
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  float s = std::max(0.f, Sane(seconds));
  for (Item& i : _items) i.at += s;
  _span += s;
  // Moved along with the items, so a later Join still meets its partner.
  _lastStart += s;
  return *this;
}
// Takes no time itself: whatever is appended next starts at the same moment.
Sequence& Sequence::AppendCallback(Callback f) {
  _items.push_back({nullptr, std::move(f), _span});
  return *this;
}
Sequence& Sequence::InsertCallback(float at, Callback f) {
  at = std::max(0.f, Sane(at));
  _items.push_back({nullptr, std::move(f), at});
  _span = std::max(_span, at);
  return *this;
}

void Sequence::Begin() {}

// Passes the sequence's time to its items in the order they were added, not by their start times.
// A child placed at 2 gets 0.5 when the position is 2.5.
void Sequence::Render(float position) {
  // The flash drives the children to the end and back; other eases leave a sequence's time as is.
  if (_ease == Ease::Flash && !_hasCurve) position = EasedAt(position) * _span;
  // An unchanged position counts as forward, so a callback placed at 0 fires on the very first
  // render at 0.
  const bool forward = position >= _position;
  _position = position;
  // Items live in the list while callbacks run; a callback may not add to a running sequence.
  for (size_t i = 0; i < _items.size() && IsActive(); ++i) {
    Item& item = _items[i];
    if (item.tween) {
      item.tween->GotoFromParent(static_cast<double>(position) - item.at);
    } else if (forward && !item.fired && position >= item.at) {
      // Set before the call, so it does not fire twice if the callback renders the sequence again.
      item.fired = true;
      Callback f = item.callback;
      if (!Fire(f)) return;
    } else if (!forward && position < item.at) {
      // Going back past a callback arms it again without calling it.
      item.fired = false;
    }
  }
}

// Puts the children back to their start for another pass. They keep _began, and with it the start
// values they already have.
void Sequence::LoopRestarted() {
  _position = 0.f;
  for (Item& item : _items) {
    item.fired = false;
    if (item.tween && item.tween->_active) {
      Tween& t = *item.tween;
      t._elapsed = 0.0;
      t._completedLoops = 0;
      t._complete = false;
      // A child that has not begun has shown nothing yet.
      if (t._began) t.Render(0.f);
    }
  }
}

// The children's OnKill does not fire. One that had already completed has told its owner, so End
// passes it over; for one cut short, Completed is turned into Killed.
void Sequence::KillChildren(EndReason reason) {
  for (Item& item : _items)
    if (item.tween && item.tween->_active) {
      item.tween->_active = false;
      item.tween->End(reason == EndReason::Completed ? EndReason::Killed : reason);
      item.tween->DropCallbacks();
    }
}

// ---- making and control ----

namespace {
// Setup comes after Take, whose reset would otherwise wipe the new settings.
template <class T>
std::shared_ptr<Tweener<T>> MakeTweener(int kind, std::function<T()> g, std::function<void(const T&)> s,
                                        const T& end, float d) {
  auto t = Manager().Take<Tweener<T>>(kind);
  t->Setup(std::move(g), std::move(s), end, d);
  return t;
}

// Uses the same kinds as MakeTweener: both make the same Tweener<T>, so a tween from one can be
// reused by the other.
template <class T>
std::shared_ptr<Tweener<T>> MakeObjectTweener(int kind, std::weak_ptr<EngineObject> object,
                                              typename Tweener<T>::ObjectGetter g,
                                              typename Tweener<T>::ObjectSetter s, const T& end, float d) {
  auto t = Manager().Take<Tweener<T>>(kind);
  t->Setup(std::move(object), g, s, end, d);
  return t;
}

// An unset id matches nothing, rather than every tween without one. Text and number ids never
// equal each other.
bool Matches(const TweenId& want, const TweenId& have) {
  return want.index() != 0 && want == have;
}
}  // namespace

std::shared_ptr<Tweener<float>> To(std::function<float()> g, std::function<void(const float&)> s, float end,
                                   float d) {
  return MakeTweener<float>(KFloat, std::move(g), std::move(s), end, d);
}
std::shared_ptr<Tweener<Vector2>> To(std::function<Vector2()> g, std::function<void(const Vector2&)> s,
                                     const Vector2& end, float d) {
  return MakeTweener<Vector2>(KVector2, std::move(g), std::move(s), end, d);
}
std::shared_ptr<Tweener<Vector3>> To(std::function<Vector3()> g, std::function<void(const Vector3&)> s,
                                     const Vector3& end, float d) {
  return MakeTweener<Vector3>(KVector3, std::move(g), std::move(s), end, d);
}
std::shared_ptr<Tweener<Color>> To(std::function<Color()> g, std::function<void(const Color&)> s,
                                   const Color& end, float d) {
  return MakeTweener<Color>(KColor, std::move(g), std::move(s), end, d);
}

std::shared_ptr<Tweener<float>> To(std::weak_ptr<EngineObject> o, Tweener<float>::ObjectGetter g,
                                   Tweener<float>::ObjectSetter s, float end, float d) {
  return MakeObjectTweener<float>(KFloat, std::move(o), g, s, end, d);
}
std::shared_ptr<Tweener<Vector2>> To(std::weak_ptr<EngineObject> o, Tweener<Vector2>::ObjectGetter g,
                                     Tweener<Vector2>::ObjectSetter s, const Vector2& end, float d) {
  return MakeObjectTweener<Vector2>(KVector2, std::move(o), g, s, end, d);
}
std::shared_ptr<Tweener<Vector3>> To(std::weak_ptr<EngineObject> o, Tweener<Vector3>::ObjectGetter g,
                                     Tweener<Vector3>::ObjectSetter s, const Vector3& end, float d) {
  return MakeObjectTweener<Vector3>(KVector3, std::move(o), g, s, end, d);
}
std::shared_ptr<Tweener<Color>> To(std::weak_ptr<EngineObject> o, Tweener<Color>::ObjectGetter g,
                                   Tweener<Color>::ObjectSetter s, const Color& end, float d) {
  return MakeObjectTweener<Color>(KColor, std::move(o), g, s, end, d);
}

std::shared_ptr<PunchTweener> Punch(std::function<Vector3()> g, std::function<void(const Vector3&)> s,
                                    const Vector3& strength, float d, int vibrato, float elasticity) {
  auto t = Manager().Take<PunchTweener>(KPunch);
  t->SetupPunch(std::move(g), std::move(s), strength, d, vibrato, elasticity);
  return t;
}

std::shared_ptr<PathTweener> Path(std::vector<Vector3> points, float d, PathType type,
                                  std::function<void(const Vector3&)> setPosition,
                                  std::function<void(const Vector3&)> faceAlong, int resolution) {
  auto t = Manager().Take<PathTweener>(KPath);
  t->Setup(std::move(points), type, resolution, d, std::move(setPosition), std::move(faceAlong));
  return t;
}

std::shared_ptr<JumpTweener> Jump(std::function<Vector3()> g, std::function<void(const Vector3&)> s,
                                  const Vector3& end, float power, int bounces, float d) {
  auto t = Manager().Take<JumpTweener>(KJump);
  t->SetupJump(std::move(g), std::move(s), end, power, bounces, d);
  return t;
}

std::shared_ptr<ShakeTweener> Shake(std::function<Vector3()> g, std::function<void(const Vector3&)> s,
                                    ShakeOf of, const ShakeSettings& settings) {
  auto t = Manager().Take<ShakeTweener>(KShake);
  t->SetupShake(std::move(g), std::move(s), of, settings);
  return t;
}

SequencePtr MakeSequence() {
  return Manager().Take<Sequence>(KSequence);
}

// The wait is the tween's duration, so killing it with `complete` makes the call early, and a
// plain kill cancels it. A delay of 0 calls at the next step, not from here.
TweenPtr DelayedCall(float delay, std::function<void()> f, bool ignoreTimeScale) {
  auto t = Manager().Take<DelayedCallTween>(KDelayed);
  t->SetupDelay(std::max(0.f, Sane(delay)));
  t->SetEase(Ease::Linear).SetUpdate(ignoreTimeScale).OnComplete(std::move(f));
  return t;
}

int Kill(const TweenId& id, bool complete) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()) ? (t.Kill(complete), true) : false; });
}
int Kill(const EngineObject* target, bool complete) {
  // Null kills nothing, rather than standing for tweens without a target.
  if (!target) return 0;
  return Manager().ForEach([&](Tween& t) { return t.Target() == target ? (t.Kill(complete), true) : false; });
}
// Tweens made by the callbacks this sets off are not in the walk's list and live on.
int KillAll(bool complete) {
  return Manager().ForEach([&](Tween& t) { return t.Kill(complete), true; });
}
int Complete(const TweenId& id) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()) ? (t.Complete(), true) : false; });
}
int Restart(const TweenId& id) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()) ? (t.Restart(), true) : false; });
}
int Rewind(const TweenId& id) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()) ? (t.Rewind(), true) : false; });
}
int Pause(const TweenId& id) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()) ? (t.Pause(), true) : false; });
}
int Play(const TweenId& id) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()) ? (t.Play(), true) : false; });
}
int Pause(const EngineObject* target) {
  return Manager().ForEach(
      [&](Tween& t) { return target && t.Target() == target ? (t.Pause(), true) : false; });
}
int Play(const EngineObject* target) {
  return Manager().ForEach(
      [&](Tween& t) { return target && t.Target() == target ? (t.Play(), true) : false; });
}
// A tween that is paused or still in its delay counts as active.
bool IsActive(const TweenId& id) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()); }) > 0;
}
bool IsPlaying(const TweenId& id) {
  return Manager().ForEach([&](Tween& t) { return Matches(id, t.Id()) && t.IsPlaying(); }) > 0;
}
int ActiveCount() {
  return Manager().Count();
}
// Makes room in the running lists only; no tweens are created, and a negative number counts as 0.
void SetCapacity(int tweens) {
  Manager().Reserve(static_cast<size_t>(std::max(0, tweens)));
}

}  // namespace Engyn::tween
