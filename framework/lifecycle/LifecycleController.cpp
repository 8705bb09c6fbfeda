/*
 * Runs the lifecycle as a state machine: Update looks at the current phase and lets the matching
 * phase object do one frame of work. Setup and teardown step through routines one component at a
 * time, start and cleanup go through their list in one call, and update visits its components
 * every frame. Each phase can say whether it has run a given object, and cleanup asks the other
 * phases before it handles some components. Teardown, a successful cancel, an error or the owner
 * can lead to Dispose, which runs cleanup before it disposes the phases.
 */
#include "framework/lifecycle/LifecycleController.hpp"

#include <algorithm>
#include <utility>

#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::Lifecycle {

namespace {
// A phase has run the components below `executed`; a component it has not reached yet is not
// reported as run.
PhaseComponentStateType StateAt(int index, int executed) {
  // A negative index means the phase does not hold the object. With executed at 2, indexes 0 and 1
  // give Executed and index 2 gives Registered.
  if (index < 0) return PhaseComponentStateType::Unregistered;
  return index < executed ? PhaseComponentStateType::Executed : PhaseComponentStateType::Registered;
}
}  // namespace

// The scheduler's registration: it does not own the controller, which removes it when disposed.
class LifecycleController::Ticker : public Utils::IDeltaUpdateable<float> {
 public:
  explicit Ticker(LifecycleController* controller) : _controller(controller) {}
  void Update(float dt) override {
    if (_controller) _controller->Update(dt);
  }
  // After this a ticker that is still shared elsewhere does nothing when updated.
  void Detach() { _controller = nullptr; }

 private:
  LifecycleController* _controller;
};

// Keeps two vectors in step: _wholes[i] is the address of the complete object behind _items[i].
// That address is the same whichever interface the pointer has, so phases can recognise an object
// across roles. A null or repeated component returns false and changes nothing.
template <class T>
bool LifecycleController::ComponentList<T>::Add(std::shared_ptr<T> component) {
  if (!component) return false;
  const void* whole = dynamic_cast<const void*>(component.get());
  if (IndexOf(whole) >= 0) return false;
  _items.push_back(std::move(component));
  _wholes.push_back(whole);
  return true;
}

template <class T>
int LifecycleController::ComponentList<T>::IndexOf(const void* whole) const {
  auto it = std::find(_wholes.begin(), _wholes.end(), whole);
  return it == _wholes.end() ? -1 : static_cast<int>(it - _wholes.begin());
}

template <class T>
PhaseComponentStateType LifecycleController::CoroutinePhase<T>::GetComponentState(
    const void* component) const {
  // The component at the position counts once its routine has started.
  return StateAt(_components.IndexOf(component), _enumerator ? _position + 1 : _position);
}

// Takes at most one routine step per call. A new routine is created and stepped in the same call;
// when it ends, or the component gave none, the next component waits for the next call. Two
// components without routines thus take two frames.
template <class T>
void LifecycleController::CoroutinePhase<T>::Update() {
  if (_position >= _components.Count()) return;
  if (!_enumerator) _enumerator = RunComponent(*_components[_position]);
  if (_enumerator && _enumerator.MoveNext()) return;
  // Has to be emptied along with the move, since GetComponentState takes a set routine to mean
  // that the component at the position has started.
  _enumerator = Engyn::Routine();
  ++_position;
}

// Walking down, the components at or above the position have run.
PhaseComponentStateType LifecycleController::TeardownPhase::GetComponentState(const void* component) const {
  const int index = _components.IndexOf(component);
  if (index < 0) return PhaseComponentStateType::Unregistered;
  // With three components and the position at 1, indexes 1 and 2 give Executed and 0 gives
  // Registered. A position of 3 or more means the walk has not begun, so none counts as run.
  return index >= _position && _position < _components.Count() ? PhaseComponentStateType::Executed
                                                               : PhaseComponentStateType::Registered;
}

void LifecycleController::TeardownPhase::Update() {
  // Begins the walk at the last component: with three the position becomes 2, with none it becomes
  // -1 and the next line returns.
  if (_position >= _components.Count()) _position = _components.Count() - 1;
  if (_position < 0) return;
  if (!_enumerator) {
    _enumerator = RunComponent(*_components[_position]);
    if (!_enumerator) {
      --_position;
      return;
    }
  }
  if (_enumerator.MoveNext()) return;
  _enumerator = Engyn::Routine();
  --_position;
}

template <class T>
PhaseComponentStateType LifecycleController::InstantPhase<T>::GetComponentState(const void* component) const {
  return StateAt(_components.IndexOf(component), _position);
}

template <class T>
void LifecycleController::InstantPhase<T>::Run() {
  // Components registered during the run are included.
  for (_position = 0; _position < _components.Count(); ++_position) {
    // The local copy keeps the component alive through its own call, even if that call makes the
    // list let go of it.
    std::shared_ptr<T> component = _components[_position];
    ExecuteComponent(*component);
  }
}

void LifecycleController::CleanupPhase::ExecuteComponent(ICleanupComponent& component) {
  if (dynamic_cast<IExecutionCleanupComponent*>(&component)) {
    // The providers compare complete-object addresses, so the cleanup interface pointer itself
    // would not do for the lookup.
    const void* whole = dynamic_cast<const void*>(&component);
    const bool executed =
        std::any_of(_providers.begin(), _providers.end(), [whole](const IComponentStateProvider* p) {
          return p->GetComponentState(whole) == PhaseComponentStateType::Executed;
        });
    if (!executed) return;
  }
  component.Cleanup();
}

PhaseComponentStateType LifecycleController::UpdatePhase::GetComponentState(const void* component) const {
  return StateAt(_components.IndexOf(component), _position);
}

void LifecycleController::UpdatePhase::Update(float dt) {
  for (int i = 0; i < _components.Count(); ++i) {
    std::shared_ptr<IUpdateComponent> component = _components[i];
    component->Update(dt);
    // Only raised here: after a first frame over three components it stays 3 while the second
    // frame counts from 1 again, so components keep their Executed state between frames.
    _position = std::max(_position, i + 1);
  }
}

PhaseComponentStateType LifecycleController::CancelPhase::GetComponentState(const void* component) const {
  // The phase records only that cancelling has begun, so from then on each of its components
  // counts as run, even one not called yet.
  if (_components.IndexOf(component) < 0) return PhaseComponentStateType::Unregistered;
  return _started ? PhaseComponentStateType::Executed : PhaseComponentStateType::Registered;
}

void LifecycleController::CancelPhase::Run() {
  if (_started) return;
  _started = true;
  _successfulEventsCount = 0;
  _totalEventsCount = 0;
  // With no components 0 < 0 is false, so the outcome is reported at once; otherwise this returns
  // without telling anyone.
  CheckCompletion();
  // A component may answer at once, and the answer may dispose the controller.
  for (const auto& component : _components.Snapshot()) component->Cancel(*this);
}

void LifecycleController::CancelPhase::OnCancelled(bool successful) {
  ++_totalEventsCount;
  if (successful) ++_successfulEventsCount;
  CheckCompletion();
}

// With two components the first answer brings the total to 1 and nothing happens; the second
// brings it to 2 and the outcome goes out. The registered listeners hear it before _lastListener
// does.
void LifecycleController::CancelPhase::CheckCompletion() {
  if (_totalEventsCount < _components.Count()) return;
  const bool successful = Successful();
  for (const auto& listener : _listeners.Snapshot()) listener->OnCancelled(successful);
  if (_lastListener) _lastListener->OnCancelled(successful);
}

// The scheduler may be null; the owner then has to call Update itself. The cleanup phase gets
// pointers to the other five phases, which live as long as it does.
LifecycleController::LifecycleController(std::shared_ptr<Utils::IUpdateScheduler> scheduler)
    : _cancelPhase(this),
      _cleanupPhase({&_setupPhase, &_cancelPhase, &_startPhase, &_updatePhase, &_teardownPhase}),
      _errors(this),
      _scheduler(std::move(scheduler)),
      _ticker(std::make_shared<Ticker>(this)) {}

LifecycleController::~LifecycleController() {
  if (_scheduler) _scheduler->Remove(_ticker.get());
  _ticker->Detach();
}

void LifecycleController::RegisterSetupComponent(std::shared_ptr<ISetupComponent> component) {
  _setupPhase.RegisterComponent(std::move(component));
}
void LifecycleController::RegisterStartComponent(std::shared_ptr<IStartComponent> component) {
  _startPhase.RegisterComponent(std::move(component));
}
void LifecycleController::RegisterUpdateComponent(std::shared_ptr<IUpdateComponent> component) {
  _updatePhase.RegisterComponent(std::move(component));
}
void LifecycleController::RegisterCleanupComponent(std::shared_ptr<ICleanupComponent> component) {
  _cleanupPhase.RegisterComponent(std::move(component));
}
void LifecycleController::RegisterTeardownComponent(std::shared_ptr<ITeardownComponent> component) {
  _teardownPhase.RegisterComponent(std::move(component));
}
void LifecycleController::RegisterCancelComponent(std::shared_ptr<ICancelComponent> component) {
  _cancelPhase.RegisterComponent(std::move(component));
}
void LifecycleController::RegisterCancelListener(std::shared_ptr<ICancelListener> listener) {
  _cancelPhase.RegisterListener(std::move(listener));
}
void LifecycleController::RegisterErrorDispatcher(std::shared_ptr<IErrorDispatcher> dispatcher) {
  _errors.RegisterDispatcher(std::move(dispatcher));
}
void LifecycleController::RegisterErrorHandler(std::shared_ptr<IErrorHandler> handler) {
  _errors.RegisterHandler(std::move(handler));
}

// Only a stopped controller can start. The start phase is not among the resets, as its Run sets
// the position back to zero itself.
void LifecycleController::Start() {
  if (_phase != PhaseType::Stopped) throw Engyn::InvalidOperationError(StartError);
  _phase = PhaseType::Setup;
  _setupPhase.Reset();
  _cancelPhase.Reset();
  _updatePhase.Reset();
  _teardownPhase.Reset();
  _cleanupPhase.Reset();
  if (_scheduler)
    _scheduler->Add(std::shared_ptr<Utils::IDeltaUpdateable<float>>(_ticker),
                    Utils::UpdateableTimeMode::GameTimeScaled, 0);
}

void LifecycleController::Cancel() {
  if (_phase != PhaseType::Setup) throw Engyn::InvalidOperationError(CancelError);
  // Set before the run, because a component may answer from inside it and OnCancelled drops
  // answers that arrive in any other phase.
  _phase = PhaseType::Cancel;
  _cancelPhase.Run();
}

// Only switches the phase; the teardown routines begin with the next Update.
void LifecycleController::Teardown() {
  if (_phase != PhaseType::Update) throw Engyn::InvalidOperationError(TeardownError);
  _phase = PhaseType::Teardown;
}

// Handles one phase per call: start components run in the frame after setup ends, and updates
// begin one frame later. The default covers the phases with no work per frame.
void LifecycleController::Update(float dt) {
  switch (_phase) {
    case PhaseType::Setup:
      _setupPhase.Update();
      if (_setupPhase.Finished()) _phase = PhaseType::Start;
      break;
    case PhaseType::Start:
      _startPhase.Run();
      // A start component may have ended the lifecycle.
      if (_phase == PhaseType::Start) _phase = PhaseType::Update;
      break;
    case PhaseType::Update:
      _updatePhase.Update(dt);
      break;
    case PhaseType::Teardown:
      _teardownPhase.Update();
      if (_teardownPhase.Finished()) Dispose();
      break;
    default:
      break;
  }
}

void LifecycleController::Dispose() {
  if (_phase == PhaseType::Cleanup) return;
  if (_scheduler) _scheduler->Remove(_ticker.get());
  // Set before cleanup runs, so a Dispose or OnError called by a cleanup component returns at
  // once.
  _phase = PhaseType::Cleanup;
  // Must come before the phases are disposed, because cleanup asks them which components have run.
  _cleanupPhase.Run();
  _errors.Dispose();
  _setupPhase.Dispose();
  _startPhase.Dispose();
  _updatePhase.Dispose();
  _cancelPhase.Dispose();
  _teardownPhase.Dispose();
  _cleanupPhase.Dispose();
}

// Answers outside the cancel phase are dropped. After a success the controller can start again
// unless DisposeAfterCancel is set; after a failure it goes on to the start phase, not back to
// setup.
void LifecycleController::OnCancelled(bool successful) {
  if (_phase != PhaseType::Cancel) return;
  if (successful) {
    _phase = PhaseType::Stopped;
    if (DisposeAfterCancel) Dispose();
  } else {
    _phase = PhaseType::Start;
  }
}

void LifecycleController::OnError(const Base::Error& error) {
  if (_phase == PhaseType::Cleanup) return;
  // Handlers are told first, since Dispose also disposes _errors.
  _errors.OnError(error);
  Dispose();
}

}  // namespace Lanternfold::Lifecycle
