#pragma once
#include <vector>

#include "game/store/ProductData.hpp"

// The store catalogue, in display order.
class IGameProductProvider {
 public:
  virtual ~IGameProductProvider() = default;
  virtual const std::vector<::ProductData>& ProductData() const = 0;
};
