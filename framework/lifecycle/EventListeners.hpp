#pragma once
#include <memory>

#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Lifecycle {

// The untyped state, event and result: any object, or none.
using Untyped = Engyn::Object;

// Results travel shared: a validator makes one and the handlers of the same event see it; none
// is the empty result. States are passed through as they were given (none when absent).
template <class R>
using ResultPtr = std::shared_ptr<const R>;

template <class T>
class IEventHandler {
 public:
  virtual ~IEventHandler() = default;
  virtual void Handle(const T& ev) = 0;
};

template <class T, class R>
class IValidatedEventHandler {
 public:
  virtual ~IValidatedEventHandler() = default;
  virtual void Handle(const T& ev, bool success, const ResultPtr<R>& result) = 0;
};

template <class S, class T, class R>
class IStateValidatedEventHandler {
 public:
  virtual ~IStateValidatedEventHandler() = default;
  virtual void Handle(const S* state, const T& ev, bool success, const ResultPtr<R>& result) = 0;
};

template <class S, class T, class R>
class IStateResultEventHandler {
 public:
  virtual ~IStateResultEventHandler() = default;
  virtual void Handle(const S* state, const T& ev, const ResultPtr<R>& result) = 0;
};

template <class T, class R>
class IResultEventHandler {
 public:
  virtual ~IResultEventHandler() = default;
  virtual void Handle(const T& ev, const ResultPtr<R>& result) = 0;
};

template <class S, class T>
class IStateEventHandler {
 public:
  virtual ~IStateEventHandler() = default;
  virtual void Handle(const S* state, const T& ev) = 0;
};

// IEventValidator<T> refuses or accepts; IEventValidator<T, R> also gives a result.
template <class T, class R = void>
class IEventValidator {
 public:
  virtual ~IEventValidator() = default;
  virtual bool Validate(const T& ev, ResultPtr<R>& result) = 0;
};
template <class T>
class IEventValidator<T, void> {
 public:
  virtual ~IEventValidator() = default;
  virtual bool Validate(const T& ev) = 0;
};

template <class S, class T, class R = void>
class IStateEventValidator {
 public:
  virtual ~IStateEventValidator() = default;
  virtual bool Validate(const S* state, const T& ev, ResultPtr<R>& result) = 0;
};
template <class S, class T>
class IStateEventValidator<S, T, void> {
 public:
  virtual ~IStateEventValidator() = default;
  virtual bool Validate(const S* state, const T& ev) = 0;
};

}  // namespace Lanternfold::Lifecycle
