#pragma once
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/pooling/IRecyclable.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Pooling {

struct PooledObject;
using PoolFallback = std::function<PooledObject()>;

namespace detail {
// Lists, maps and other standard containers: emptied when handed back to a pool.
template <class T>
concept PoolClearable = requires(T& t) {
  typename T::value_type;
  typename T::iterator;
  t.clear();
};

template <class T>
IRecyclable* AsRecyclable(T* p) {
  if constexpr (std::is_base_of_v<IRecyclable, T>)
    return p;
  else if constexpr (std::is_polymorphic_v<T>)
    return dynamic_cast<IRecyclable*>(p);
  else
    return nullptr;
}
template <class T>
Engyn::IDisposable* AsDisposable(T* p) {
  if constexpr (std::is_base_of_v<Engyn::IDisposable, T>)
    return p;
  else if constexpr (std::is_polymorphic_v<T>)
    return dynamic_cast<Engyn::IDisposable*>(p);
  else
    return nullptr;
}
}  // namespace detail

// An object as pools pass it around: a pointer to an object of exactly `type` (the type it is
// filed under), with the pool interfaces it has, found once when it is wrapped.
struct PooledObject {
  std::shared_ptr<void> object;
  const Engyn::TypeInfo* type = nullptr;
  IRecyclable* recyclable = nullptr;
  Engyn::IDisposable* disposable = nullptr;
  void (*clear)(void*) = nullptr;

  explicit operator bool() const { return object != nullptr; }

  // Filed under T.
  template <class T>
  static PooledObject Of(std::shared_ptr<T> obj) {
    PooledObject p;
    if (!obj) return p;
    T* raw = obj.get();
    p.type = &Engyn::TypeOf<T>();
    p.recyclable = detail::AsRecyclable(raw);
    p.disposable = detail::AsDisposable(raw);
    if constexpr (detail::PoolClearable<T>) p.clear = [](void* o) { static_cast<T*>(o)->clear(); };
    p.object = std::move(obj);
    return p;
  }

  // Filed under its run-time type, which for an object seen through a base is the derived one.
  template <class T>
  static PooledObject OfOwnType(std::shared_ptr<T> obj) {
    if constexpr (std::is_polymorphic_v<T>) {
      if (obj && typeid(*obj) != typeid(T)) {
        T* raw = obj.get();
        PooledObject p;
        p.type = &Engyn::TypeOf(typeid(*raw));
        p.recyclable = dynamic_cast<IRecyclable*>(raw);
        p.disposable = dynamic_cast<Engyn::IDisposable*>(raw);
        void* whole = dynamic_cast<void*>(raw);
        p.object = std::shared_ptr<void>(std::move(obj), whole);
        return p;
      }
    }
    return Of<T>(std::move(obj));
  }

  // Filed under `type`: T itself or the object's run-time type. Another type cannot be
  // reached from here and is an InvalidCastError.
  template <class T>
  static PooledObject OfType(std::shared_ptr<T> obj, const Engyn::TypeInfo& type) {
    if (!obj || type == Engyn::TypeOf<T>()) return Of<T>(std::move(obj));
    PooledObject p = OfOwnType<T>(obj);
    if (*p.type != type) ThrowCast(*p.type, type);
    return p;
  }

  // The object as a T: null when empty, InvalidCastError when it is filed under another type.
  template <class T>
  std::shared_ptr<T> As() const& {
    if (!object) return nullptr;
    if (*type != Engyn::TypeOf<T>()) ThrowCast(*type, Engyn::TypeOf<T>());
    return std::static_pointer_cast<T>(object);
  }
  template <class T>
  std::shared_ptr<T> As() && {
    if (!object) return nullptr;
    if (*type != Engyn::TypeOf<T>()) ThrowCast(*type, Engyn::TypeOf<T>());
    return std::static_pointer_cast<T>(std::move(object));
  }

  // A new T made by its parameterless constructor, and the shared factory that makes one.
  template <class T>
  static PooledObject New() {
    return Of<T>(std::make_shared<T>());
  }
  template <class T>
  static const PoolFallback& DefaultFactory() {
    static const PoolFallback factory = [] { return New<T>(); };
    return factory;
  }

  [[noreturn]] static void ThrowCast(const Engyn::TypeInfo& from, const Engyn::TypeInfo& to) {
    throw Engyn::InvalidCastError("Unable to cast object of type '" + from.FullName() + "' to type '" +
                                  to.FullName() + "'.");
  }
};

}  // namespace Lanternfold::Pooling
