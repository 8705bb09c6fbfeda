/*
 * Moves components through their lifecycle by keeping one object per phase and the current
 * `PhaseType` in `_phase`. A role's components live in the list of its phase, so an object with
 * several roles is registered in several phases and recognised there by one address. Coroutine
 * phases spread their work over updates with `_position` and `_enumerator`, instant phases go
 * through their list in a single run, and the cancel phase waits for answers. The cleanup phase
 * asks other phases what they did through `IComponentStateProvider`.
 */
#pragma once
#include <climits>
#include <memory>
#include <vector>

#include "framework/lifecycle/ErrorHandlerDispatcher.hpp"
#include "framework/lifecycle/IComponentStateProvider.hpp"
#include "framework/lifecycle/IExecutionCleanupComponent.hpp"
#include "framework/lifecycle/ILifecycleController.hpp"
#include "framework/lifecycle/PhaseType.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Lifecycle {

// The lifecycle of a set of components: setup routines one after another (a step a frame),
// then start, update every frame, teardown routines in reverse order, and cleanup. Setup can be
// cancelled; an error reported by a dispatcher ends the lifecycle. Ticked by the scheduler in
// scaled game time once started; holds its components until it is disposed.
class LifecycleController : public Engyn::Object, public ILifecycleController {
 public:
  // The tests compare these three texts word for word, and a call refused with one of them leaves
  // the phase as it was.
  static constexpr const char* StartError = "Controller can only be started while stopped";
  static constexpr const char* CancelError = "Controller can only be cancelled during the setup phase.";
  static constexpr const char* TeardownError = "Controller can only be teared down during the update phase.";

  // An ordered list of one role's components, each known by the address of the whole object.
  template <class T>
  class ComponentList {
   public:
    bool Add(std::shared_ptr<T> component);
    int Count() const { return static_cast<int>(_items.size()); }
    // There is no range check, so `i` must lie between 0 and `Count() - 1`. The reference lasts
    // only until the list changes; copy the pointer to keep the component longer.
    const std::shared_ptr<T>& operator[](int i) const { return _items[static_cast<size_t>(i)]; }
    // Expects the address of the complete object. With several role interfaces the base subobjects
    // can sit at different addresses, so a plain interface pointer may not be found.
    int IndexOf(const void* whole) const;
    // An index must mean the same component in both vectors, so they are emptied together.
    void Clear() { _items.clear(), _wholes.clear(); }
    // The copy shares ownership, so a walk over it stays valid when a component changes or clears
    // the list meanwhile.
    std::vector<std::shared_ptr<T>> Snapshot() const { return _items; }

   private:
    std::vector<std::shared_ptr<T>> _items;
    std::vector<const void*> _wholes;
  };

  // Routines of its components, run one after another, a step a frame.
  template <class T>
  class CoroutinePhase : public IComponentStateProvider, public virtual Engyn::IDisposable {
   public:
    PhaseComponentStateType GetComponentState(const void* component) const override;
    void Dispose() override { _components.Clear(); }
    // Drops the routine as well as the position; otherwise a restarted phase would resume a
    // half-run routine of the previous run. The components stay registered.
    virtual void Reset() {
      _enumerator = Engyn::Routine();
      _position = 0;
    }
    virtual Engyn::Routine RunComponent(T& component) = 0;
    virtual void Update();
    // An empty list is finished before any update, as 0 >= 0. With three components the phase ends
    // when the position reaches 3.
    virtual bool Finished() const { return _position >= _components.Count(); }
    void RegisterComponent(std::shared_ptr<T> component) { _components.Add(std::move(component)); }

   protected:
    int _position = 0;
    Engyn::Routine _enumerator;
    ComponentList<T> _components;
  };

  class SetupPhase : public CoroutinePhase<ISetupComponent> {
   public:
    // The routine may be empty, which is how a component with nothing to spread over frames
    // answers.
    Engyn::Routine RunComponent(ISetupComponent& component) override { return component.Setup(); }
  };

  // Walks its components from the last to the first.
  class TeardownPhase : public CoroutinePhase<ITeardownComponent> {
   public:
    // The number of components is not known at construction, so a position above any index marks a
    // walk that has not begun.
    TeardownPhase() { _position = INT_MAX; }
    PhaseComponentStateType GetComponentState(const void* component) const override;
    Engyn::Routine RunComponent(ITeardownComponent& component) override { return component.Teardown(); }
    void Update() override;
    // The walk goes down: three components take positions 2, 1 and 0, and -1 ends it. The base
    // class test would compare against the count and is wrong for this direction.
    bool Finished() const override { return _position < 0; }
    // The base version would set the position to 0, which here is the end of the walk and not its
    // beginning.
    void Reset() override {
      _enumerator = Engyn::Routine();
      _position = INT_MAX;
    }
  };

  // Runs every component at once, in order.
  template <class T>
  class InstantPhase : public IComponentStateProvider {
   public:
    PhaseComponentStateType GetComponentState(const void* component) const override;
    virtual void ExecuteComponent(T& component) = 0;
    void Run();
    void Reset() { _position = 0; }
    void RegisterComponent(std::shared_ptr<T> component) { _components.Add(std::move(component)); }
    void Dispose() { _components.Clear(); }

   protected:
    int _position = 0;
    ComponentList<T> _components;
  };

  class StartPhase : public InstantPhase<IStartComponent> {
   public:
    void ExecuteComponent(IStartComponent& component) override { component.Start(); }
  };

  class CleanupPhase : public InstantPhase<ICleanupComponent> {
   public:
    // The providers are kept as raw pointers and are not owned, so they must outlive this phase.
    explicit CleanupPhase(std::vector<const IComponentStateProvider*> providers)
        : _providers(std::move(providers)) {}
    // An `IExecutionCleanupComponent` is cleaned up only if a provider reports it as executed;
    // other cleanup components need no such proof.
    void ExecuteComponent(ICleanupComponent& component) override;

   private:
    std::vector<const IComponentStateProvider*> _providers;
  };

  // Has no `Finished`, unlike the coroutine phases: updating goes on until a teardown, an error or
  // a disposal ends it.
  class UpdatePhase : public IComponentStateProvider, public virtual Engyn::IDisposable {
   public:
    PhaseComponentStateType GetComponentState(const void* component) const override;
    void Dispose() override { _components.Clear(); }
    virtual void Update(float dt);
    void Reset() { _position = 0; }
    void RegisterComponent(std::shared_ptr<IUpdateComponent> component) {
      _components.Add(std::move(component));
    }

   private:
    int _position = 0;
    ComponentList<IUpdateComponent> _components;
  };

  // Stands between the components and the listeners. Components answer to this object through
  // `OnCancelled`, and the listeners hear one combined result after the last answer has come in.
  class CancelPhase : public IComponentStateProvider, public ICancelListener {
   public:
    // The last listener is told after the registered ones, so they hear the result before the
    // phase changes. It is not owned and must outlive this object.
    explicit CancelPhase(ICancelListener* lastListener) : _lastListener(lastListener) {}
    PhaseComponentStateType GetComponentState(const void* component) const override;
    void OnCancelled(bool successful) override;
    void Run();
    void Reset() { _started = false; }
    // One refusal is enough to fail: answers of true and false give 1 of 2. With no cancel
    // components both counts are 0 and the cancellation succeeds at once.
    bool Successful() const { return _successfulEventsCount == _totalEventsCount; }
    void RegisterComponent(std::shared_ptr<ICancelComponent> component) {
      _components.Add(std::move(component));
    }
    void RegisterListener(std::shared_ptr<ICancelListener> listener) { _listeners.Add(std::move(listener)); }
    void Dispose() {
      _components.Clear();
      _listeners.Clear();
    }

   private:
    void CheckCompletion();

    int _successfulEventsCount = 0;
    int _totalEventsCount = 0;
    bool _started = false;
    ComponentList<ICancelComponent> _components;
    ComponentList<ICancelListener> _listeners;
    ICancelListener* _lastListener;
  };

  explicit LifecycleController(std::shared_ptr<Utils::IUpdateScheduler> scheduler = nullptr);
  ~LifecycleController() override;
  // Registered dispatchers hold the plain address of this controller as their handler, and a copy
  // would not be known to them.
  LifecycleController(const LifecycleController&) = delete;
  LifecycleController& operator=(const LifecycleController&) = delete;

  void RegisterSetupComponent(std::shared_ptr<ISetupComponent> component) override;
  void RegisterStartComponent(std::shared_ptr<IStartComponent> component) override;
  void RegisterUpdateComponent(std::shared_ptr<IUpdateComponent> component) override;
  void RegisterCleanupComponent(std::shared_ptr<ICleanupComponent> component) override;
  void RegisterTeardownComponent(std::shared_ptr<ITeardownComponent> component) override;
  void RegisterCancelComponent(std::shared_ptr<ICancelComponent> component) override;
  void RegisterCancelListener(std::shared_ptr<ICancelListener> listener) override;
  void RegisterErrorDispatcher(std::shared_ptr<IErrorDispatcher> dispatcher) override;
  void RegisterErrorHandler(std::shared_ptr<IErrorHandler> handler) override;

  void Start() override;
  void Cancel() override;
  void Teardown() override;
  void Update(float dt) override;
  void Dispose() override;
  void OnCancelled(bool successful) override;
  void OnError(const Base::Error& error) override;

  PhaseType Phase() const { return _phase; }
  // Whether a successful cancellation disposes the controller.
  bool DisposeAfterCancel = true;

 private:
  // Declared without a body, which is enough for the `shared_ptr` member below.
  class Ticker;

  SetupPhase _setupPhase;
  CancelPhase _cancelPhase;
  StartPhase _startPhase;
  UpdatePhase _updatePhase;
  TeardownPhase _teardownPhase;
  // Declared after the other phases, so it is built after them and destroyed before them, and
  // pointers to them stay valid for its whole life.
  CleanupPhase _cleanupPhase;
  ErrorHandlerDispatcher _errors;
  std::shared_ptr<Utils::IUpdateScheduler> _scheduler;
  std::shared_ptr<Ticker> _ticker;
  PhaseType _phase = PhaseType::Stopped;
};

}  // namespace Lanternfold::Lifecycle
