/*
 * Fills the store catalogue and sets up the purchase service once. The Init with arguments
 * replaces all tables at each call, while the Init without them is guarded by a flag and touches
 * only the service; neither calls the other. The id lists are built afresh from the current
 * tables, so they follow the latest refill.
 */
#include "game/store/StoreModel.hpp"

#include "framework/purchase/IPurchaseService.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/store/OfferItemDisplayData.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/store/TimedOfferPopupDisplayData.hpp"

StoreModel& StoreModel::Init(Rewards purchaseRewards, StoreItems storeItems, OfferItems offerItems,
                             TimedOfferItems timedOfferItems, TimedOfferPopups timedOfferPopups, Order order,
                             SubscriptionTable subscriptions, std::shared_ptr<OffersModel> offers) {
  PurchaseRewards = std::move(purchaseRewards);
  StoreItemsDisplayData = std::move(storeItems);
  OfferItemsDisplayData = std::move(offerItems);
  TimedOfferItemsDisplayData = std::move(timedOfferItems);
  TimedOfferPopupsDisplayData = std::move(timedOfferPopups);
  DisplayOrder = std::move(order);
  Subscriptions = std::move(subscriptions);
  // Keeps Offers() from answering null. Holders of the earlier pointer keep the earlier model, so
  // fetch it again after a refill.
  _offers = offers ? std::move(offers) : std::make_shared<OffersModel>();
  return *this;
}

void StoreModel::Init() {
  if (_hasInit) return;
  // Set before Setup runs, so a call made from within it returns at once.
  _hasInit = true;
  if (PurchaseService) PurchaseService->Setup(PurchaseService->PlatformSettings());
}

std::vector<std::string> StoreModel::ProductIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, reward] : PurchaseRewards) ids.push_back(id);
  return ids;
}

std::vector<std::string> StoreModel::SubscriptionIds() const {
  std::vector<std::string> ids;
  for (const auto& [id, config] : Subscriptions) ids.push_back(id);
  return ids;
}

std::string StoreModel::ToString() const {
  std::string text = "[StoreModel: PurchaseRewards=";
  bool first = true;
  for (const auto& [id, reward] : PurchaseRewards) {
    if (!first) text += ", ";
    first = false;
    // A null reward, or one that is not an Engyn::Object, leaves its text empty, as in "[id, ]".
    text += "[" + id + ", " +
            (reward ? dynamic_cast<const Engyn::Object*>(reward.get())
                          ? dynamic_cast<const Engyn::Object*>(reward.get())->ToString()
                          : std::string()
                    : std::string()) +
            "]";
  }
  return text + "]";
}
