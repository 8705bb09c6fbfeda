#pragma once
#include <algorithm>
#include <memory>
#include <vector>

#include "framework/pooling/IObjectPool.hpp"
#include "framework/pooling/IRecyclable.hpp"
#include "framework/pooling/ObjectPoolUtils.hpp"
#include "framework/pooling/PooledItemEquality.hpp"
#include "framework/pooling/PooledItemType.hpp"
#include "framework/pooling/PooledSnapshot.hpp"
#include "platform/engyn/core/IDisposable.hpp"

namespace Lanternfold::Pooling {

// What the collection observers and the grouper share: a list of the K items they heard of,
// in the order they were listed, walked over a snapshot (from the pool when there is one),
// emptied by recycling and disposal. Items that are not a K are ignored.
template <class T, class K>
class PooledCollectionItemList : public Engyn::IDisposable, public IRecyclable {
 public:
  using KPtr = std::shared_ptr<K>;

  PooledCollectionItemList() = default;
  explicit PooledCollectionItemList(IObjectPool* pool) : _pool(pool) {}
  PooledCollectionItemList(const PooledCollectionItemList&) = delete;
  PooledCollectionItemList& operator=(const PooledCollectionItemList&) = delete;

  int Count() const { return static_cast<int>(_elements.size()); }
  // The listed items as they were when the walk starts; the list may change meanwhile.
  PooledSnapshot<KPtr> GetEnumerator() const { return PooledSnapshot<KPtr>(_pool, _elements); }

  void OnSpawn(IObjectPool* pool) override { _pool = pool; }
  void OnRecycle(IObjectPool*) override { _elements.clear(); }
  void Dispose() override { _elements.clear(); }

 protected:
  // The item as a K, or null when it is not one.
  static KPtr AsK(const std::shared_ptr<T>& item) { return detail::PointerAs<K>(item); }
  // Appends unless an equal element is listed already.
  bool List(KPtr k) {
    if (!k || IndexOf(k) != _elements.end()) return false;
    _elements.push_back(std::move(k));
    return true;
  }
  // Removes the first equal element.
  bool Unlist(const KPtr& k) {
    if (!k) return false;
    auto it = IndexOf(k);
    if (it == _elements.end()) return false;
    _elements.erase(it);
    return true;
  }
  void ClearList() { _elements.clear(); }

 private:
  typename std::vector<KPtr>::const_iterator IndexOf(const KPtr& k) const {
    return std::find_if(_elements.begin(), _elements.end(),
                        [&](const KPtr& e) { return PooledItemEquality::Equals(e, k); });
  }

  std::vector<KPtr> _elements;
  IObjectPool* _pool = nullptr;
};

}  // namespace Lanternfold::Pooling
