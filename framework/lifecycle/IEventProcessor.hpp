/*
 * Turns handlers and validators of many shapes, objects or callbacks, with or without state and
 * result, into uniform entries kept per event type. Each Register overload picks a small adapter
 * that fits the uniform arguments to the shape at hand; AddObject or AddDelegate (or its validator
 * twin) wraps the adapter with its target, and AddHandler or AddValidator passes the entry on
 * under a key. The protected virtual functions store and remove entries by type and key, so a
 * derived class need not know the shapes. Removing a single entry takes the same event type and an
 * equal key. Process is left to the derived class.
 */
#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/lifecycle/EventKey.hpp"
#include "framework/lifecycle/EventListeners.hpp"
#include "framework/lifecycle/EventWrappers.hpp"
#include "framework/lifecycle/TypeRegistries.hpp"
#include "framework/utils/Func.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Lifecycle {

// Callback shapes of the registrations (K the event type, E the result type, S the state).
template <class K, class E>
using EventValidatorFunc = Utils::Func<bool, const K&, ResultPtr<E>&>;
template <class S, class K, class E>
using StateEventValidatorFunc = Utils::Func<bool, const S*, const K&, ResultPtr<E>&>;

// A callback is called, a listener object handles.
template <class X, class... A>
void CallHandler(X& x, const A&... a) {
  // Decided at compile time, so only the chosen branch has to compile: a callback needs no Handle,
  // and a handler object needs no call operator. A type that offers both is called.
  if constexpr (std::is_invocable_v<X&, const A&...>)
    x(a...);
  else
    x.Handle(a...);
}

// The typed event processor: validators and handlers registered per event type. The event
// type comes first so that IEventProcessor<K> is the processor of events K and
// IEventProcessor<> the untyped one; S is the state, R the result.
//
// Object registrations hold the object weakly: a gone owner is skipped and dropped at the next
// refresh. Callback registrations return a token that unregisters when it goes; a callback is
// also removed by UnregisterX with an equal callback. Registrations take effect from the next
// outermost Process.
template <class T = Untyped, class S = Untyped, class R = Untyped>
class IEventProcessor {
 public:
  using Result = ResultPtr<R>;
  using HandlerRegistry = ITypeHandler<S, T, R>;
  using ValidatorRegistry = ITypeValidator<S, T, R>;

  virtual ~IEventProcessor() = default;

  // True when some matching registry held a live handler ("handled", not "valid").
  virtual bool Process(const T& action) = 0;
  virtual bool Process(const S* state, const T& action) = 0;
  virtual bool Process(const S* state, const T& action, Result& result) = 0;
  // Passes a null state, so state handlers and state validators have to allow for nullptr.
  bool Process(const T& action, Result& result) { return Process(nullptr, action, result); }

  // Handlers and validators are kept apart, so this takes two removals. Both go by the type info
  // of K, and the caller need not know the registered objects, callbacks or keys.
  template <class K>
  void Unregister() {
    UnregisterHandlers<K>();
    UnregisterValidators<K>();
  }
  template <class K>
  void UnregisterHandlers() {
    // The flag picks the side: true for handlers, false for validators. RemoveKey and Token use it
    // in the same way.
    RemoveType(Engyn::TypeOf<K>(), true);
  }
  template <class K>
  void UnregisterValidators() {
    RemoveType(Engyn::TypeOf<K>(), false);
  }

  // The uniform forms, keyed by the caller; the token removes this very entry.
  template <class K>
  Engyn::Subscription DoRegisterHandler(const EventKey& key,
                                        std::shared_ptr<IStateValidatedEventHandler<S, K, R>> handler) {
    // With no handler nothing is registered and the subscription is empty.
    if (!handler) return {};
    // A handler that is already an entry is stored as it is; any other gets a forwarding wrapper.
    // The cast copies the pointer, so handler is still set when the next line moves it into the
    // wrapper.
    std::shared_ptr<HandlerEntry<S, K, R>> entry = std::dynamic_pointer_cast<HandlerEntry<S, K, R>>(handler);
    if (!entry) entry = std::make_shared<ForwardingHandlerWrapper<S, K, R>>(std::move(handler));
    return AddHandler<K>(key, entry, true);
  }
  // Needs a key equal to the one given to DoRegisterHandler, since none is worked out from an
  // object or callback here.
  template <class K>
  bool DoUnregisterHandler(const EventKey& key) {
    return RemoveKey(Engyn::TypeOf<K>(), key, true);
  }
  template <class K>
  Engyn::Subscription DoRegisterValidator(const EventKey& key,
                                          std::shared_ptr<IStateEventValidator<S, K, R>> validator) {
    if (!validator) return {};
    // The same choice as for handlers: reuse an entry, wrap anything else. This validator already
    // works with the processor's result type R, so no adapter for another type E is needed.
    std::shared_ptr<ValidatorEntry<S, K, R>> entry =
        std::dynamic_pointer_cast<ValidatorEntry<S, K, R>>(validator);
    if (!entry) entry = std::make_shared<ForwardingValidatorWrapper<S, K, R>>(std::move(validator));
    return AddValidator<K>(key, entry, true);
  }
  template <class K>
  bool DoUnregisterValidator(const EventKey& key) {
    return RemoveKey(Engyn::TypeOf<K>(), key, false);
  }

  // --- Handler objects (held weakly) -----------------------------------------------------
  template <class K, class E>
  void RegisterHandler(const std::shared_ptr<IValidatedEventHandler<K, E>>& h) {
    // There is no filter here: the handler hears both outcomes and is given the flag. It is
    // skipped when ResultAs finds no E in the result, so it never gets an empty result pointer.
    AddObject<K>(h, [](auto& x, const S*, const K& ev, bool ok, const Result& r) {
      if (auto e = ResultAs<E>(r)) x.Handle(ev, ok, e);
    });
  }
  template <class K, class E>
  void RegisterHandler(const std::shared_ptr<IResultEventHandler<K, E>>& h) {
    // Without a stated outcome, a result handler is registered for success only; failures need
    // RegisterFailureHandler.
    RegisterSuccessHandler<K, E>(h);
  }
  template <class K, class E>
  void RegisterSuccessHandler(const std::shared_ptr<IResultEventHandler<K, E>>& h) {
    AddObject<K>(h, ResultCall<K, E>(true));
  }
  template <class K, class E>
  void RegisterFailureHandler(const std::shared_ptr<IResultEventHandler<K, E>>& h) {
    // The false is compared with the outcome, so the handler runs for events that failed
    // validation, and then only if the failure carries a result of type E.
    AddObject<K>(h, ResultCall<K, E>(false));
  }
  template <class K>
  void RegisterHandler(const std::shared_ptr<IEventHandler<K>>& h) {
    RegisterSuccessHandler<K>(h);
  }
  template <class K>
  void RegisterSuccessHandler(const std::shared_ptr<IEventHandler<K>>& h) {
    // PlainCall ignores the result, so this handler runs on success even when there is no result
    // at all.
    AddObject<K>(h, PlainCall<K>(true));
  }
  template <class K>
  void RegisterFailureHandler(const std::shared_ptr<IEventHandler<K>>& h) {
    AddObject<K>(h, PlainCall<K>(false));
  }
  template <class K, class E>
  void RegisterHandler(const std::shared_ptr<IStateValidatedEventHandler<S, K, E>>& h) {
    // Works like the stateless form and passes the state on untouched, null included.
    AddObject<K>(h, [](auto& x, const S* s, const K& ev, bool ok, const Result& r) {
      if (auto e = ResultAs<E>(r)) x.Handle(s, ev, ok, e);
    });
  }
  template <class K, class E>
  void RegisterHandler(const std::shared_ptr<IStateResultEventHandler<S, K, E>>& h) {
    RegisterSuccessHandler<K, E>(h);
  }
  template <class K, class E>
  void RegisterSuccessHandler(const std::shared_ptr<IStateResultEventHandler<S, K, E>>& h) {
    AddObject<K>(h, StateResultCall<K, E>(true));
  }
  template <class K, class E>
  void RegisterFailureHandler(const std::shared_ptr<IStateResultEventHandler<S, K, E>>& h) {
    AddObject<K>(h, StateResultCall<K, E>(false));
  }
  template <class K>
  void RegisterHandler(const std::shared_ptr<IStateEventHandler<S, K>>& h) {
    RegisterSuccessHandler<K>(h);
  }
  template <class K>
  void RegisterSuccessHandler(const std::shared_ptr<IStateEventHandler<S, K>>& h) {
    AddObject<K>(h, StatePlainCall<K>(true));
  }
  template <class K>
  void RegisterFailureHandler(const std::shared_ptr<IStateEventHandler<S, K>>& h) {
    AddObject<K>(h, StatePlainCall<K>(false));
  }
  // Any handler object, by its address.
  template <class K, class E = void, class X>
  bool UnregisterHandler(const std::shared_ptr<X>& h) {
    // E takes no part in the lookup; it only lets a caller write the same type arguments as at
    // registration. A null pointer returns false without a lookup. The outcome is not in the key
    // either, so success and failure registrations of one object carry the same key.
    return h && RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(h.get()), true);
  }

  // --- Handler callbacks (removed when their token goes) ---------------------------------
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterHandler(const Engyn::Action<const K&>& cb) {
    // The token has to be kept: a caller that drops it unregisters the callback at once, hence the
    // nodiscard on the callback forms.
    return RegisterSuccessHandler<K>(cb);
  }
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterSuccessHandler(const Engyn::Action<const K&>& cb) {
    return AddDelegate<K>(cb, PlainCall<K>(true));
  }
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterFailureHandler(const Engyn::Action<const K&>& cb) {
    return AddDelegate<K>(cb, PlainCall<K>(false));
  }
  template <class K>
  bool UnregisterHandler(const Engyn::Action<const K&>& cb) {
    // The key is made from the callback itself, so the caller needs the registered callback or one
    // that compares equal to it.
    return RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(cb), true);
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterResultHandler(
      const Engyn::Action<const K&, const ResultPtr<E>&>& cb) {
    return RegisterSuccessResultHandler<K, E>(cb);
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterSuccessResultHandler(
      const Engyn::Action<const K&, const ResultPtr<E>&>& cb) {
    // Two conditions must hold before the callback runs: the outcome is true and the result is an
    // E. A success without a result does not reach it.
    return AddDelegate<K>(cb, ResultCall<K, E>(true));
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterFailureResultHandler(
      const Engyn::Action<const K&, const ResultPtr<E>&>& cb) {
    return AddDelegate<K>(cb, ResultCall<K, E>(false));
  }
  // Serves the success and the failure registration alike, as both take the same callback type and
  // the key does not record the outcome.
  template <class K, class E>
  bool UnregisterResultHandler(const Engyn::Action<const K&, const ResultPtr<E>&>& cb) {
    return RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(cb), true);
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterResultHandler(
      const Engyn::Action<const K&, bool, const ResultPtr<E>&>& cb) {
    // This callback takes the outcome as an argument, so the adapter is written out here;
    // ResultCall would filter on one outcome and drop the flag.
    return AddDelegate<K>(cb, [](auto& x, const S*, const K& ev, bool ok, const Result& r) {
      if (auto e = ResultAs<E>(r)) x(ev, ok, e);
    });
  }
  template <class K, class E>
  bool UnregisterResultHandler(const Engyn::Action<const K&, bool, const ResultPtr<E>&>& cb) {
    return RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(cb), true);
  }
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterStateHandler(const Engyn::Action<const S*, const K&>& cb) {
    // Success is the default for state callbacks too.
    return RegisterSuccessStateHandler<K>(cb);
  }
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterSuccessStateHandler(const Engyn::Action<const S*, const K&>& cb) {
    return AddDelegate<K>(cb, StatePlainCall<K>(true));
  }
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterFailureStateHandler(const Engyn::Action<const S*, const K&>& cb) {
    return AddDelegate<K>(cb, StatePlainCall<K>(false));
  }
  template <class K>
  bool UnregisterStateHandler(const Engyn::Action<const S*, const K&>& cb) {
    return RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(cb), true);
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterHandler(
      const Engyn::Action<const S*, const K&, const ResultPtr<E>&>& cb) {
    return RegisterSuccessHandler<K, E>(cb);
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterSuccessHandler(
      const Engyn::Action<const S*, const K&, const ResultPtr<E>&>& cb) {
    // The result check applies here as well: a valid event whose result is of another type than E
    // does not reach the callback.
    return AddDelegate<K>(cb, StateResultCall<K, E>(true));
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterFailureHandler(
      const Engyn::Action<const S*, const K&, const ResultPtr<E>&>& cb) {
    return AddDelegate<K>(cb, StateResultCall<K, E>(false));
  }
  template <class K, class E>
  bool UnregisterHandler(const Engyn::Action<const S*, const K&, const ResultPtr<E>&>& cb) {
    return RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(cb), true);
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterHandler(
      const Engyn::Action<const S*, const K&, bool, const ResultPtr<E>&>& cb) {
    // Hears both outcomes with the state; only a missing or differently typed result holds the
    // call back.
    return AddDelegate<K>(cb, [](auto& x, const S* s, const K& ev, bool ok, const Result& r) {
      if (auto e = ResultAs<E>(r)) x(s, ev, ok, e);
    });
  }
  template <class K, class E>
  bool UnregisterHandler(const Engyn::Action<const S*, const K&, bool, const ResultPtr<E>&>& cb) {
    return RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(cb), true);
  }

  // --- Validators ------------------------------------------------------------------------
  template <class K>
  void RegisterValidator(const std::shared_ptr<IEventValidator<K>>& v) {
    // A validator that yields no result clears r first, so a result already in it cannot pass for
    // one of this validator's.
    AddObjectValidator<K>(v, [](auto& x, const S*, const K& ev, Result& r) {
      r.reset();
      return x.Validate(ev);
    });
  }
  template <class K, class E>
  void RegisterValidator(const std::shared_ptr<IEventValidator<K, E>>& v) {
    // The validator fills a pointer of its own type E, which is then moved into r. This happens on
    // false as well, so a failure can carry a result to the failure handlers. If the validator
    // sets nothing, r ends up empty.
    AddObjectValidator<K>(v, [](auto& x, const S*, const K& ev, Result& r) {
      ResultPtr<E> e;
      const bool ok = x.Validate(ev, e);
      r = std::move(e);
      return ok;
    });
  }
  template <class K>
  void RegisterValidator(const std::shared_ptr<IStateEventValidator<S, K>>& v) {
    AddObjectValidator<K>(v, [](auto& x, const S* s, const K& ev, Result& r) {
      r.reset();
      return x.Validate(s, ev);
    });
  }
  template <class K, class E>
  void RegisterValidator(const std::shared_ptr<IStateEventValidator<S, K, E>>& v) {
    // The transfer is the same as without state: r is overwritten whatever the verdict.
    AddObjectValidator<K>(v, [](auto& x, const S* s, const K& ev, Result& r) {
      ResultPtr<E> e;
      const bool ok = x.Validate(s, ev, e);
      r = std::move(e);
      return ok;
    });
  }
  template <class K, class E = void, class X>
  bool UnregisterValidator(const std::shared_ptr<X>& v) {
    // The key comes from the object's pointer, as in AddObjectValidator. The false limits the
    // removal to validators, so an object that is also registered as a handler stays one.
    return v && RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(v.get()), false);
  }
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterValidator(const Utils::Func<bool, const K&>& predicate) {
    // A predicate has no way to give a result, so r is cleared here as it is for validator objects
    // without one.
    return AddDelegateValidator<K>(predicate, [](auto& f, const S*, const K& ev, Result& r) {
      r.reset();
      return f(ev);
    });
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterValidator(const EventValidatorFunc<K, E>& func) {
    // Uses a local pointer because func takes a ResultPtr<E>&, which could not bind to r when E
    // and R differ.
    return AddDelegateValidator<K>(func, [](auto& f, const S*, const K& ev, Result& r) {
      ResultPtr<E> e;
      const bool ok = f(ev, e);
      r = std::move(e);
      return ok;
    });
  }
  template <class K>
  [[nodiscard]] Engyn::Subscription RegisterValidator(
      const Utils::Func<bool, const S*, const K&>& predicate) {
    return AddDelegateValidator<K>(predicate, [](auto& f, const S* s, const K& ev, Result& r) {
      r.reset();
      return f(s, ev);
    });
  }
  template <class K, class E>
  [[nodiscard]] Engyn::Subscription RegisterValidator(const StateEventValidatorFunc<S, K, E>& func) {
    return AddDelegateValidator<K>(func, [](auto& f, const S* s, const K& ev, Result& r) {
      ResultPtr<E> e;
      const bool ok = f(s, ev, e);
      r = std::move(e);
      return ok;
    });
  }
  // A is deduced from the callback's own signature, so this one function serves all four callback
  // shapes: with or without state, with or without result.
  template <class K, class... A>
  bool UnregisterValidator(const Utils::Func<bool, A...>& func) {
    return RemoveKey(Engyn::TypeOf<K>(), EventKey::Of(func), false);
  }

 protected:
  using HandlerFactory = std::unique_ptr<HandlerRegistry> (*)();
  using ValidatorFactory = std::unique_ptr<ValidatorRegistry> (*)();

  // The live registries; `make` builds the registry of a type seen for the first time.
  virtual bool InsertHandler(const Engyn::TypeInfo& type, HandlerFactory make, const EventKey& key,
                             const std::shared_ptr<IEventRegistration>& entry) = 0;
  // When this returns false, AddValidator hands back an empty subscription; InsertHandler and
  // AddHandler work together in the same way.
  virtual bool InsertValidator(const Engyn::TypeInfo& type, ValidatorFactory make, const EventKey& key,
                               const std::shared_ptr<IEventRegistration>& entry) = 0;
  virtual bool RemoveKey(const Engyn::TypeInfo& type, const EventKey& key, bool handler) = 0;
  virtual void RemoveType(const Engyn::TypeInfo& type, bool handlers) = 0;
  // A token that removes `entry` (only while it is still registered under `key`).
  virtual Engyn::Subscription Token(const Engyn::TypeInfo& type, const EventKey& key,
                                    std::weak_ptr<IEventRegistration> entry, bool handler) = 0;

 private:
  // A virtual function cannot be a template, so InsertHandler knows the event type only as a
  // TypeInfo. The address of this function carries K across that gap: the derived class calls it
  // to build the matching registry without naming K.
  template <class K>
  static std::unique_ptr<HandlerRegistry> MakeHandlers() {
    return std::make_unique<TypeHandler<S, T, R, K>>();
  }
  template <class K>
  static std::unique_ptr<ValidatorRegistry> MakeValidators() {
    return std::make_unique<TypeValidator<S, T, R, K>>();
  }

  // The last step of every handler registration. The entry arrives as a plain IEventRegistration,
  // so K must be the event type it was built for; nothing here checks that.
  template <class K>
  Engyn::Subscription AddHandler(const EventKey& key, const std::shared_ptr<IEventRegistration>& entry,
                                 bool token) {
    const Engyn::TypeInfo& type = Engyn::TypeOf<K>();
    // The insertion is tried first, whether or not a token is wanted. Only an accepted entry gets
    // one, so a refused registration cannot later remove anything through its subscription.
    if (!InsertHandler(type, &MakeHandlers<K>, key, entry) || !token) return {};
    return Token(type, key, entry, true);
  }
  template <class K>
  Engyn::Subscription AddValidator(const EventKey& key, const std::shared_ptr<IEventRegistration>& entry,
                                   bool token) {
    const Engyn::TypeInfo& type = Engyn::TypeOf<K>();
    // Mirrors AddHandler; the false passed to Token below ties the removal to the validator side.
    if (!InsertValidator(type, &MakeValidators<K>, key, entry) || !token) return {};
    return Token(type, key, entry, false);
  }
  // X is the handler interface and Call the adapter, both fixed in the wrapper's type, so the
  // adapter is called with the right interface. No token is asked for, because the object's
  // lifetime ends the registration.
  template <class K, class X, class Call>
  void AddObject(const std::shared_ptr<X>& obj, Call call) {
    // A null object is ignored, and the caller is not told.
    if (!obj) return;
    auto entry = std::make_shared<ObjectHandlerWrapper<S, K, R, X, Call>>(obj, std::move(call));
    (void)AddHandler<K>(EventKey::Of(obj.get()), entry, false);
  }
  // Unlike an object, a callback has no owner to watch, so a token is requested for it. The key is
  // made from the same cb that goes into the wrapper, which is what lets UnregisterHandler find it
  // later.
  template <class K, class D, class Call>
  Engyn::Subscription AddDelegate(const D& cb, Call call) {
    if (!cb) return {};
    auto entry = std::make_shared<DelegateHandlerWrapper<S, K, R, D, Call>>(cb, std::move(call));
    return AddHandler<K>(EventKey::Of(cb), entry, true);
  }
  // Follows AddObject, but the adapter returns the verdict and writes the result.
  template <class K, class X, class Call>
  void AddObjectValidator(const std::shared_ptr<X>& obj, Call call) {
    if (!obj) return;
    auto entry = std::make_shared<ObjectValidatorWrapper<S, K, R, X, Call>>(obj, std::move(call));
    (void)AddValidator<K>(EventKey::Of(obj.get()), entry, false);
  }
  template <class K, class D, class Call>
  Engyn::Subscription AddDelegateValidator(const D& cb, Call call) {
    // An empty callback is turned away here, so it never becomes an entry that would be called
    // during validation.
    if (!cb) return {};
    auto entry = std::make_shared<DelegateValidatorWrapper<S, K, R, D, Call>>(cb, std::move(call));
    return AddValidator<K>(EventKey::Of(cb), entry, true);
  }

  // Builds the adapter for targets that want only the event. With filter true, an outcome of true
  // calls the target and false does nothing; with filter false it is the other way round. The
  // parameter x is generic, so one adapter serves objects and callbacks through CallHandler.
  template <class K>
  static auto PlainCall(bool filter) {
    return [filter](auto& x, const S*, const K& ev, bool ok, const Result&) {
      if (ok == filter) CallHandler(x, ev);
    };
  }
  template <class K>
  static auto StatePlainCall(bool filter) {
    return [filter](auto& x, const S* s, const K& ev, bool ok, const Result&) {
      if (ok == filter) CallHandler(x, s, ev);
    };
  }
  // Tests the outcome before converting the result, so ResultAs runs only for events the target
  // asked for. With filter false, outcome false and a result that is not an E, the target is still
  // skipped.
  template <class K, class E>
  static auto ResultCall(bool filter) {
    return [filter](auto& x, const S*, const K& ev, bool ok, const Result& r) {
      if (ok != filter) return;
      if (auto e = ResultAs<E>(r)) CallHandler(x, ev, e);
    };
  }
  // Applies the two tests of ResultCall, then puts the state first in the call, so the target must
  // take state, event and result in that order.
  template <class K, class E>
  static auto StateResultCall(bool filter) {
    return [filter](auto& x, const S* s, const K& ev, bool ok, const Result& r) {
      if (ok != filter) return;
      if (auto e = ResultAs<E>(r)) CallHandler(x, s, ev, e);
    };
  }
};

}  // namespace Lanternfold::Lifecycle
