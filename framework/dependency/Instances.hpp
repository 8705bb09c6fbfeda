#pragma once
#include <memory>
#include <string>
#include <type_traits>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency {

// The container holds every instance as a shared Engyn::Object. A service type (a polymorphic
// class: an interface or an Object class) is handed out as std::shared_ptr<T>, found by
// dynamic_cast; anything else is a plain value, held as Engyn::Boxed<T> and handed out by value.
template <class T>
concept ServiceType = std::is_class_v<T> && std::is_polymorphic_v<T>;

template <class T>
using Handle = std::conditional_t<ServiceType<T>, std::shared_ptr<T>, T>;

using ObjectPtr = std::shared_ptr<Engyn::Object>;

namespace detail {
[[noreturn]] void ThrowCast(const Engyn::Object& obj, const Engyn::TypeInfo& to);
[[noreturn]] void ThrowNotObject(const Engyn::TypeInfo& from);
[[noreturn]] void ThrowNullValue(const Engyn::TypeInfo& to);

// The instance type a factory's result stands for: X for std::shared_ptr<X>, else the value type.
template <class R>
struct ProducedType {
  using Type = R;
};
template <ServiceType X>
struct ProducedType<std::shared_ptr<X>> {
  using Type = X;
};

template <class TImpl, class T>
constexpr bool Produces = ServiceType<T> ? std::is_base_of_v<T, TImpl> : std::is_same_v<T, TImpl>;

}  // namespace detail

// A handle as the container holds it: an Object for services, a box for values.
template <class T>
ObjectPtr ToObject(Handle<T> value) {
  if constexpr (ServiceType<T>) {
    if constexpr (std::is_base_of_v<Engyn::Object, T>) {
      return value;
    } else {
      if (!value) return nullptr;
      auto obj = std::dynamic_pointer_cast<Engyn::Object>(value);
      if (!obj) detail::ThrowNotObject(Engyn::TypeOf(typeid(*value)));
      return obj;
    }
  } else {
    return Engyn::Box<T>(std::move(value));
  }
}

// How to see an instance as a T (its box for values), by the type's identity; the container keeps
// the result per binding, so a resolved instance is cast once, not on every resolve.
struct InstanceCast {
  const Engyn::TypeInfo* type;
  void* (*cast)(Engyn::Object*);
};

template <class T>
const InstanceCast& CastFor() {
  using Target = std::conditional_t<ServiceType<T>, T, Engyn::Boxed<T>>;
  static const InstanceCast cast{
      &Engyn::TypeOf<T>(), [](Engyn::Object* obj) -> void* {
        return const_cast<void*>(static_cast<const void*>(dynamic_cast<Target*>(obj)));
      }};
  return cast;
}

// A pointer made by CastFor<T>() back as a T.
template <class T>
Handle<T> FromCast(std::shared_ptr<void>&& cast) {
  if constexpr (ServiceType<T>) {
    return std::static_pointer_cast<T>(std::move(cast));
  } else {
    if (!cast) detail::ThrowNullValue(Engyn::TypeOf<T>());
    return static_cast<Engyn::Boxed<T>*>(cast.get())->Value;
  }
}

// True when the object is a T (none is not).
template <class T>
bool IsInstanceOf(const Engyn::Object* obj) {
  if constexpr (ServiceType<T>) {
    return dynamic_cast<const T*>(obj) != nullptr;
  } else {
    return dynamic_cast<const Engyn::Boxed<T>*>(obj) != nullptr;
  }
}

// An instance back as a T: none stays none for services and is an error for values; an object of
// another type is an InvalidCastError.
template <class T, class P>
requires std::is_same_v<std::remove_cvref_t<P>, ObjectPtr>
[[nodiscard]] Handle<T> FromObject(P&& obj) {
  if constexpr (ServiceType<T>) {
    if (!obj) return nullptr;
    auto* p = dynamic_cast<T*>(obj.get());
    if (!p) detail::ThrowCast(*obj, Engyn::TypeOf<T>());
    return std::shared_ptr<T>(std::forward<P>(obj), p);  // an rvalue hands its reference over
  } else {
    if (!obj) detail::ThrowNullValue(Engyn::TypeOf<T>());
    auto* box = dynamic_cast<Engyn::Boxed<T>*>(obj.get());
    if (!box) detail::ThrowCast(*obj, Engyn::TypeOf<T>());
    return box->Value;
  }
}

}  // namespace Lanternfold::Dependency
