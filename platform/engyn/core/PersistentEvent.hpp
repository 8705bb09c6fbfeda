#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Fields.hpp"
#include "platform/engyn/core/Methods.hpp"

namespace Engyn {

// One call stored with a component: a listed method ("Type.Method") on a target, with an
// optional fixed argument. Data files check all three when they read it.
struct PersistentCall {
  std::shared_ptr<EngineObject> target;
  std::string method;
  MethodArgument argument;
};

namespace detail {
// Calls each call whose target is alive, through the method allow-list.
void InvokePersistentCalls(const std::vector<PersistentCall>& calls);
}  // namespace detail

// An event stored with a component: calls read from data, then runtime listeners. Copies made
// by Instantiate take the calls (their targets remapped into the copy), never the listeners;
// destroying the owner drops its listeners. Both lists are walked over a snapshot, so a
// listener may change either or destroy the owner.
template <class... Args>
class PersistentEvent {
 public:
  using Listener = Action<Args...>;

  void AddListener(Listener l) { _runtime.Add(std::move(l)); }
  void RemoveListener(const Listener& l) { _runtime.Remove(l); }
  // Runtime listeners only: the stored calls stay.
  void RemoveAllListeners() { _runtime.Clear(); }
  size_t ListenerCount() const { return _runtime.Count(); }

  void Invoke(Args... args) const {
    if (!_calls.empty()) {
      std::vector<PersistentCall> snapshot = _calls;
      detail::InvokePersistentCalls(snapshot);
    }
    _runtime.Raise(args...);
  }

  const std::vector<PersistentCall>& PersistentCalls() const { return _calls; }
  size_t GetPersistentEventCount() const { return _calls.size(); }
  void AddPersistentCall(PersistentCall call) { _calls.push_back(std::move(call)); }
  void SetPersistentCalls(std::vector<PersistentCall> calls) { _calls = std::move(calls); }

 private:
  friend struct FieldTraits<PersistentEvent>;
  std::vector<PersistentCall> _calls;
  Event<Args...> _runtime;
};

template <class... Args>
struct FieldTraits<PersistentEvent<Args...>> {
  static constexpr FieldOps Ops() {
    using E = PersistentEvent<Args...>;
    FieldOps ops{FieldKind::PersistentEvent, &TypeOf<E>, true, [](void* d, const void* s) {
                   static_cast<E*>(d)->_calls = static_cast<const E*>(s)->_calls;
                 }};
    ops.persistentCalls = [](void* p) { return &static_cast<E*>(p)->_calls; };
    ops.clearRuntime = [](void* p) { static_cast<E*>(p)->_runtime.Clear(); };
    return ops;
  }
};

}  // namespace Engyn
