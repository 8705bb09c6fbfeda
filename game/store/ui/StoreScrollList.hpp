#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/store/ui/BaseStoreCellView.hpp"
#include "game/store/ui/IStorePurchaser.hpp"
#include "game/store/ui/StoreListData.hpp"
#include "platform/engyn/controls/ItemViewsHolder.hpp"
#include "platform/engyn/controls/ListAdapter.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

class IGameProductProvider;
class PlayerModel;

// The store list's parameters: the base template (store items) and one template per other kind,
// with the rows.
struct StoreListParams : Engyn::ListParams {
  Engyn::Ref<Engyn::SceneObject> OneTimeCellPrefab;
  Engyn::Ref<Engyn::SceneObject> PackCellPrefab;
  Engyn::Ref<Engyn::SceneObject> TimedOfferCellPrefab;
  Engyn::Ref<Engyn::SceneObject> TitleCellPrefab;
  Engyn::Ref<Engyn::SceneObject> SubscriptionCellPrefab;
  std::vector<StoreListData> Data;

  template <class V>
  void Fields(V& v) {
    ListParams::Fields(v);
    v("OneTimeCellPrefab", OneTimeCellPrefab);
    v("PackCellPrefab", PackCellPrefab);
    v("TimedOfferCellPrefab", TimedOfferCellPrefab);
    v("TitleCellPrefab", TitleCellPrefab);
    v("SubscriptionCellPrefab", SubscriptionCellPrefab);
  }

  // The template that shows (and measures) a row of that kind.
  const Engyn::Ref<Engyn::SceneObject>& PrefabOf(StoreListData::DataType type) const;
};

// One shown row: the store cell on the row's view.
class ProductCellViewsHolder : public Engyn::ItemViewsHolder {
 public:
  void CollectViews() override;
  const Engyn::Ref<BaseStoreCellView>& Cell() const { return _cell; }

 private:
  Engyn::Ref<BaseStoreCellView> _cell;
};

// The store's rows as a recycling list: the products on offer now in display order, a title row
// opening each section; a view is reused only for a row of the kind its cell shows.
class StoreScrollList : public Engyn::ListAdapter<StoreListParams, ProductCellViewsHolder>,
                        public IStorePurchaser {
  ENGYN_TYPE(StoreScrollList, (Engyn::ListAdapter<StoreListParams, ProductCellViewsHolder>))
 public:
  static constexpr float kScrollSeconds = 0.5f;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StoreScrollList>& d);

  Engyn::Event<const ProductData&>& OnPurchaseSelected() override { return _onPurchaseSelected; }

  // Rebuilds the rows from the product list.
  void RetrieveDataAndUpdate();
  void OnPurchaseDisabled() { RetrieveDataAndUpdate(); }
  // Scrolls smoothly to the first row of the product; nothing when no row holds it.
  void ScrollToElement(const std::string& productId);

  const std::vector<ProductData>& ProductDataList() const { return _productDataList; }
  const std::vector<StoreListData>& Rows() const { return _Params.Data; }
  // Whether the subscription feature offers its rows; it is off in this build.
  static bool SubscriptionsEnabled() { return false; }

 protected:
  void Start() override;
  std::unique_ptr<ProductCellViewsHolder> CreateViewsHolder(int itemIndex) override;
  void UpdateViewsHolder(ProductCellViewsHolder& holder) override;
  bool IsRecyclable(ProductCellViewsHolder& holder, int itemIndex) override;
  void CollectItemsSizes(int count, std::vector<float>& sizes) override;

 private:
  StoreListData::DataType KindAt(int itemIndex) const;

  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<IGameProductProvider> _productDataProvider;
  std::vector<ProductData> _productDataList;
  Engyn::Event<const ProductData&> _onPurchaseSelected;
  bool _started = false;
};
