#pragma once
#include <functional>
#include <string>

#include "framework/base/Error.hpp"
#include "game/model/ICost.hpp"

// Buys the product: (product id, completion with the store's error or none).
using PurchaseDelegate = std::function<void(const std::string&, Lanternfold::Base::ErrorDelegate)>;

// A price paid with real money: the purchase itself is the payment.
class PurchaseCost : public Engyn::Object, public ICost {
 public:
  PurchaseCost(std::string productId, PurchaseDelegate purchase)
      : _productId(std::move(productId)), _purchase(std::move(purchase)) {}

  const std::string& ProductId() const { return _productId; }
  // Starts the purchase; finished gets null on success, else a PurchaseError. Without a delegate
  // finished gets null at once.
  void Validate(PlayerModel& playerModel, Completion finished) override;
  void Spend(PlayerModel&) override {}

 private:
  std::string _productId;
  PurchaseDelegate _purchase;
};
