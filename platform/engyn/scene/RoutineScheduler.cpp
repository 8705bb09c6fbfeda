// The engine's routine facility: the routines Behaviours start, stepped in the frame's
// Routines and EndOfFrame phases.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Engyn {

namespace {

// Frame times are sums of deltas and wait lengths are floats: a wait that ends within this of
// the frame's time counts as ended, so k frames of waiting take k frames.
constexpr double kWaitTolerance = 1e-6;

using Kind = YieldValue::Kind;

// One started routine: the routine and the nested routines it waits on (the innermost last),
// and what the innermost one waits for.
struct Entry {
  Behaviour* owner = nullptr;  // valid while not stopped: a Behaviour stops its entries when it goes
  std::vector<std::shared_ptr<IEnumerator>> stack;
  Kind wait = Kind::NextFrame;
  bool stopped = false;
  int frame = 0;           // frame of the last step
  uint64_t endSerial = 0;  // end-of-frame phases begun before the last step
  double until = 0;
  std::shared_ptr<AsyncOperation> operation;
};

class RoutineScheduler;

// A Behaviour's routines: the entries it owns, stopped when its object stops being active.
class BehaviourRoutines final : public BehaviourExtension {
 public:
  explicit BehaviourRoutines(RoutineScheduler& scheduler) : scheduler(scheduler) {}
  void OnObjectDeactivated(Behaviour&) override;
  void OnBehaviourDestroyed(Behaviour&) override;

  RoutineScheduler& scheduler;
  std::vector<Entry*> entries;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(Engine& engine) : _engine(engine) {
    engine.Hook(FrameHook::Routines) += [this] { Run(false); };
    engine.Hook(FrameHook::EndOfFrame) += [this] { Run(true); };
  }
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  Routine Start(Behaviour& owner, Routine routine) {
    BehaviourRoutines& list = ListOf(owner);
    auto made = std::make_unique<Entry>();
    Entry& e = *made;
    e.owner = &owner;
    e.stack.push_back(routine.Enumerator());
    _entries.push_back(std::move(made));
    list.entries.push_back(&e);
    Step(e);
    if (_depth == 0 && _stopped > 0) Compact();
    return routine;
  }

  void Stop(BehaviourRoutines& list, const IEnumerator* routine) {
    for (size_t i = list.entries.size(); i-- > 0;) {
      Entry* e = list.entries[i];
      if (e->stack.front().get() == routine) Finish(*e);
    }
  }

  void StopAll(BehaviourRoutines& list) {
    for (Entry* e : list.entries) MarkStopped(*e);
    list.entries.clear();
  }

 private:
  static BehaviourRoutines* Existing(Behaviour& owner) {
    return dynamic_cast<BehaviourRoutines*>(owner.Routines());
  }
  BehaviourRoutines& ListOf(Behaviour& owner) {
    if (BehaviourRoutines* list = Existing(owner)) return *list;
    auto list = std::make_unique<BehaviourRoutines>(*this);
    BehaviourRoutines& ref = *list;
    owner.SetRoutines(std::move(list));
    return ref;
  }

  // Resumes every routine whose wait is over. Routines started during the run wait for a
  // later frame, as their first step has just run.
  void Run(bool endOfFrame) {
    const TimeState& time = _engine.GetTime();
    if (endOfFrame) ++_endSerial;
    const int frame = time.frameCount();
    const double now = time.timeAsDouble();
    const double unscaledNow = time.unscaledTimeAsDouble();
    ++_depth;
    const size_t count = _entries.size();
    for (size_t i = 0; i < count; ++i) {
      Entry& e = *_entries[i];
      if (!e.stopped && Ready(e, endOfFrame, frame, now, unscaledNow)) Step(e);
    }
    --_depth;
    if (_depth == 0 && _stopped > 0) Compact();
  }

  bool Ready(const Entry& e, bool endOfFrame, int frame, double now, double unscaledNow) const {
    if (e.wait == Kind::EndOfFrame) return endOfFrame && e.endSerial < _endSerial;
    if (endOfFrame || frame <= e.frame) return false;
    switch (e.wait) {
      case Kind::WaitForSeconds:
        return now + kWaitTolerance >= e.until;
      case Kind::WaitForSecondsRealtime:
        return unscaledNow + kWaitTolerance >= e.until;
      case Kind::AsyncOperation:
        return !e.operation || e.operation->IsDone();
      default:
        return true;
    }
  }

  // Runs the innermost routine's next step. A nested routine yielded starts at once; one that
  // ends hands back to its parent in the same step.
  void Step(Entry& e) {
    // Entries are dropped only when no step is running: the one running may have been stopped.
    ++_depth;
    StepInner(e);
    --_depth;
  }

  void StepInner(Entry& e) {
    for (;;) {
      IEnumerator& top = *e.stack.back();
      bool more;
      try {
        more = top.MoveNext();
      } catch (...) {
        Debug::LogException(std::current_exception(), e.stopped ? nullptr : e.owner);
        Finish(e);
        return;
      }
      if (e.stopped) return;  // the step stopped it (deactivated its own object, say)
      if (!more) {
        e.stack.pop_back();
        if (e.stack.empty()) {
          Finish(e);
          return;
        }
        continue;
      }
      const YieldValue& y = top.Current();
      if (y.GetKind() == Kind::Routine && y.Nested()) {
        e.stack.push_back(y.Nested());
        continue;
      }
      Wait(e, y);
      return;
    }
  }

  void Wait(Entry& e, const YieldValue& y) {
    const TimeState& time = _engine.GetTime();
    e.frame = time.frameCount();
    e.operation.reset();
    switch (y.GetKind()) {
      case Kind::WaitForSeconds:
        e.wait = Kind::WaitForSeconds;
        e.until = time.timeAsDouble() + y.Seconds();
        break;
      case Kind::WaitForSecondsRealtime:
        e.wait = Kind::WaitForSecondsRealtime;
        e.until = time.unscaledTimeAsDouble() + y.Seconds();
        break;
      case Kind::EndOfFrame:
        e.wait = Kind::EndOfFrame;
        e.endSerial = _endSerial;
        break;
      case Kind::AsyncOperation:
        e.wait = Kind::AsyncOperation;
        e.operation = std::static_pointer_cast<AsyncOperation>(y.GetObject());
        break;
      default:  // the next frame; so is any other object, and an empty nested routine
        e.wait = Kind::NextFrame;
        break;
    }
  }

  void MarkStopped(Entry& e) {
    if (e.stopped) return;
    e.stopped = true;
    ++_stopped;
  }

  void Finish(Entry& e) {
    if (e.stopped) return;
    if (BehaviourRoutines* list = Existing(*e.owner)) std::erase(list->entries, &e);
    MarkStopped(e);
  }

  // Drops stopped entries. Their coroutines go last: a coroutine's locals may start or stop
  // routines as they are destroyed.
  void Compact() {
    std::vector<std::unique_ptr<Entry>> dead;
    size_t kept = 0;
    for (auto& e : _entries) {
      if (e->stopped)
        dead.push_back(std::move(e));
      else
        _entries[kept++] = std::move(e);
    }
    _entries.resize(kept);
    _stopped = 0;
    dead.clear();
  }

  Engine& _engine;
  std::vector<std::unique_ptr<Entry>> _entries;  // in start order
  size_t _stopped = 0;
  int _depth = 0;  // runs and steps under way
  uint64_t _endSerial = 0;
};

void BehaviourRoutines::OnObjectDeactivated(Behaviour&) {
  scheduler.StopAll(*this);
}
void BehaviourRoutines::OnBehaviourDestroyed(Behaviour&) {
  scheduler.StopAll(*this);
}

}  // namespace

Routine Behaviour::StartCoroutine(Routine routine) {
  try {
    if (!routine) {
      Debug::LogError("StartCoroutine was given no routine.", this);
      return {};
    }
    if (IsDestroyed() || !_object || !_object->IsLiveActive()) {
      Debug::LogError("A routine cannot start on \"" + Name() + "\": the object is not active.", this);
      return {};
    }
    return _object->GetEngine()->Module<RoutineScheduler>().Start(*this, std::move(routine));
  } catch (...) {
    Debug::LogException(std::current_exception(), this);
    return {};
  }
}

// A destroyed Behaviour has no routines left (and its engine may be gone).
void Behaviour::StopCoroutine(const Routine& routine) {
  if (!routine || IsDestroyed()) return;
  if (auto* list = dynamic_cast<BehaviourRoutines*>(_routines.get()))
    list->scheduler.Stop(*list, routine.Enumerator().get());
}

void Behaviour::StopAllCoroutines() {
  if (IsDestroyed()) return;
  if (auto* list = dynamic_cast<BehaviourRoutines*>(_routines.get())) list->scheduler.StopAll(*list);
}

}  // namespace Engyn
