/*
 * Describes an offer's row in the store. Both constructors set the product type, so code holding
 * only the base type can still tell an offer item apart.
 */
#pragma once
#include <cstdint>
#include <string>

#include "game/store/BasicStoreDisplayData.hpp"

// The display data of an offer item.
class OfferItemDisplayData : public BasicStoreDisplayData {
 public:
  OfferItemDisplayData() { ProductType = StoreProductType::OFFER_ITEM; }
  OfferItemDisplayData(std::string offerId, bool oneTime, bool pack, int32_t discount)
      : OneTime(oneTime), Pack(pack), OfferId(std::move(offerId)), DiscountPercentage(discount) {
    // An inherited member, so it cannot go in the initializer list.
    ProductType = StoreProductType::OFFER_ITEM;
  }

  bool OneTime = false;
  bool Pack = false;
  std::string OfferId;
  int32_t DiscountPercentage = 0;
};
