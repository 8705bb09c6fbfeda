#pragma once
#include <algorithm>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

#include "framework/lifecycle/EventKey.hpp"
#include "framework/lifecycle/EventListeners.hpp"

namespace Lanternfold::Lifecycle {

// What a registry stores: a wrapper made at registration and shared by the live registry and
// its snapshot. A wrapper that holds its target weakly reports when the target is gone.
class IEventRegistration {
 public:
  virtual ~IEventRegistration() = default;
  virtual bool Expired() const { return false; }
};

// The uniform forms the registries of event type K hold.
template <class S, class K, class R>
class HandlerEntry : public IEventRegistration, public IStateValidatedEventHandler<S, K, R> {};
template <class S, class K, class R>
class ValidatorEntry : public IEventRegistration, public IStateEventValidator<S, K, R> {};

// The handlers of one event type, as the processor sees them whatever the type.
template <class S, class T, class R>
class ITypeHandler {
 public:
  virtual ~ITypeHandler() = default;
  // Adds the entry when `obj` has this registry's form and `key` is new; true when added.
  virtual bool Register(const EventKey& key, const std::shared_ptr<IEventRegistration>& obj) = 0;
  virtual bool Unregister(const EventKey& key) = 0;
  // False when the event is not of this type or nothing live is registered.
  virtual bool Handle(const S* state, const T& action, bool success, const ResultPtr<R>& result) = 0;
  // Empties this registry and copies the other's entries in order (none from another type).
  virtual void Load(const ITypeHandler& other) = 0;
  virtual std::unique_ptr<ITypeHandler> Clone() const = 0;

  // Whether the event is of this registry's type (the type, a subtype or an implementer).
  virtual bool IsA(const T& ev) const = 0;
  // Removes the entry under `key` only while it is still `entry`; true when removed.
  virtual bool UnregisterEntry(const EventKey& key, const IEventRegistration* entry) = 0;
  // Removes the entries whose targets are gone; true when one was removed.
  virtual bool DropExpired() = 0;
  // True once a walk passed a gone target since the last call.
  virtual bool TakeExpired() = 0;
};

template <class S, class T, class R>
class ITypeValidator {
 public:
  virtual ~ITypeValidator() = default;
  virtual bool Register(const EventKey& key, const std::shared_ptr<IEventRegistration>& obj) = 0;
  virtual bool Unregister(const EventKey& key) = 0;
  // Starts from an empty result; the first refusal ends it; the last validator's result stays.
  virtual bool Validate(const S* state, const T& ev, ResultPtr<R>& result) = 0;
  virtual void Load(const ITypeValidator& other) = 0;
  virtual std::unique_ptr<ITypeValidator> Clone() const = 0;

  virtual bool IsA(const T& ev) const = 0;
  virtual bool UnregisterEntry(const EventKey& key, const IEventRegistration* entry) = 0;
  virtual bool DropExpired() = 0;
  virtual bool TakeExpired() = 0;
};

namespace Detail {

template <class K, class T>
const K* AsEvent(const T& ev) {
  if constexpr (std::is_same_v<K, T>)
    return &ev;
  else
    return dynamic_cast<const K*>(&ev);
}

// Insertion-ordered entries of one registry, each with its uniform form X.
template <class X>
class RegistryEntries {
 public:
  struct Entry {
    Entry(const EventKey& key, std::shared_ptr<IEventRegistration> registration, X* item)
        : Key(key), Registration(std::move(registration)), Item(item) {}
    EventKey Key;
    std::shared_ptr<IEventRegistration> Registration;
    X* Item;
  };

  bool Add(const EventKey& key, const std::shared_ptr<IEventRegistration>& obj) {
    X* item = dynamic_cast<X*>(obj.get());
    if (!item || Find(key) != _entries.end()) return false;
    _entries.emplace_back(key, obj, item);
    return true;
  }
  bool Remove(const EventKey& key) {
    auto it = Find(key);
    if (it == _entries.end()) return false;
    _entries.erase(it);
    return true;
  }
  bool RemoveEntry(const EventKey& key, const IEventRegistration* entry) {
    auto it = Find(key);
    if (it == _entries.end() || it->Registration.get() != entry) return false;
    _entries.erase(it);
    return true;
  }
  bool DropExpired() {
    return std::erase_if(_entries, [](const Entry& e) { return e.Registration->Expired(); }) > 0;
  }
  bool TakeExpired() { return std::exchange(_expiredSeen, false); }
  void MarkExpired() { _expiredSeen = true; }

  std::vector<Entry>& All() { return _entries; }
  const std::vector<Entry>& All() const { return _entries; }

 private:
  typename std::vector<Entry>::iterator Find(const EventKey& key) {
    return std::find_if(_entries.begin(), _entries.end(), [&](const Entry& e) { return e.Key == key; });
  }
  std::vector<Entry> _entries;
  bool _expiredSeen = false;
};

}  // namespace Detail

// The handlers registered for event type K, in registration order.
template <class S, class T, class R, class K>
class TypeHandler final : public ITypeHandler<S, T, R> {
 public:
  using Form = IStateValidatedEventHandler<S, K, R>;

  bool Register(const EventKey& key, const std::shared_ptr<IEventRegistration>& obj) override {
    return _handlers.Add(key, obj);
  }
  bool Unregister(const EventKey& key) override { return _handlers.Remove(key); }
  bool Handle(const S* state, const T& action, bool success, const ResultPtr<R>& result) override {
    const K* ev = Detail::AsEvent<K>(action);
    if (!ev) return false;
    bool any = false;
    for (const auto& e : _handlers.All()) {
      if (e.Registration->Expired()) {
        _handlers.MarkExpired();
        continue;
      }
      any = true;
      e.Item->Handle(state, *ev, success, result);
    }
    return any;
  }
  void Load(const ITypeHandler<S, T, R>& other) override {
    auto* same = dynamic_cast<const TypeHandler*>(&other);
    if (!same) {
      _handlers.All().clear();
      return;
    }
    _handlers.All() = same->_handlers.All();
  }
  std::unique_ptr<ITypeHandler<S, T, R>> Clone() const override {
    return std::make_unique<TypeHandler>(*this);
  }
  bool IsA(const T& ev) const override { return Detail::AsEvent<K>(ev) != nullptr; }
  bool UnregisterEntry(const EventKey& key, const IEventRegistration* entry) override {
    return _handlers.RemoveEntry(key, entry);
  }
  bool DropExpired() override { return _handlers.DropExpired(); }
  bool TakeExpired() override { return _handlers.TakeExpired(); }

  size_t Count() const { return _handlers.All().size(); }

 private:
  Detail::RegistryEntries<Form> _handlers;
};

// The validators registered for event type K, in registration order.
template <class S, class T, class R, class K>
class TypeValidator final : public ITypeValidator<S, T, R> {
 public:
  using Form = IStateEventValidator<S, K, R>;

  bool Register(const EventKey& key, const std::shared_ptr<IEventRegistration>& obj) override {
    return _validators.Add(key, obj);
  }
  bool Unregister(const EventKey& key) override { return _validators.Remove(key); }
  bool Validate(const S* state, const T& action, ResultPtr<R>& result) override {
    result.reset();
    const K* ev = Detail::AsEvent<K>(action);
    if (!ev) return true;
    for (const auto& e : _validators.All()) {
      if (e.Registration->Expired()) {
        _validators.MarkExpired();
        continue;
      }
      if (!e.Item->Validate(state, *ev, result)) return false;
    }
    return true;
  }
  void Load(const ITypeValidator<S, T, R>& other) override {
    auto* same = dynamic_cast<const TypeValidator*>(&other);
    if (!same) {
      _validators.All().clear();
      return;
    }
    _validators.All() = same->_validators.All();
  }
  std::unique_ptr<ITypeValidator<S, T, R>> Clone() const override {
    return std::make_unique<TypeValidator>(*this);
  }
  bool IsA(const T& ev) const override { return Detail::AsEvent<K>(ev) != nullptr; }
  bool UnregisterEntry(const EventKey& key, const IEventRegistration* entry) override {
    return _validators.RemoveEntry(key, entry);
  }
  bool DropExpired() override { return _validators.DropExpired(); }
  bool TakeExpired() override { return _validators.TakeExpired(); }

 private:
  Detail::RegistryEntries<Form> _validators;
};

}  // namespace Lanternfold::Lifecycle
