#pragma once
#include <memory>

#include "framework/pooling/IPooledCollectionDelegate.hpp"
#include "framework/pooling/PooledCollectionItemList.hpp"

namespace Lanternfold::Pooling {

// Lists the K items added to the collections it observes and not removed since: what has
// come in since its owner last emptied it.
template <class T, class K = T>
class PooledCollectionAddedObserver : public IPooledCollectionDelegate<T>,
                                      public PooledCollectionItemList<T, K> {
  using Base = PooledCollectionItemList<T, K>;

 public:
  using Base::Base;

  void OnAdded(const std::shared_ptr<T>& item) override { this->List(Base::AsK(item)); }
  void OnRemoved(const std::shared_ptr<T>& item) override { this->Unlist(Base::AsK(item)); }
  void Clear() { this->ClearList(); }
};

}  // namespace Lanternfold::Pooling
