/*
 * Feeds the store's rows to a recycling list and passes purchases on to its listeners.
 * RetrieveDataAndUpdate rebuilds the products and the rows, then resets the item count. From there
 * the list works by index: KindAt gives a row's kind, which selects the template, the height and
 * the views that can be reused. Cells report back through callbacks, either to raise the purchase
 * event or to ask for a rebuild.
 */
#include "game/store/ui/StoreScrollList.hpp"

#include "framework/dependency/Services.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

using DataType = StoreListData::DataType;

const Engyn::Ref<Engyn::SceneObject>& StoreListParams::PrefabOf(DataType type) const {
  switch (type) {
    case DataType::ONE_TIME:
      return OneTimeCellPrefab;
    // Both pack kinds share one template, while STORE_ITEM and NONE fall through to the base one.
    case DataType::PACK:
    case DataType::ONE_TIME_PACK:
      return PackCellPrefab;
    case DataType::TIMED:
      return TimedOfferCellPrefab;
    case DataType::TITLE:
      return TitleCellPrefab;
    case DataType::SUBSCRIPTION:
      return SubscriptionCellPrefab;
    default:
      return itemPrefab;
  }
}

void ProductCellViewsHolder::CollectViews() {
  if (root) _cell = root->GetSceneObject().GetComponent<BaseStoreCellView>();
}

void StoreScrollList::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StoreScrollList>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Field(&StoreScrollList::_player, OptionalDependency());
  d.Field(&StoreScrollList::_productDataProvider, OptionalDependency());
}

void StoreScrollList::Start() {
  ListAdapter::Start();
  Lanternfold::Dependency::Services::Inject(*this);
  // ONE_TIME_PACK is left out because it shares the template of PACK.
  for (DataType type : {DataType::STORE_ITEM, DataType::ONE_TIME, DataType::PACK, DataType::TIMED,
                        DataType::TITLE, DataType::SUBSCRIPTION})
    if (const auto& prefab = _Params.PrefabOf(type)) prefab->SetActive(false);
  // Set before the first rebuild, which resets the items only once the list has started. An
  // earlier call just prepares the rows.
  _started = true;
  RetrieveDataAndUpdate();
}

void StoreScrollList::RetrieveDataAndUpdate() {
  _Params.Data.clear();
  _productDataList.clear();
  if (_productDataProvider) {
    // With a player, ClearStoreOffers gets the full list and the list to fill; without one, all
    // products are shown.
    if (_player)
      _player->Store.ClearStoreOffers(_productDataProvider->ProductData(), _productDataList);
    else
      _productDataList = _productDataProvider->ProductData();
  }
  _Params.Data = StoreListData::BuildRows(_productDataList, SubscriptionsEnabled());
  // Comes after the rows are replaced, so that the count and the indexes refer to the new data.
  if (_started) ResetItems(static_cast<int>(_Params.Data.size()));
}

DataType StoreScrollList::KindAt(int itemIndex) const {
  // An index outside the rows counts as a store item, which avoids reading past the end.
  if (itemIndex < 0 || itemIndex >= static_cast<int>(_Params.Data.size())) return DataType::STORE_ITEM;
  return _Params.Data[static_cast<size_t>(itemIndex)].ItemType;
}

std::unique_ptr<ProductCellViewsHolder> StoreScrollList::CreateViewsHolder(int itemIndex) {
  auto holder = std::make_unique<ProductCellViewsHolder>();
  holder->Init(_Params.PrefabOf(KindAt(itemIndex)), *Content(), itemIndex);
  // The templates stay hidden; their copies show.
  if (holder->root) holder->root->GetSceneObject().SetActive(true);
  // Collects the cell only if Init has not already led to it.
  if (!holder->Cell()) holder->CollectViews();
  return holder;
}

void StoreScrollList::UpdateViewsHolder(ProductCellViewsHolder& holder) {
  if (!holder.Cell() || holder.ItemIndex < 0 || holder.ItemIndex >= static_cast<int>(_Params.Data.size()))
    return;
  // The callbacks hold the list weakly, so a cell that still has them neither keeps the list alive
  // nor calls into a destroyed one.
  Engyn::WeakRef<StoreScrollList> self(Engyn::Ref<StoreScrollList>(this));
  holder.Cell()->SetData(
      _Params.Data[static_cast<size_t>(holder.ItemIndex)],
      [self](const ProductData& product) {
        if (auto list = self.Lock()) list->_onPurchaseSelected.Raise(product);
      },
      [self] {
        if (auto list = self.Lock()) list->OnPurchaseDisabled();
      });
}

bool StoreScrollList::IsRecyclable(ProductCellViewsHolder& holder, int itemIndex) {
  return holder.Cell() && holder.Cell()->StoreDataType() == KindAt(itemIndex);
}

void StoreScrollList::CollectItemsSizes(int count, std::vector<float>& sizes) {
  if (count < 1) return;
  for (int i = 0; i < count && i < static_cast<int>(sizes.size()); ++i) {
    const auto& prefab = _Params.PrefabOf(KindAt(i));
    // A row without a template keeps the size passed in. Otherwise the template's height is used:
    // one 120 high gives 120 to each row that uses it.
    if (!prefab) continue;
    if (auto rect = prefab->GetComponent<Engyn::RectTransform>())
      sizes[static_cast<size_t>(i)] = rect->GetRect().height;
  }
}

void StoreScrollList::ScrollToElement(const std::string& productId) {
  for (size_t i = 0; i < _Params.Data.size(); ++i) {
    const auto& row = _Params.Data[i];
    // Title rows carry no product, so they are passed over before ids are compared.
    if (row.ItemType == DataType::TITLE || row.ProductData.Product.Id != productId) continue;
    SmoothScrollTo(static_cast<int>(i), kScrollSeconds, 0.f, 0.5f);
    return;
  }
}
