/*
 * Stands in for the store and the receipt check without a network or a queue, answering within the
 * call itself. Failures go through the same events and callbacks as in an online store, so
 * listeners need no special case, and PurchaseCompleted can be subscribed to but is not raised
 * here.
 */
#pragma once
#include <string>
#include <vector>

#include "framework/purchase/IPurchaseService.hpp"
#include "framework/purchase/IReceiptValidator.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Purchase {

// The store while the game plays offline: every load fails and every purchase is refused, so
// nothing is ever granted.
class OfflinePurchaseService : public Engyn::Object, public IPurchaseService {
 public:
  PurchaseSettings PlatformSettings() const override { return PurchaseSettings{"offline", false}; }
  void Setup(const PurchaseSettings&) override {}
  // Kept so that ProductList can still show them, though HasProductsLoaded stays false.
  void SetProducts(std::vector<Product> products) override { _products = std::move(products); }
  void LoadProducts() override {
    // Start comes first even though the failure is certain, so listeners see the usual Start and
    // Error pair.
    _productsUpdated.Raise(LoadProductsState::Start, std::nullopt);
    _productsUpdated.Raise(LoadProductsState::Error, Base::Error("The store is not available offline"));
  }
  bool HasProductsLoaded() const override { return false; }
  const std::vector<Product>& ProductList() const override { return _products; }
  ProductsUpdatedEvent& ProductsUpdated() override { return _productsUpdated; }
  bool Purchase(const std::string& productId, Base::ErrorDelegate finished) override {
    const Base::Error error("The store is not available offline");
    // The event comes before `finished`, and both carry the same error.
    _purchaseUpdated.Raise(PurchaseState::PurchaseRefused, productId, error);
    if (finished) finished(error);
    return false;
  }
  PurchaseUpdatedEvent& PurchaseUpdated() override { return _purchaseUpdated; }
  PurchaseCompletedEvent& PurchaseCompleted() override { return _purchaseCompleted; }
  // No purchase completes here, so there is no transaction to finish.
  void Finish(const std::string&) override {}

 private:
  std::vector<Product> _products;
  ProductsUpdatedEvent _productsUpdated;
  PurchaseUpdatedEvent _purchaseUpdated;
  PurchaseCompletedEvent _purchaseCompleted;
};

// Offline no receipt can be checked, so none is valid.
class OfflineReceiptValidator : public Engyn::Object, public IReceiptValidator {
 public:
  void Validate(const PurchaseRecord&, Done done) override {
    // Runs before Validate returns, so the caller must be ready for the answer by then.
    if (done) done(false, false);
  }
};

}  // namespace Lanternfold::Purchase
