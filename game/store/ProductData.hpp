#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/purchase/Product.hpp"
#include "game/store/BasicStoreDisplayData.hpp"

using Product = Lanternfold::Purchase::Product;

// One product on sale: the store's product with its catalogue display data (none for a product
// the store does not show) and its place in the list.
struct ProductData {
  ::Product Product;
  std::shared_ptr<BasicStoreDisplayData> DisplayData;
  int32_t DisplayOrder = 0;

  StoreProductType DataType() const {
    return DisplayData ? DisplayData->ProductType : StoreProductType::NONE;
  }
  // The price in the style of the store's own price text (its symbol, its separators).
  std::string GetFormattedPrice(float price) const;

  static std::string GetNonDigitsPrefix(const std::string& s);
  static std::string GetNonDigitsSuffix(const std::string& s);
  static std::string GetConsecutiveNonDigitsFrom(const std::string& s, int64_t startingIndex,
                                                 bool forwardStep);
  bool IsDotDecimalsInCurrentFormat() const;
};
