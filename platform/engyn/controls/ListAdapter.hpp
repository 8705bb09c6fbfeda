#pragma once
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/engyn/controls/ListAdapterCore.hpp"

namespace Engyn {

// A recycling list over the scroll view on its object (see ListAdapterCore). `TParams` derives
// from ListParams and carries the subclass's data (the "_Params" field of data files);
// `THolder` derives from ItemViewsHolder. Subclasses bind items in UpdateViewsHolder and may
// override the other hooks; their Start, LateUpdate and OnDestroy call the base. Each
// instantiation a data file names is registered with the type registry by its user.
template <class TParams, class THolder>
class ListAdapter : public ListAdapterCore {
  ENGYN_TYPE(ListAdapter, (ListAdapterCore))
  static_assert(std::is_base_of_v<ListParams, TParams>, "parameters derive from ListParams");
  static_assert(std::is_base_of_v<ItemViewsHolder, THolder>, "holders derive from ItemViewsHolder");

 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_Params", _Params);
  }

  TParams& Parameters() { return _Params; }
  const TParams& Parameters() const { return _Params; }

  // The bound holders (the viewport's items and the spares), by item index.
  std::vector<THolder*> VisibleHolders() const {
    std::vector<THolder*> out;
    for (ItemViewsHolder* h : Bound()) out.push_back(static_cast<THolder*>(h));
    return out;
  }
  // None when the item has no bound holder (out of range included).
  THolder* HolderOfItem(int itemIndex) const { return static_cast<THolder*>(BoundTo(itemIndex)); }

 protected:
  // A new holder: the item template cloned under the content, views collected. `itemIndex` is
  // -1 for a holder made ahead (HolderAhead).
  virtual std::unique_ptr<THolder> CreateViewsHolder(int itemIndex) {
    auto holder = std::make_unique<THolder>();
    holder->Init(_Params.itemPrefab, *Content(), itemIndex);
    return holder;
  }
  // Shows item `holder.ItemIndex` in the holder: once each time the item enters the view.
  virtual void UpdateViewsHolder(THolder& holder) = 0;
  // May `holder` be reused for `itemIndex`, about to show?
  virtual bool IsRecyclable(THolder& holder, int itemIndex) {
    (void)holder;
    (void)itemIndex;
    return true;
  }
  // The items' sizes along the axis when the count changes; `sizes` comes filled with the
  // default size.
  virtual void CollectItemsSizes(int count, std::vector<float>& sizes) {
    (void)count;
    (void)sizes;
  }

  TParams _Params;

 private:
  const ListParams& BaseParams() const final { return _Params; }
  std::unique_ptr<ItemViewsHolder> NewHolder(int itemIndex) final { return CreateViewsHolder(itemIndex); }
  void BindHolder(ItemViewsHolder& holder) final { UpdateViewsHolder(static_cast<THolder&>(holder)); }
  bool CanRecycle(ItemViewsHolder& holder, int itemIndex) final {
    return IsRecyclable(static_cast<THolder&>(holder), itemIndex);
  }
  void ItemSizes(int count, std::vector<float>& sizes) final { CollectItemsSizes(count, sizes); }
};

}  // namespace Engyn
