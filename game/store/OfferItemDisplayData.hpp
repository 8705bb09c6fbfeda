#pragma once
#include <string>

#include "game/store/BasicStoreDisplayData.hpp"

// The display data of an offer item.
class OfferItemDisplayData : public BasicStoreDisplayData {
 public:
  OfferItemDisplayData() { ProductType = StoreProductType::OFFER_ITEM; }

  bool OneTime = false;
  std::string OfferId;
};
