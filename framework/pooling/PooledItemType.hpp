#pragma once
#include <memory>
#include <type_traits>

#include "framework/pooling/ObjectPoolUtils.hpp"
#include "framework/pooling/PooledObject.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Pooling {

namespace detail {
using NullThrower = void (*)();
using NullCatcher = bool (*)(NullThrower);
// Whether the pointer type `thrower` throws converts to the one `catcher` catches: the
// language's own "is a base or an interface of" test, asked once per pair and remembered.
bool TypeConvertsTo(const Engyn::TypeInfo& from, NullThrower thrower, const Engyn::TypeInfo& to,
                    NullCatcher catcher);
void RegisterItemType(const Engyn::TypeInfo& collection, const Engyn::TypeInfo& type, const void* descriptor);
const void* FindItemType(const Engyn::TypeInfo& collection, const Engyn::TypeInfo& type);
}  // namespace detail

// A run-time type as a PooledCollection<T> files its items under it and looks them up by it:
// the type's TypeInfo plus what it takes to test "is that type, a base class of it or an
// interface it implements" and to pass such items to and from the pools. One per K, made by
// Of<K>(), which also makes K known to the collections of T (Find) and, when K has a public
// parameterless constructor, makes it constructable for the pools.
template <class T>
class PooledItemType {
 public:
  template <class K>
  static const PooledItemType& Of() {
    static const PooledItemType type{std::type_identity<K>{}};
    return type;
  }
  // The type named by `info` when some Of<K>() made it known, else null.
  static const PooledItemType* Find(const Engyn::TypeInfo& info) {
    return static_cast<const PooledItemType*>(detail::FindItemType(Engyn::TypeOf<T>(), info));
  }

  const Engyn::TypeInfo& Info() const { return *_info; }
  bool operator==(const PooledItemType& o) const { return _info == o._info; }

  // This type is `other`, derives from it or implements it.
  bool Is(const PooledItemType& other) const {
    return _info == other._info || detail::TypeConvertsTo(*_info, _throw, *other._info, other._catch);
  }
  // The item is one of this type, by its run-time type.
  bool IsInstance(const T* item) const { return item && _isInstance(item); }
  // The item filed under this type as the pools pass it; empty when it is not one.
  PooledObject ToPooled(const std::shared_ptr<T>& item) const { return _toPooled(item); }
  // An object filed under this type, seen as a T; null when it is not one.
  std::shared_ptr<T> FromPooled(PooledObject obj) const { return _fromPooled(std::move(obj)); }

  PooledItemType(const PooledItemType&) = delete;
  PooledItemType& operator=(const PooledItemType&) = delete;

 private:
  // Made in place by Of<K>(), whose static is where Find points.
  template <class K>
  explicit PooledItemType(std::type_identity<K>);

  const Engyn::TypeInfo* _info = nullptr;
  detail::NullThrower _throw = nullptr;
  detail::NullCatcher _catch = nullptr;
  bool (*_isInstance)(const T*) = nullptr;
  PooledObject (*_toPooled)(const std::shared_ptr<T>&) = nullptr;
  std::shared_ptr<T> (*_fromPooled)(PooledObject) = nullptr;
};

namespace detail {
template <class K>
[[noreturn]] void ThrowNull() {
  throw static_cast<K*>(nullptr);
}
template <class K>
bool CatchesNull(NullThrower thrower) {
  try {
    thrower();
  } catch (K*) {
    return true;
  } catch (...) {
  }
  return false;
}
// `from` seen as a `To`, up, down or across; null when it is not one.
template <class To, class From>
std::shared_ptr<To> PointerAs(std::shared_ptr<From> from) {
  if constexpr (std::is_convertible_v<From*, To*>)
    return from;
  else if constexpr (std::is_polymorphic_v<From>)
    return std::dynamic_pointer_cast<To>(std::move(from));
  else
    return nullptr;
}
}  // namespace detail

template <class T>
template <class K>
PooledItemType<T>::PooledItemType(std::type_identity<K>) {
  static_assert(std::is_class_v<K>, "items are objects");
  if constexpr (std::is_default_constructible_v<K> && !std::is_abstract_v<K>)
    ObjectPoolUtils::RegisterConstructable<K>();
  _info = &Engyn::TypeOf<K>();
  _throw = &detail::ThrowNull<K>;
  _catch = &detail::CatchesNull<K>;
  _isInstance = [](const T* item) {
    if constexpr (std::is_convertible_v<const T*, const K*>)
      return true;
    else if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<const K*>(item) != nullptr;
    else
      return false;
  };
  _toPooled = [](const std::shared_ptr<T>& item) { return PooledObject::Of<K>(detail::PointerAs<K>(item)); };
  _fromPooled = [](PooledObject obj) -> std::shared_ptr<T> {
    if (!obj || *obj.type != Engyn::TypeOf<K>()) return nullptr;
    return detail::PointerAs<T>(std::move(obj).template As<K>());
  };
  detail::RegisterItemType(Engyn::TypeOf<T>(), *_info, this);
}

}  // namespace Lanternfold::Pooling
