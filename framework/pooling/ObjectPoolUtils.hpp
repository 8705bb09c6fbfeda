#pragma once
#include <memory>

#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/PooledSnapshot.hpp"

namespace Lanternfold::Pooling {

// Pool operations that also work without a pool (every `pool` may be null).
class ObjectPoolUtils {
 public:
  // A new object of a type made from the type alone (registered types with a factory, and
  // types made known by RegisterConstructable or a typed TrySpawn), with OnSpawn(null) called;
  // empty otherwise.
  static PooledObject Spawn(const Engyn::TypeInfo& type);
  static PooledObject Spawn(IObjectPool* pool, const Engyn::TypeInfo& type);
  template <class T>
  static std::shared_ptr<T> Spawn(IObjectPool* pool) {
    if (pool) return pool->Spawn(Engyn::TypeOf<T>(), &PooledObject::DefaultFactory<T>()).template As<T>();
    auto obj = std::make_shared<T>();
    if (IRecyclable* r = detail::AsRecyclable(obj.get())) r->OnSpawn(nullptr);
    return obj;
  }
  template <class T>
  static std::shared_ptr<T> Spawn(IObjectPool* pool, std::shared_ptr<T> obj) {
    return obj ? obj : Spawn<T>(pool);
  }

  static void OnSpawn(const PooledObject& obj);
  // A recyclable gets OnRecycle(null); else a disposable is disposed; false when neither.
  static bool OnRecycle(const PooledObject& obj);
  template <class T>
  static bool OnRecycle(T* obj) {
    if (!obj) return false;
    if (IRecyclable* r = detail::AsRecyclable(obj)) {
      r->OnRecycle(nullptr);
      return true;
    }
    if (Engyn::IDisposable* d = detail::AsDisposable(obj)) {
      d->Dispose();
      return true;
    }
    return false;
  }

  // With a pool: hands the object back and gives an empty result. Without: empty when
  // OnRecycle finished the object, else the object itself. Write the result back into your
  // reference: x = ObjectPoolUtils::Recycle(pool, std::move(x)).
  static PooledObject Recycle(IObjectPool* pool, PooledObject obj);
  // Filed under the object's own (run-time) type.
  template <class T>
  static std::shared_ptr<T> Recycle(IObjectPool* pool, std::shared_ptr<T> obj) {
    if (!obj) return nullptr;
    if (pool) {
      pool->Recycle(PooledObject::OfOwnType(std::move(obj)));
      return nullptr;
    }
    return OnRecycle(obj.get()) ? nullptr : std::move(obj);
  }
  // Filed under `type` (T or the run-time type); null `type` means the own type.
  template <class T>
  static std::shared_ptr<T> Recycle(IObjectPool* pool, std::shared_ptr<T> obj, const Engyn::TypeInfo* type) {
    if (!obj) return nullptr;
    if (pool) {
      pool->Recycle(type ? PooledObject::OfType(std::move(obj), *type)
                         : PooledObject::OfOwnType(std::move(obj)));
      return nullptr;
    }
    return OnRecycle(obj.get()) ? nullptr : std::move(obj);
  }

  // A snapshot of the items, in a list from the pool, or in a new list without one.
  template <class T, class Range>
  static PooledSnapshot<T> Iterate(IObjectPool* pool, const Range& enumerable) {
    return PooledSnapshot<T>(pool, enumerable);
  }
  // The snapshot is taken when the loop starts: a temporary source would be gone by then.
  template <class T, class Range>
  static PooledSnapshot<T> Iterate(IObjectPool* pool, const Range&& enumerable) = delete;

  // Lets Spawn(type) make a T from its type alone. Kept for the life of the process.
  template <class T>
  static void RegisterConstructable() {
    static const bool registered = (AddConstructable(Engyn::TypeOf<T>(), &PooledObject::New<T>), true);
    (void)registered;
  }

 private:
  static void AddConstructable(const Engyn::TypeInfo& type, PooledObject (*maker)());
};

}  // namespace Lanternfold::Pooling
