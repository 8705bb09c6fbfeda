/*
 * Hands each cost its own copy of the purchase delegate, so a cost stays usable after the factory
 * is gone.
 */
#pragma once
#include <memory>

#include "game/model/PurchaseCost.hpp"

// Makes purchase prices over one purchase delegate.
class PurchaseCostFactory : public Engyn::Object {
 public:
  explicit PurchaseCostFactory(PurchaseDelegate purchase) : _purchase(std::move(purchase)) {}

  [[nodiscard]] std::shared_ptr<PurchaseCost> CreatePurchaseCost(const std::string& productId) const {
    return std::make_shared<PurchaseCost>(productId, _purchase);
  }

 private:
  PurchaseDelegate _purchase;
};
