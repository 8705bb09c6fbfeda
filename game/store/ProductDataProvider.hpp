/*
 * Splits the work in two: the base class holds the cached data and decides when to rebuild it,
 * while the derived class decides what goes in. The derived class gets its model and service
 * either as injected fields or through its constructor, and Init then subscribes to product loads.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/StoreModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The list the store screens show, rebuilt from the store's products and the catalogue on the
// first read and after every successful product load.
class BaseDataProvider : public Engyn::Object, public IGameProductProvider {
 public:
  const std::vector<::ProductData>& ProductData() const override;
  bool TryGetProduct(const std::string& productId, ::Product& product) const override;
  void FetchDataIfNeeded() const;
  void FetchData() const;

 protected:
  // Called by FetchData with both containers just emptied; it only has to add to them.
  virtual void FetchDataImpl() const = 0;

  mutable std::vector<::ProductData> _dataList;
  // Also holds enabled products that have no display data, so it can know ids that _dataList does
  // not list.
  mutable std::map<std::string, ::Product> _products;
  std::shared_ptr<StoreModel> _storeModel;
  // Set by the first rebuild, even one that found nothing; after that only a direct FetchData call
  // refreshes the data.
  mutable bool _dataFetch = false;
  std::shared_ptr<Lanternfold::Purchase::IPurchaseService> _purchaseService;
};

class ProductDataProvider : public BaseDataProvider {
 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<ProductDataProvider>& d) {
    d.Field(&ProductDataProvider::_storeModel, Lanternfold::Dependency::RequiredDependency());
    d.Field(&ProductDataProvider::_purchaseService, Lanternfold::Dependency::RequiredDependency());
    // Init subscribes through _purchaseService, so it has to run after the fields are filled.
    d.Initializer(&ProductDataProvider::Init);
  }
  ProductDataProvider() = default;
  // For a container-free use (tests and benchmarks).
  ProductDataProvider(std::shared_ptr<StoreModel> model,
                      std::shared_ptr<Lanternfold::Purchase::IPurchaseService> service);

 protected:
  void FetchDataImpl() const override;

 private:
  void Init();
  void CreateProductData(const ::Product& product) const;

  Engyn::Subscription _loaded;
};
