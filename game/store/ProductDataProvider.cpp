/*
 * Keeps a list of products on sale and a lookup by product id, both filled lazily. The read
 * methods go through FetchDataIfNeeded, which rebuilds only when no fetch was done yet, while a
 * successful product load calls FetchData directly. A rebuild empties both containers, lets
 * FetchDataImpl refill them, and then raises the update event.
 */
#include "game/store/ProductDataProvider.hpp"

#include <algorithm>

#include "framework/purchase/IPurchaseService.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"

using namespace Lanternfold;

const std::vector<::ProductData>& BaseDataProvider::ProductData() const {
  FetchDataIfNeeded();
  return _dataList;
}

// On an unknown id the output argument keeps its earlier value, so callers must check the result.
bool BaseDataProvider::TryGetProduct(const std::string& productId, ::Product& product) const {
  FetchDataIfNeeded();
  auto it = _products.find(productId);
  if (it == _products.end()) return false;
  product = it->second;
  return true;
}

void BaseDataProvider::FetchDataIfNeeded() const {
  // Without a store model the flag stays clear, so a later read tries again.
  if (!_dataFetch && _storeModel) FetchData();
}

void BaseDataProvider::FetchData() const {
  _dataList.clear();
  _products.clear();
  FetchDataImpl();
  // Set before the event is raised, so a listener that reads the list gets the finished one
  // instead of starting another fetch.
  _dataFetch = true;
  const_cast<Engyn::Event<>&>(_productsUpdated).Raise();
}

ProductDataProvider::ProductDataProvider(std::shared_ptr<StoreModel> model,
                                         std::shared_ptr<Purchase::IPurchaseService> service) {
  _storeModel = std::move(model);
  _purchaseService = std::move(service);
  Init();
}

void ProductDataProvider::Init() {
  if (!_purchaseService) return;
  _loaded = _purchaseService->ProductsUpdated().Subscribe(
      [this](Purchase::LoadProductsState state, const std::optional<Base::Error>&) {
        if (state == Purchase::LoadProductsState::Success) FetchData();
      });
}

void ProductDataProvider::FetchDataImpl() const {
  // Returning here still counts as a fetch: reads give an empty list until a successful load
  // rebuilds it.
  if (!_purchaseService || !_storeModel || !_purchaseService->HasProductsLoaded()) return;
  for (const auto& product : _purchaseService->ProductList()) {
    const auto* reward = _storeModel->PurchaseRewards.Get(product.Id);
    if (reward && *reward && (*reward)->IsEnabled()) CreateProductData(product);
  }
  // Stable, so products with equal orders keep the service's order: orders 2, 0, 0 become 0, 0, 2
  // with the two zeros as they came.
  std::stable_sort(_dataList.begin(), _dataList.end(), [](const ::ProductData& a, const ::ProductData& b) {
    return a.DisplayOrder < b.DisplayOrder;
  });
}

void ProductDataProvider::CreateProductData(const ::Product& product) const {
  _products[product.Id] = product;
  const int32_t* order = _storeModel->DisplayOrder.Get(product.Id);
  const int32_t displayOrder = order ? *order : 0;
  // The first catalogue that knows the product wins, so one call adds at most one row.
  if (const auto* item = _storeModel->StoreItemsDisplayData.Get(product.Id)) {
    _dataList.push_back({product, *item, displayOrder});
    return;
  }
  if (const auto* offer = _storeModel->OfferItemsDisplayData.Get(product.Id)) {
    _dataList.push_back({product, *offer, displayOrder});
    return;
  }
  // Matched by StoreId and not by the map's key, hence the scan.
  for (const auto& [id, timed] : _storeModel->TimedOfferItemsDisplayData)
    if (timed && timed->StoreId == product.Id) {
      _dataList.push_back({product, timed, displayOrder});
      return;
    }
  // A subscription is accepted and listed only while the subscription feature offers it, which it
  // never does in this build.
}
