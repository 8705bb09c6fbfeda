#pragma once
#include <memory>

#include "framework/pooling/IPooledCollectionDelegate.hpp"
#include "framework/pooling/PooledCollectionItemList.hpp"

namespace Lanternfold::Pooling {

// Keeps the K items of the collections it observes as a group, which its owner may also
// change through Add and Remove. The group never holds null, so its walk meets none.
template <class T, class K>
class PooledCollectionGrouper : public IPooledCollectionDelegate<T>, public PooledCollectionItemList<T, K> {
  using Base = PooledCollectionItemList<T, K>;

 public:
  using Base::Base;

  void OnAdded(const std::shared_ptr<T>& item) override { Add(item); }
  void OnRemoved(const std::shared_ptr<T>& item) override { Remove(item); }

  // False when the item is not a K or is grouped already.
  bool Add(const std::shared_ptr<T>& item) { return this->List(Base::AsK(item)); }
  // False when the item is not a K or was not grouped.
  bool Remove(const std::shared_ptr<T>& item) { return this->Unlist(Base::AsK(item)); }
};

}  // namespace Lanternfold::Pooling
