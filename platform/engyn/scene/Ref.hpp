#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/engyn/core/Assert.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Fields.hpp"

namespace Engyn {

namespace detail {
[[noreturn]] void ThrowDestroyed(const EngineObject& object);
[[noreturn]] void ThrowNullRef();

template <class U>
std::shared_ptr<EngineObject> OwnerOf(U* p) {
  if (!p) return nullptr;
  const EngineObject* o;
  if constexpr (std::is_base_of_v<EngineObject, U>)
    o = p;
  else
    o = dynamic_cast<const EngineObject*>(p);
  if (!o) return nullptr;
  return std::const_pointer_cast<EngineObject>(o->shared_from_this());
}

// Both null, or the same object seen through two of its classes.
template <class U>
bool SameObject(const EngineObject* owner, const U* p) {
  if (!owner || !p) return !owner && !p;
  if constexpr (std::is_polymorphic_v<U>)
    return dynamic_cast<const void*>(owner) == dynamic_cast<const void*>(p);
  else
    return true;
}
}  // namespace detail

// Handle to an engine object (or to an interface one implements). It keeps the memory alive,
// and reads as none once the object has been destroyed: `if (ref)`, `ref == nullptr`.
// `->` on a destroyed object throws DestroyedObjectError; Get() still gives the pointer.
// Not hashable: equality changes when objects are destroyed, so unordered containers key by
// the instance id instead.
template <class T>
class Ref {
 public:
  using element_type = T;

  Ref() = default;
  Ref(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> && std::is_base_of_v<EngineObject, U> Ref(std::shared_ptr<U> p)
      : _ptr(p.get()), _obj(std::move(p)) {}
  // From a pointer to an object the engine made, e.g. `Ref self{this}`.
  template <class U>
  requires std::is_convertible_v<U*, T*>
  explicit Ref(U* p) : _ptr(p), _obj(detail::OwnerOf(p)) {
    if (!_obj) _ptr = nullptr;
  }
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& o)
      : _ptr(o.Get()), _obj(o.Owner()) {}

  // Engine use: `ptr` must be `owner` seen as a T (saves the cast a lookup already made).
  static Ref Aliasing(std::shared_ptr<EngineObject> owner, T* ptr) {
    ENGYN_ASSERT(detail::SameObject(owner.get(), ptr), "Ref::Aliasing needs the owner itself seen as a T");
    Ref r;
    r._ptr = ptr;
    r._obj = std::move(owner);
    return r;
  }
  // The object as a T, or plain null when it is not one.
  [[nodiscard]] static Ref FromObject(std::shared_ptr<EngineObject> o) {
    Ref r;
    if (T* t = dynamic_cast<T*>(o.get())) {
      r._ptr = t;
      r._obj = std::move(o);
    }
    return r;
  }

  // Alive: set and not destroyed.
  explicit operator bool() const noexcept { return _obj && !_obj->IsDestroyed(); }
  // Never set (or reset), as opposed to set to an object since destroyed.
  bool IsPlainNull() const noexcept { return !_obj; }

  T* operator->() const {
    Check();
    return _ptr;
  }
  T& operator*() const {
    Check();
    return *_ptr;
  }
  // The pointer even when the object was destroyed; null only when plain null.
  T* Get() const noexcept { return _ptr; }
  EngineObject* Target() const noexcept { return _obj.get(); }
  const std::shared_ptr<EngineObject>& Owner() const noexcept { return _obj; }
  void Reset() noexcept {
    _ptr = nullptr;
    _obj.reset();
  }

  bool operator==(std::nullptr_t) const noexcept { return !*this; }
  // Two handles are equal when they hold the same object, or when neither holds a live one.
  template <class U>
  bool operator==(const Ref<U>& o) const noexcept {
    bool a = static_cast<bool>(*this), b = static_cast<bool>(o);
    if (!a || !b) return a == b;
    return _obj == o.Owner();
  }

 private:
  void Check() const {
    if (!_obj) detail::ThrowNullRef();
    if (_obj->IsDestroyed()) detail::ThrowDestroyed(*_obj);
  }

  T* _ptr = nullptr;
  std::shared_ptr<EngineObject> _obj;
};

// Cross or down cast; plain null when the object is not a T.
template <class T, class U>
[[nodiscard]] Ref<T> RefCast(const Ref<U>& r) {
  return Ref<T>::FromObject(r.Owner());
}

// Non-owning handle for back-references that would close a cycle.
template <class T>
class WeakRef {
 public:
  WeakRef() = default;
  WeakRef(std::nullptr_t) {}
  template <class U>
  requires std::is_convertible_v<U*, T*> WeakRef(const Ref<U>& r) : _ptr(r.Get()), _obj(r.Owner()) {}

  // A strong handle, plain null once the memory is gone.
  Ref<T> Lock() const {
    auto o = _obj.lock();
    return o ? Ref<T>::FromObject(std::move(o)) : Ref<T>();
  }
  explicit operator bool() const { return static_cast<bool>(Lock()); }
  bool IsPlainNull() const { return _obj.expired() && !_ptr; }
  // Holds the object for the whole expression.
  Ref<T> operator->() const {
    Ref<T> r = Lock();
    if (r.IsPlainNull()) detail::ThrowNullRef();
    if (!r) detail::ThrowDestroyed(*r.Target());
    return r;
  }
  bool operator==(std::nullptr_t) const { return !*this; }
  void Reset() {
    _ptr = nullptr;
    _obj.reset();
  }

 private:
  T* _ptr = nullptr;
  std::weak_ptr<EngineObject> _obj;
};

// Liveness of an object held through an interface: plain objects are alive while set,
// engine objects until destroyed.
template <class I>
bool IsAlive(const I* p) {
  if (!p) return false;
  if constexpr (std::is_polymorphic_v<I>) {
    if (auto* o = dynamic_cast<const EngineObject*>(p)) return !o->IsDestroyed();
  }
  return true;
}
template <class I>
bool IsAlive(const std::shared_ptr<I>& p) {
  return IsAlive(p.get());
}
template <class T>
bool IsAlive(const Ref<T>& r) {
  return static_cast<bool>(r);
}

template <class T>
struct FieldTraits<Ref<T>> {
  static bool SetRef(void* p, const std::shared_ptr<EngineObject>& o) {
    auto& r = *static_cast<Ref<T>*>(p);
    if (!o) {
      r.Reset();
      return true;
    }
    Ref<T> next = Ref<T>::FromObject(o);
    if (next.IsPlainNull()) return false;
    r = std::move(next);
    return true;
  }
  static void CopyRef(void* d, const void* s, RefRemapper& remap) {
    const auto& from = *static_cast<const Ref<T>*>(s);
    auto& to = *static_cast<Ref<T>*>(d);
    EngineObject* source = from.Target();
    EngineObject* copy = nullptr;
    if (!source || !remap.Counterpart(source, copy)) {
      SetRef(d, remap.Map(source));
    } else if (!copy) {
      to = from;  // kept: the same object
    } else if (typeid(*copy) == typeid(*source)) {
      // The same class, so T sits at the same offset in both.
      const std::ptrdiff_t at =
          reinterpret_cast<const char*>(from.Get()) - reinterpret_cast<const char*>(source);
      to = Ref<T>::Aliasing(copy->shared_from_this(),
                            reinterpret_cast<T*>(reinterpret_cast<char*>(copy) + at));
    } else {
      SetRef(d, copy->shared_from_this());
    }
  }
  static constexpr FieldOps Ops() {
    FieldOps ops{FieldKind::Ref, &TypeOf<Ref<T>>, true, detail::AssignOf<Ref<T>>()};
    ops.refTarget = &TypeOf<T>;
    ops.getRef = [](const void* p) { return static_cast<const Ref<T>*>(p)->Target(); };
    ops.setRef = &SetRef;
    ops.copyRef = &CopyRef;
    return ops;
  }
};

template <class T>
struct FieldTraits<WeakRef<T>> {
  static constexpr FieldOps Ops() {
    FieldOps ops{FieldKind::Ref, &TypeOf<WeakRef<T>>, true, detail::AssignOf<WeakRef<T>>()};
    ops.refTarget = &TypeOf<T>;
    ops.getRef = [](const void* p) { return static_cast<const WeakRef<T>*>(p)->Lock().Target(); };
    ops.setRef = [](void* p, const std::shared_ptr<EngineObject>& o) {
      auto& r = *static_cast<WeakRef<T>*>(p);
      if (!o) {
        r.Reset();
        return true;
      }
      Ref<T> next = Ref<T>::FromObject(o);
      if (next.IsPlainNull()) return false;
      r = next;
      return true;
    };
    return ops;
  }
};

}  // namespace Engyn
