#pragma once
#include "game/store/BasicStoreDisplayData.hpp"

// The display data of a plain store item (a subscription when Subscription is set).
class StoreItemDisplayData : public BasicStoreDisplayData {
 public:
  StoreItemDisplayData(bool hotDeal, bool bestValue, bool subscription, bool freePeriod)
      : HotDeal(hotDeal), BestValue(bestValue), Subscription(subscription), FreePeriod(freePeriod) {
    ProductType = subscription ? StoreProductType::SUBSCRIPTION_ITEM : StoreProductType::STORE_ITEM;
  }

  bool HotDeal = false;
  bool BestValue = false;
  bool Subscription = false;
  bool FreePeriod = false;
};
