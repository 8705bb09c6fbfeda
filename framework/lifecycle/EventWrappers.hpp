#pragma once
#include <memory>
#include <type_traits>
#include <utility>

#include "framework/lifecycle/TypeRegistries.hpp"

namespace Lanternfold::Lifecycle {

// The wrapper family: each adapts one registrable form to the uniform form of its registry.
// The call rule of the form (success filter, "result is an E", the call made) is the Call
// given at registration; wrappers never change after they are made.

// "Result is an E": the result is present and of type E.
template <class E, class R>
ResultPtr<E> ResultAs(const ResultPtr<R>& result) {
  if constexpr (std::is_same_v<E, R>)
    return result;
  else
    return std::dynamic_pointer_cast<const E>(result);
}

// A handler or validator object stays its owner's: held weakly, skipped once it is gone.
template <class S, class K, class R, class X, class Call>
class ObjectHandlerWrapper final : public HandlerEntry<S, K, R> {
 public:
  ObjectHandlerWrapper(const std::shared_ptr<X>& handler, Call call)
      : _handler(handler), _call(std::move(call)) {}
  bool Expired() const override { return _handler.expired(); }
  void Handle(const S* state, const K& ev, bool success, const ResultPtr<R>& result) override {
    if (auto h = _handler.lock()) _call(*h, state, ev, success, result);
  }

 private:
  std::weak_ptr<X> _handler;
  Call _call;
};

// A callback is held by value; its registration's token removes it.
template <class S, class K, class R, class D, class Call>
class DelegateHandlerWrapper final : public HandlerEntry<S, K, R> {
 public:
  DelegateHandlerWrapper(D handler, Call call) : _delegate(std::move(handler)), _call(std::move(call)) {}
  void Handle(const S* state, const K& ev, bool success, const ResultPtr<R>& result) override {
    _call(_delegate, state, ev, success, result);
  }

 private:
  D _delegate;
  Call _call;
};

template <class S, class K, class R, class X, class Call>
class ObjectValidatorWrapper final : public ValidatorEntry<S, K, R> {
 public:
  ObjectValidatorWrapper(const std::shared_ptr<X>& validator, Call call)
      : _validator(validator), _call(std::move(call)) {}
  bool Expired() const override { return _validator.expired(); }
  bool Validate(const S* state, const K& ev, ResultPtr<R>& result) override {
    if (auto v = _validator.lock()) return _call(*v, state, ev, result);
    return true;
  }

 private:
  std::weak_ptr<X> _validator;
  Call _call;
};

template <class S, class K, class R, class D, class Call>
class DelegateValidatorWrapper final : public ValidatorEntry<S, K, R> {
 public:
  DelegateValidatorWrapper(D validator, Call call)
      : _validator(std::move(validator)), _call(std::move(call)) {}
  bool Validate(const S* state, const K& ev, ResultPtr<R>& result) override {
    return _call(_validator, state, ev, result);
  }

 private:
  D _validator;
  Call _call;
};

// An uniform-form handler given to DoRegisterHandler, held as given.
template <class S, class K, class R>
class ForwardingHandlerWrapper final : public HandlerEntry<S, K, R> {
 public:
  explicit ForwardingHandlerWrapper(std::shared_ptr<IStateValidatedEventHandler<S, K, R>> handler)
      : _handler(std::move(handler)) {}
  void Handle(const S* state, const K& ev, bool success, const ResultPtr<R>& result) override {
    _handler->Handle(state, ev, success, result);
  }

 private:
  std::shared_ptr<IStateValidatedEventHandler<S, K, R>> _handler;
};

template <class S, class K, class R>
class ForwardingValidatorWrapper final : public ValidatorEntry<S, K, R> {
 public:
  explicit ForwardingValidatorWrapper(std::shared_ptr<IStateEventValidator<S, K, R>> validator)
      : _validator(std::move(validator)) {}
  bool Validate(const S* state, const K& ev, ResultPtr<R>& result) override {
    return _validator->Validate(state, ev, result);
  }

 private:
  std::shared_ptr<IStateEventValidator<S, K, R>> _validator;
};

}  // namespace Lanternfold::Lifecycle
