#pragma once
#include <memory>

#include "game/store/BasicStoreDisplayData.hpp"
#include "game/store/Product.hpp"

// One product of the catalogue with its display data (none for a product the store does not show).
struct ProductData {
  ::Product Product;
  std::shared_ptr<BasicStoreDisplayData> DisplayData;
};
