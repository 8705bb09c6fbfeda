#pragma once
#include <memory>

#include "framework/pooling/IPooledCollectionDelegate.hpp"
#include "framework/pooling/PooledCollectionItemList.hpp"

namespace Lanternfold::Pooling {

// Lists the K items removed from the collections it observes and not added back since: what
// has gone out. The collection has already given those items back to its pool, or disposed
// them, by the time its operation returns; the list still holds them (shared), and the pool may
// hand them out again.
template <class T, class K = T>
class PooledCollectionRemovedObserver : public IPooledCollectionDelegate<T>,
                                        public PooledCollectionItemList<T, K> {
  using Base = PooledCollectionItemList<T, K>;

 public:
  using Base::Base;

  void OnAdded(const std::shared_ptr<T>& item) override { this->Unlist(Base::AsK(item)); }
  void OnRemoved(const std::shared_ptr<T>& item) override { this->List(Base::AsK(item)); }
  void Clear() { this->ClearList(); }
};

}  // namespace Lanternfold::Pooling
