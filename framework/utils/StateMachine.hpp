#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

#include "framework/base/Format.hpp"
#include "framework/utils/IState.hpp"
#include "framework/utils/SynchronizedEvent.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Utils {

namespace detail {
// A key's own hash: GetHashCode() when it has one, else std::hash.
template <class K>
size_t KeyHash(const K& key) {
  if constexpr (requires(const K& k) { k.GetHashCode(); })
    return static_cast<size_t>(key.GetHashCode());
  else
    return std::hash<K>{}(key);
}
// A key's text: a type's full name, else as "{0}" formats it, else an enum's number.
template <class K>
std::string KeyText(const K& key) {
  if constexpr (std::is_same_v<K, const Engyn::TypeInfo*>)
    return key ? key->FullName() : std::string();
  else if constexpr (requires(const K& k) { FormatArg(k); })
    return Format("{0}", key);
  else if constexpr (std::is_enum_v<K>)
    return Format("{0}", static_cast<std::underlying_type_t<K>>(key));
  else
    return Engyn::TypeOf<K>().FullName();
}
}  // namespace detail

// StateMachine<Transition, StateType, State>: states keyed by StateType;
// StateMachine<Transition, State>: keyed by their run-time types;
// StateMachine<Transition>: the same over IState.
template <class Transition, class... Keys>
class StateMachine;

// Runs one state at a time. A change is scheduled with a delay that elapses over Update calls;
// changing to a key enters a fresh clone of the prototype defined for it. The machine owns its
// prototypes, the pending and the current state. StateChanged may be subscribed to from any
// thread; everything else belongs to the owner's thread.
template <class Transition, class StateType, class State>
class StateMachine<Transition, StateType, State> : public Engyn::IDisposable {
  static_assert(std::is_base_of_v<IState, State>, "states implement IState");

 public:
  // A transition defined for one source state.
  class StateTransition {
   public:
    StateTransition(Transition transition, StateType state)
        : _transition(std::move(transition)), _state(std::move(state)) {}
    const Transition& GetTransition() const { return _transition; }
    const StateType& GetState() const { return _state; }
    bool operator==(const StateTransition& o) const {
      return _transition == o._transition && _state == o._state;
    }
    bool operator!=(const StateTransition& o) const { return !(*this == o); }
    size_t GetHashCode() const { return detail::KeyHash(_transition) ^ detail::KeyHash(_state); }
    std::string ToString() const { return detail::KeyText(_transition) + "," + detail::KeyText(_state); }

   private:
    Transition _transition;
    StateType _state;
  };

  // Key comparers that call the keys' own equality and hash.
  struct StateMachineTransitionEqualityComparer {
    bool operator()(const Transition& a, const Transition& b) const { return a == b; }
    size_t operator()(const Transition& t) const { return detail::KeyHash(t); }
  };
  struct StateMachineStateTypeEqualityComparer {
    bool operator()(const StateType& a, const StateType& b) const { return a == b; }
    size_t operator()(const StateType& s) const { return detail::KeyHash(s); }
  };

  // Raised after each switch with the new current key.
  SynchronizedEvent<StateType> StateChanged;

  StateMachine() = default;
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  State* CurrentState() const { return _currentState.get(); }
  const StateType& CurrentStateType() const { return _currentStateType; }
  const StateType& LastStateType() const { return _lastStateType; }
  // A state is pending.
  bool IsInTransition() const { return _nextState != nullptr; }

  // Each replaces an earlier definition of the same key.
  void DefineState(const StateType& type, std::unique_ptr<State> state) { _states[type] = std::move(state); }
  void DefineTransition(const Transition& trans, const StateType& to) { _transitions[trans] = to; }
  void DefineTransition(const StateType& from, const Transition& trans, const StateType& to) {
    _stateTransitions[StateTransition(trans, from)] = to;
  }

  // Schedules a fresh clone of the prototype of `type`; false, with nothing changed, without one.
  bool ChangeToState(const StateType& type, float deltaTime) {
    auto it = _states.find(type);
    if (it == _states.end() || !it->second) return false;
    return ChangeToState(type, CloneOf(*it->second), deltaTime);
  }
  // Schedules `state` under `type`; a state already pending is dropped without further calls.
  bool ChangeToState(const StateType& type, std::unique_ptr<State> state, float deltaTime) {
    CallScope scope(*this);
    if (State* current = _currentState.get()) current->OnStateUnload();
    _nextStateDeltaTime = deltaTime;
    Retire(std::move(_nextState));
    _nextState = std::move(state);
    _nextStateType = type;
    if (State* next = _nextState.get()) next->OnStateLoad();
    return true;
  }
  // The target defined for the current key wins over the one defined from any state.
  bool ChangeToStateWithTransition(const Transition& trans, float deltaTime) {
    if (auto it = _stateTransitions.find(StateTransition(trans, _currentStateType));
        it != _stateTransitions.end())
      return ChangeToState(StateType(it->second), deltaTime);
    if (auto it = _transitions.find(trans); it != _transitions.end())
      return ChangeToState(StateType(it->second), deltaTime);
    return false;
  }

  // The delay runs down; once it is spent a pending state becomes current (the previous one
  // exits, the new one enters, StateChanged is raised), then the current state updates.
  void Update(float dt) {
    CallScope scope(*this);
    _nextStateDeltaTime -= dt;
    if (_nextStateDeltaTime <= 0 && _nextState) {
      std::unique_ptr<State> previous = std::move(_currentState);
      StateType previousType = _currentStateType;
      _currentState = std::move(_nextState);
      _currentStateType = _nextStateType;
      State* entering = _currentState.get();
      if (previous) {
        _lastStateType = std::move(previousType);
        State* exiting = previous.get();
        Retire(std::move(previous));
        exiting->OnStateExit();
      }
      entering->OnStateEnter();
      StateChanged.Raise(_currentStateType);
    }
    if (State* current = _currentState.get()) current->Update();
  }
  void FixedUpdate() {
    CallScope scope(*this);
    if (State* current = _currentState.get()) current->FixedUpdate();
  }
  // Drops the pending state; the current one unloads, exits and goes.
  void Dispose() override {
    CallScope scope(*this);
    Retire(std::move(_nextState));
    if (!_currentState) return;
    State* current = _currentState.get();
    Retire(std::move(_currentState));
    current->OnStateUnload();
    current->OnStateExit();
  }

 private:
  // States dropped while one of them may be running a callback are freed when the outermost
  // call of the machine returns, not under the running state.
  class CallScope {
   public:
    explicit CallScope(StateMachine& m) : _m(m) { ++_m._depth; }
    ~CallScope() {
      if (--_m._depth == 0) _m._retired.clear();
    }
    CallScope(const CallScope&) = delete;
    CallScope& operator=(const CallScope&) = delete;

   private:
    StateMachine& _m;
  };
  void Retire(std::unique_ptr<State> state) {
    if (state) _retired.push_back(std::move(state));
  }

  static std::unique_ptr<State> CloneOf(const State& prototype) {
    std::unique_ptr<IState> clone = prototype.Clone();
    if (!clone) return nullptr;
    auto* state = dynamic_cast<State*>(clone.get());
    if (!state)
      throw Engyn::InvalidCastError("The clone of a " + Engyn::TypeOf(typeid(prototype)).FullName() +
                                    " is not a " + Engyn::TypeOf<State>().FullName() + ".");
    clone.release();
    return std::unique_ptr<State>(state);
  }

  struct StateTransitionHash {
    size_t operator()(const StateTransition& t) const { return t.GetHashCode(); }
  };

  float _nextStateDeltaTime = 0;
  StateType _nextStateType{};
  std::unique_ptr<State> _nextState;
  StateType _lastStateType{};
  std::unordered_map<StateTransition, StateType, StateTransitionHash> _stateTransitions;
  std::unordered_map<Transition, StateType, StateMachineTransitionEqualityComparer,
                     StateMachineTransitionEqualityComparer>
      _transitions;
  std::unordered_map<StateType, std::unique_ptr<State>, StateMachineStateTypeEqualityComparer,
                     StateMachineStateTypeEqualityComparer>
      _states;
  StateType _currentStateType{};
  std::unique_ptr<State> _currentState;
  int _depth = 0;
  std::vector<std::unique_ptr<State>> _retired;
};

// States keyed by their run-time types.
template <class Transition, class State>
class StateMachine<Transition, State> : public StateMachine<Transition, const Engyn::TypeInfo*, State> {
  using Base = StateMachine<Transition, const Engyn::TypeInfo*, State>;

 public:
  using Base::ChangeToState;
  using Base::DefineState;
  using Base::DefineTransition;

  // Under the state's own run-time type.
  void DefineState(std::unique_ptr<State> state) {
    if (!state) throw Engyn::ArgumentNullError("state");
    const Engyn::TypeInfo* type = &Engyn::TypeOf(typeid(*state));
    Base::DefineState(type, std::move(state));
  }
  template <class S>
  void DefineState(std::unique_ptr<State> state) {
    Base::DefineState(&Engyn::TypeOf<S>(), std::move(state));
  }
  // From a state of type F to one of type T.
  template <class F, class T>
  void DefineTransition(const Transition& trans) {
    Base::DefineTransition(&Engyn::TypeOf<F>(), trans, &Engyn::TypeOf<T>());
  }
  // From any state to one of type T.
  template <class T>
  void DefineTransition(const Transition& trans) {
    Base::DefineTransition(trans, &Engyn::TypeOf<T>());
  }
  template <class S>
  bool ChangeToState(float deltaTime) {
    return Base::ChangeToState(&Engyn::TypeOf<S>(), deltaTime);
  }
  template <class S>
  bool ChangeToState(std::unique_ptr<State> state, float deltaTime) {
    return Base::ChangeToState(&Engyn::TypeOf<S>(), std::move(state), deltaTime);
  }
};

template <class Transition>
class StateMachine<Transition> : public StateMachine<Transition, IState> {};

}  // namespace Lanternfold::Utils
