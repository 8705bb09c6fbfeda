#pragma once
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/lifecycle/IEventProcessor.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Lifecycle {

namespace Detail {
// One line for an event dropped at the nesting bound.
void LogDroppedEvent(const Engyn::TypeInfo& type, int depth);
}  // namespace Detail

// The typed event processor (see IEventProcessor). Dispatch reads snapshots of the
// registrations, refreshed when an outermost Process begins and the live maps changed since
// the last refresh, so registrations made while processing wait for the next outermost Process.
// Nested Process calls beyond MaxDepth are dropped with one log line: a script that posts its
// own trigger cannot exhaust the stack.
template <class T = Untyped, class S = Untyped, class R = Untyped>
class EventProcessor : public Engyn::Object,
                       public IEventProcessor<T, S, R>,
                       public IEventHandler<T>,
                       public IStateEventHandler<S, T>,
                       public virtual Engyn::IDisposable {
  using Base = IEventProcessor<T, S, R>;
  using typename Base::HandlerFactory;
  using typename Base::HandlerRegistry;
  using typename Base::Result;
  using typename Base::ValidatorFactory;
  using typename Base::ValidatorRegistry;

 public:
  static constexpr int MaxDepth = 64;

  // When false an event reaches the registries of its own run-time type only; when true also
  // those of its bases, its interfaces and the root type.
  bool DerivedEventSupport = false;

  EventProcessor() = default;
  explicit EventProcessor(bool derivedEventSupport) : DerivedEventSupport(derivedEventSupport) {}
  EventProcessor(const EventProcessor&) = delete;
  EventProcessor& operator=(const EventProcessor&) = delete;
  // Ends with the processor: a subscription that outlives it removes nothing.
  const Liveness& Life() const { return _life; }

  bool Process(const T& action) override {
    Result result;
    return Process(nullptr, action, result);
  }
  bool Process(const S* state, const T& action) override {
    Result result;
    return Process(state, action, result);
  }
  bool Process(const S* state, const T& action, Result& result) override {
    result.reset();
    if (_depth >= MaxDepth) {
      Detail::LogDroppedEvent(Engyn::TypeOf(typeid(action)), _depth);
      return false;
    }
    if (_depth == 0) UpdateContainers();
    ++_depth;
    struct Restore {
      int& depth;
      ~Restore() { --depth; }
    } restore{_depth};
    const bool success = Validate(state, action, result);
    return DoProcess(state, action, success, result);
  }
  using Base::Process;

  void Handle(const T& ev) override { Process(ev); }
  void Handle(const S* state, const T& ev) override { Process(state, ev); }

  // Empties every map; the processor stays usable. Called while processing, the snapshots in
  // use are kept until the outermost Process ends.
  void Dispose() override {
    _validators.clear();
    _handlers.clear();
    if (_depth == 0) {
      _iterValidators.clear();
      _iterHandlers.clear();
    }
    _dirty = true;
  }

  int Depth() const { return _depth; }

 protected:
  bool InsertHandler(const Engyn::TypeInfo& type, HandlerFactory make, const EventKey& key,
                     const std::shared_ptr<IEventRegistration>& entry) override {
    HandlerRegistry& reg = FindOrAdd(_handlers, type, make);
    return Changed(reg.Register(key, entry));
  }
// g++ 12 warns of an uninitialised temporary in a speculatively devirtualised Register.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
  bool InsertValidator(const Engyn::TypeInfo& type, ValidatorFactory make, const EventKey& key,
                       const std::shared_ptr<IEventRegistration>& entry) override {
    ValidatorRegistry& reg = FindOrAdd(_validators, type, make);
    return Changed(reg.Register(key, entry));
  }
#pragma GCC diagnostic pop
  bool RemoveKey(const Engyn::TypeInfo& type, const EventKey& key, bool handler) override {
    if (handler) {
      auto* reg = Find(_handlers, type);
      return Changed(reg && reg->Unregister(key));
    }
    auto* reg = Find(_validators, type);
    return Changed(reg && reg->Unregister(key));
  }
  void RemoveType(const Engyn::TypeInfo& type, bool handlers) override {
    if (handlers)
      Changed(std::erase_if(_handlers, [&](const auto& e) { return e.first == &type; }) > 0);
    else
      Changed(std::erase_if(_validators, [&](const auto& e) { return e.first == &type; }) > 0);
  }
  Engyn::Subscription Token(const Engyn::TypeInfo& type, const EventKey& key,
                            std::weak_ptr<IEventRegistration> entry, bool handler) override {
    Guarded<EventProcessor> self(*this);
    return Engyn::Subscription([self, &type, key, entry = std::move(entry), handler] {
      auto registration = entry.lock();
      if (!self || !registration) return;
      EventProcessor& p = *self;
      if (handler) {
        if (auto* reg = Find(p._handlers, type)) p.Changed(reg->UnregisterEntry(key, registration.get()));
      } else if (auto* reg = Find(p._validators, type)) {
        p.Changed(reg->UnregisterEntry(key, registration.get()));
      }
    });
  }

 private:
  template <class Reg>
  using Map = std::vector<std::pair<const Engyn::TypeInfo*, std::unique_ptr<Reg>>>;

  template <class Reg>
  static Reg* Find(const Map<Reg>& map, const Engyn::TypeInfo& type) {
    for (const auto& [t, reg] : map)
      if (t == &type) return reg.get();
    return nullptr;
  }
  template <class Reg>
  static Reg& FindOrAdd(Map<Reg>& map, const Engyn::TypeInfo& type, std::unique_ptr<Reg> (*make)()) {
    if (Reg* reg = Find(map, type)) return *reg;
    std::unique_ptr<Reg> made = make();
    Reg& added = *made;
    map.push_back({&type, std::move(made)});
    return added;
  }
  bool Changed(bool changed) {
    if (changed) _dirty = true;
    return changed;
  }

  // The snapshots become the live maps (registries reused in place); targets found gone are
  // dropped from the live maps first.
  void UpdateContainers() {
    if (!_dirty) return;
    _dirty = false;
    Refresh(_validators, _iterValidators);
    Refresh(_handlers, _iterHandlers);
  }
  template <class Reg>
  static void Refresh(Map<Reg>& live, Map<Reg>& iter) {
    for (auto& [type, reg] : live) {
      reg->DropExpired();
      if (Reg* copy = Find(iter, *type))
        copy->Load(*reg);
      else
        iter.emplace_back(type, reg->Clone());
    }
    std::erase_if(iter, [&](const auto& e) { return !Find(live, *e.first); });
    // Keep the live order: a type registered again after its removal goes last.
    std::stable_sort(iter.begin(), iter.end(), [&](const auto& a, const auto& b) {
      return Position(live, a.first) < Position(live, b.first);
    });
  }
  template <class Reg>
  static size_t Position(const Map<Reg>& map, const Engyn::TypeInfo* type) {
    for (size_t i = 0; i < map.size(); ++i)
      if (map[i].first == type) return i;
    return map.size();
  }

  bool Validate(const S* state, const T& ev, Result& result) {
    result.reset();
    if (!DerivedEventSupport) {
      ValidatorRegistry* reg = Find(_iterValidators, Engyn::TypeOf(typeid(ev)));
      if (!reg) return true;
      const bool ok = reg->Validate(state, ev, result);
      if (reg->TakeExpired()) _dirty = true;
      return ok;
    }
    for (auto& [type, reg] : _iterValidators) {
      if (!reg->IsA(ev)) continue;
      const bool ok = reg->Validate(state, ev, result);
      if (reg->TakeExpired()) _dirty = true;
      if (!ok) return false;
    }
    return true;
  }

  bool DoProcess(const S* state, const T& ev, bool success, const Result& result) {
    if (!DerivedEventSupport) {
      HandlerRegistry* reg = Find(_iterHandlers, Engyn::TypeOf(typeid(ev)));
      if (!reg) return false;
      const bool handled = reg->Handle(state, ev, success, result);
      if (reg->TakeExpired()) _dirty = true;
      return handled;
    }
    bool handled = false;
    for (auto& [type, reg] : _iterHandlers) {
      if (!reg->IsA(ev)) continue;
      handled = reg->Handle(state, ev, success, result) || handled;
      if (reg->TakeExpired()) _dirty = true;
    }
    return handled;
  }

  Map<ValidatorRegistry> _validators;
  Map<HandlerRegistry> _handlers;
  Map<ValidatorRegistry> _iterValidators;
  Map<HandlerRegistry> _iterHandlers;
  int _depth = 0;
  bool _dirty = false;
  // Tokens reach the processor through this; it goes with the processor.
  Liveness _life;
};

// The processor of events K (state and result untyped).
template <class K>
using TypedEventProcessor = EventProcessor<K>;
// The processor with a typed state (event and result untyped).
template <class S>
using StateEventProcessor = EventProcessor<Untyped, S, Untyped>;
template <class S>
using IStateEventProcessor = IEventProcessor<Untyped, S, Untyped>;

}  // namespace Lanternfold::Lifecycle
