#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "framework/purchase/IStoreProductSource.hpp"
#include "game/store/OffersModel.hpp"
#include "game/store/StoreTable.hpp"
#include "game/store/SubscriptionConfig.hpp"
#include "platform/engyn/core/Object.hpp"

class IResourcesReward;
class OfferItemDisplayData;
class StoreItemDisplayData;
class TimedOfferItemDisplayData;
class TimedOfferPopupDisplayData;

// The store catalogue, refilled in place by every parse of "store_v312": what each product
// grants, how the store shows it, its place in the list and the subscriptions.
class StoreModel : public Engyn::Object,
                   public Lanternfold::Purchase::IStoreProductSource,
                   public IOffersModelProvider {
 public:
  using Rewards = StoreTable<std::shared_ptr<IResourcesReward>>;
  using StoreItems = StoreTable<std::shared_ptr<StoreItemDisplayData>>;
  using OfferItems = StoreTable<std::shared_ptr<OfferItemDisplayData>>;
  using TimedOfferItems = StoreTable<std::shared_ptr<TimedOfferItemDisplayData>>;
  using TimedOfferPopups = StoreTable<std::shared_ptr<TimedOfferPopupDisplayData>>;
  using Order = StoreTable<int32_t>;
  using SubscriptionTable = StoreTable<SubscriptionConfig>;

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StoreModel>& d) {
    // Tests and tools parse a catalogue without a store: then nothing is set up.
    d.Field(&StoreModel::PurchaseService, Lanternfold::Dependency::OptionalDependency());
    d.Initializer(static_cast<void (StoreModel::*)()>(&StoreModel::Init));
  }

  // Stores every table (a missing one reads empty) and answers the model.
  StoreModel& Init(Rewards purchaseRewards, StoreItems storeItems, OfferItems offerItems,
                   TimedOfferItems timedOfferItems, TimedOfferPopups timedOfferPopups, Order order,
                   SubscriptionTable subscriptions, std::shared_ptr<OffersModel> offers);
  // The first call sets the purchase service up with its own settings; later calls do nothing.
  void Init();
  bool HasInit() const { return _hasInit; }

  std::vector<std::string> ProductIds() const override;
  std::vector<std::string> SubscriptionIds() const override;
  const std::shared_ptr<OffersModel>& Offers() const override { return _offers; }
  std::string ToString() const override;

  Rewards PurchaseRewards;
  StoreItems StoreItemsDisplayData;
  OfferItems OfferItemsDisplayData;
  TimedOfferItems TimedOfferItemsDisplayData;
  TimedOfferPopups TimedOfferPopupsDisplayData;
  Order DisplayOrder;
  SubscriptionTable Subscriptions;
  std::shared_ptr<Lanternfold::Purchase::IPurchaseService> PurchaseService;

 private:
  bool _hasInit = false;
  std::shared_ptr<OffersModel> _offers = std::make_shared<OffersModel>();
};
