#pragma once
#include <memory>

namespace Lanternfold::Pooling {

// Told of every item that enters or leaves a PooledCollection<T>. Items are shared, so an
// observer may keep one; a removed item may already be back in its pool and handed out again.
template <class T>
class IPooledCollectionDelegate {
 public:
  virtual ~IPooledCollectionDelegate() = default;
  // The item is in the collection.
  virtual void OnAdded(const std::shared_ptr<T>& item) = 0;
  // The item has left the collection, or is about to (a replaced or cut item is announced
  // while still in place); it goes back to the pool, or is disposed, right after.
  virtual void OnRemoved(const std::shared_ptr<T>& item) = 0;
};

}  // namespace Lanternfold::Pooling
