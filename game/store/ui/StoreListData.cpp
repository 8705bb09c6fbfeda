/*
 * Turns products in display order into the rows of the store list. BuildRows works out each
 * product's kind, compares it with the kind of the last product kept, and adds a title row where a
 * new section starts. For offers, both the kind and the title depend on flags in the display data.
 * No state is kept between calls.
 */
#include "game/store/ui/StoreListData.hpp"

#include <memory>

#include "game/store/OfferItemDisplayData.hpp"

using DataType = StoreListData::DataType;

DataType StoreListData::ProductTypeToStoreListType(const ::ProductData& productData) {
  switch (productData.DataType()) {
    case StoreProductType::STORE_ITEM:
      return DataType::STORE_ITEM;
    case StoreProductType::OFFER_ITEM: {
      auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(productData.DisplayData);
      if (!offer) return DataType::NONE;
      // The combined case comes first, or a one-time pack would be taken for a plain pack.
      if (offer->Pack && offer->OneTime) return DataType::ONE_TIME_PACK;
      if (offer->Pack) return DataType::PACK;
      if (offer->OneTime) return DataType::ONE_TIME;
      return DataType::STORE_ITEM;
    }
    case StoreProductType::TIMED_OFFER_ITEM:
      return DataType::TIMED;
    case StoreProductType::SUBSCRIPTION_ITEM:
      return DataType::SUBSCRIPTION;
    case StoreProductType::NONE:
      break;
  }
  return DataType::NONE;
}

std::string StoreListData::TitleFromProductData(const ::ProductData& productData) {
  switch (productData.DataType()) {
    case StoreProductType::STORE_ITEM:
      return "store_items_title";
    case StoreProductType::OFFER_ITEM: {
      auto offer = std::dynamic_pointer_cast<OfferItemDisplayData>(productData.DisplayData);
      // OneTime alone decides, so a one-time pack that opens a section gets the one-time title. An
      // offer without offer data gets the packs title.
      return offer && offer->OneTime ? "one_time_offers_title" : "packs_title";
    }
    case StoreProductType::TIMED_OFFER_ITEM:
      return "timed_offer_store_title";
    case StoreProductType::SUBSCRIPTION_ITEM:
      return "subscriptions_store_title";
    case StoreProductType::NONE:
      break;
  }
  return "packs_title";
}

bool StoreListData::AreDataTypeEqual(DataType a, DataType b) {
  switch (a) {
    case DataType::ONE_TIME:
      return b == DataType::ONE_TIME || b == DataType::ONE_TIME_PACK;
    case DataType::PACK:
      return b == DataType::PACK || b == DataType::ONE_TIME_PACK;
    case DataType::ONE_TIME_PACK:
      return b == DataType::ONE_TIME || b == DataType::PACK;
    default:
      return a == b;
  }
}

std::vector<StoreListData> StoreListData::BuildRows(const std::vector<::ProductData>& products,
                                                    bool subscriptionsEnabled) {
  std::vector<StoreListData> rows;
  // The worst case is a title for each product: 3 products need at most 6 rows.
  rows.reserve(products.size() * 2);
  const ::ProductData* previous = nullptr;
  for (const auto& product : products) {
    const DataType kind = ProductTypeToStoreListType(product);
    // Skipped before previous moves on, so pack, subscription, pack still gives one title and two
    // pack rows.
    if (kind == DataType::SUBSCRIPTION && !subscriptionsEnabled) continue;
    // Only neighbours are compared: ONE_TIME, ONE_TIME_PACK, PACK match pair by pair and share one
    // title, though ONE_TIME and PACK would not match directly.
    if (!previous || !AreDataTypeEqual(ProductTypeToStoreListType(*previous), kind))
      rows.emplace_back(DataType::TITLE, TitleFromProductData(product));
    rows.emplace_back(kind, product);
    previous = &product;
  }
  return rows;
}
