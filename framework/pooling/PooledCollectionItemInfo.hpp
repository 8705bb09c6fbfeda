#pragma once
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

#include "framework/pooling/ICloneable.hpp"
#include "framework/pooling/ICopyable.hpp"
#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/IPoolCloneable.hpp"
#include "framework/pooling/IPoolCopyable.hpp"
#include "framework/pooling/IRecyclable.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "framework/pooling/PooledItemType.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Pooling {

// One item of a PooledCollection<T>: the item, the type it is filed under, and the item seen
// through each pooling and copying interface, looked up once here.
template <class T>
struct PooledCollectionItemInfo {
  using Ptr = std::shared_ptr<T>;
  using ItemType = PooledItemType<T>;

  // Null only in an empty record.
  Ptr Item;
  // Null only in an empty record.
  const Engyn::TypeInfo* Type = nullptr;

  PooledCollectionItemInfo() = default;
  // Filed under `type`, or under the item's own run-time type when `type` is null.
  PooledCollectionItemInfo(Ptr elm, const ItemType* type) : Item(std::move(elm)) {
    if (!Item) {
      if (type) Type = &type->Info();
      _declared = type;
      return;
    }
    T* raw = Item.get();
    if (type) {
      Type = &type->Info();
      _declared = type;
    } else if constexpr (std::is_polymorphic_v<T>) {
      Type = &Engyn::TypeOf(typeid(*raw));
    } else {
      Type = &Engyn::TypeOf<T>();
    }
    _recyclable = As<IRecyclable>(raw);
    _copyable = As<IO::ICopyable>(raw);
    _poolCopyable = As<IPoolCopyable>(raw);
    _cloneable = As<ICloneable>(raw);
    _poolCloneable = As<IO::IPoolCloneable>(raw);
    _disposable = As<Engyn::IDisposable>(raw);
  }

  // `type` is the filed type, a base class of it or an interface it implements.
  bool Matches(const ItemType& type) const {
    if (!Type) return false;
    if (*Type == type.Info()) return true;
    // Filed under its own run-time type, the item itself answers; a given type answers for
    // itself, whatever the item is.
    if (_declared) return _declared->Is(type);
    return type.IsInstance(Item.get());
  }

  // The item is done with: back to the pool when it is recyclable and there is a pool (the pool
  // calls its OnRecycle), else disposed when it can be, else dropped.
  void Dispose(IObjectPool* pool) const {
    if (!Item) return;
    if (pool && _recyclable) {
      pool->Recycle(_declared ? _declared->ToPooled(Item) : OwnTypePooled());
    } else if (_disposable) {
      _disposable->Dispose();
    }
  }

  // Makes this record's item a copy of other's, in place.
  bool Copy(const PooledCollectionItemInfo& other, IObjectPool* pool) const {
    if (!Item || !other.Item) return false;
    if (_poolCopyable && other._poolCopyable && _poolCopyable->Copy(*other._poolCopyable, pool)) return true;
    if (_copyable && other._copyable) return _copyable->Copy(*other._copyable);
    return false;
  }

  // A record of a copy of the item, by the first way that applies: the item's pool clone; a
  // fresh object of the filed type (from the pool) filled by Copy; the item's own clone, unless
  // `strict`. False, with `info` this very record, when none applies.
  bool Clone(IObjectPool* pool, bool strict, PooledCollectionItemInfo& info) const {
    if (_poolCloneable) {
      if (Ptr clone = detail::PointerAs<T>(_poolCloneable->Clone(pool))) {
        info = PooledCollectionItemInfo(std::move(clone), nullptr);
        return true;
      }
    }
    if (const ItemType* type = Type ? (_declared ? _declared : ItemType::Find(*Type)) : nullptr) {
      if (Ptr fresh = type->FromPooled(ObjectPoolUtils::Spawn(pool, type->Info()))) {
        info = PooledCollectionItemInfo(std::move(fresh), nullptr);
        info.Copy(*this, pool);
        return true;
      }
    }
    if (_cloneable && !strict) {
      if (Ptr clone = detail::PointerAs<T>(_cloneable->CloneObject())) {
        info = PooledCollectionItemInfo(std::move(clone), nullptr);
        return true;
      }
    }
    info = *this;
    return false;
  }

  // The filed type's full name.
  std::string ToString() const { return Type ? Type->FullName() : std::string(); }

 private:
  template <class I>
  static I* As(T* p) {
    if constexpr (std::is_convertible_v<T*, I*>)
      return p;
    else if constexpr (std::is_polymorphic_v<T>)
      return dynamic_cast<I*>(p);
    else
      return nullptr;
  }

  // The item under its own run-time type, from what the record already knows.
  PooledObject OwnTypePooled() const {
    PooledObject p;
    p.type = Type;
    p.recyclable = _recyclable;
    p.disposable = _disposable;
    if constexpr (std::is_polymorphic_v<T>)
      p.object = std::shared_ptr<void>(Item, dynamic_cast<void*>(Item.get()));
    else
      p.object = Item;
    return p;
  }

  // The type given when the item was filed; null when it is filed under its own type.
  const ItemType* _declared = nullptr;
  IRecyclable* _recyclable = nullptr;
  IO::ICopyable* _copyable = nullptr;
  IPoolCopyable* _poolCopyable = nullptr;
  ICloneable* _cloneable = nullptr;
  IO::IPoolCloneable* _poolCloneable = nullptr;
  Engyn::IDisposable* _disposable = nullptr;
};

}  // namespace Lanternfold::Pooling
