#pragma once
#include "game/store/StoreProductType.hpp"

// How the store shows a product.
class BasicStoreDisplayData {
 public:
  virtual ~BasicStoreDisplayData() = default;
  StoreProductType ProductType = StoreProductType::NONE;
};
