#pragma once
#include "game/store/ProductData.hpp"
#include "platform/engyn/core/Action.hpp"

// What the store popup listens to for the product the player picked: the store list in the
// store, the offer's view in the offer popup.
class IStorePurchaser {
 public:
  virtual ~IStorePurchaser() = default;
  virtual Engyn::Event<const ProductData&>& OnPurchaseSelected() = 0;
};
