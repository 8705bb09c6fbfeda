#pragma once
#include "game/store/BasicStoreDisplayData.hpp"

// The display data of a timed offer; its own fields come with the timed offers.
class TimedOfferItemDisplayData : public BasicStoreDisplayData {
 public:
  TimedOfferItemDisplayData() { ProductType = StoreProductType::TIMED_OFFER_ITEM; }
};
