#pragma once
#include "game/store/BasicStoreDisplayData.hpp"

// The display data of a timed offer.
class TimedOfferItemDisplayData : public BasicStoreDisplayData {
 public:
  TimedOfferItemDisplayData() { ProductType = StoreProductType::TIMED_OFFER_ITEM; }
};
