#pragma once
#include <string>
#include <vector>

#include "game/store/ProductData.hpp"
#include "platform/engyn/core/Action.hpp"

// The products on sale now with their prices, in display order.
class IGameProductProvider {
 public:
  virtual ~IGameProductProvider() = default;
  virtual const std::vector<::ProductData>& ProductData() const = 0;
  // Raised after every fetch of the list.
  virtual Engyn::Event<>& ProductsUpdated() { return _productsUpdated; }
  // The store's product of that id, when the list holds it.
  virtual bool TryGetProduct(const std::string& productId, ::Product& product) const {
    for (const auto& data : ProductData())
      if (data.Product.Id == productId) {
        product = data.Product;
        return true;
      }
    return false;
  }

 protected:
  Engyn::Event<> _productsUpdated;
};
