#pragma once
#include "game/store/IGameProductProvider.hpp"
#include "platform/engyn/core/Object.hpp"

// The catalogue while no store is installed: no products.
class EmptyGameProductProvider : public Engyn::Object, public IGameProductProvider {
 public:
  const std::vector<::ProductData>& ProductData() const override { return _products; }

 private:
  std::vector<::ProductData> _products;
};
