#pragma once
#include <functional>
#include <memory>

#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "framework/pooling/PooledSnapshot.hpp"

namespace Lanternfold::Pooling {

// Typed operations on a pool. A spawn that gives an object of another type than T is an
// InvalidCastError; an empty spawn gives null.
class ObjectPoolExtensions {
 public:
  // An idle T, else a new one from T's parameterless constructor.
  template <class T>
  static std::shared_ptr<T> Spawn(IObjectPool& pool) {
    return pool.Spawn(Engyn::TypeOf<T>(), &DefaultFactory<T>()).template As<T>();
  }
  template <class T>
  static std::shared_ptr<T> Spawn(IObjectPool& pool, const std::function<std::shared_ptr<T>()>& fallback) {
    IObjectPool::Fallback wrapped = [&fallback] { return PooledObject::Of<T>(fallback()); };
    return pool.Spawn(Engyn::TypeOf<T>(), &wrapped).template As<T>();
  }
  // Without a fallback: a new T only when T can be made from its type (ObjectPoolUtils::Spawn).
  template <class T>
  [[nodiscard]] static std::shared_ptr<T> TrySpawn(IObjectPool& pool) {
    if constexpr (std::is_default_constructible_v<T>) ObjectPoolUtils::RegisterConstructable<T>();
    return pool.Spawn(Engyn::TypeOf<T>(), nullptr).template As<T>();
  }
  template <class T, class Range>
  static PooledSnapshot<T> Iterate(IObjectPool& pool, const Range& enumerable) {
    return PooledSnapshot<T>(&pool, enumerable);
  }
  template <class T, class Range>
  static PooledSnapshot<T> Iterate(IObjectPool& pool, const Range&& enumerable) = delete;

  // The shared default factory of T: a new T by its parameterless constructor.
  template <class T>
  static const IObjectPool::Fallback& DefaultFactory() {
    return PooledObject::DefaultFactory<T>();
  }
};

}  // namespace Lanternfold::Pooling
