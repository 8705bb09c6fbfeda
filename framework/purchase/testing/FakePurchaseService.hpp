/*
 * Stands in for a store, so that purchase code can be driven step by step without one.
 * LoadProducts plays a queued or default outcome through the products event before it returns,
 * while Purchase only acknowledges the request: the test then raises the result itself with
 * Complete, Fail, Cancel or Duplicate. Calls keeps the order of the recorded requests as text, and
 * Finished keeps the bare transaction ids next to it.
 */
#pragma once
#include <deque>
#include <string>
#include <vector>

#include "framework/purchase/IPurchaseService.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::Purchase::Testing {

// For tests: each LoadProducts takes the next queued outcome (a success keeping the set list when
// none is queued); every call is recorded; the outcomes of purchases are raised by the test.
class FakePurchaseService : public Engyn::Object, public IPurchaseService {
 public:
  struct LoadOutcome {
    bool success = true;
    std::vector<Product> products{};
  };

  std::vector<std::string> Calls;
  std::deque<LoadOutcome> Loads;
  std::vector<std::string> Finished;
  bool Loaded = false;

  void QueueLoad(bool success, std::vector<Product> products = {}) {
    // Outcomes are used first in, first out, one per load. A success queued without products
    // leaves the current list in place.
    Loads.push_back(LoadOutcome{success, std::move(products)});
  }

  PurchaseSettings PlatformSettings() const override { return PurchaseSettings{"fake", true}; }
  void Setup(const PurchaseSettings& settings) override { Calls.push_back("Setup " + settings.StoreName); }
  void SetProducts(std::vector<Product> products) override {
    // Only the number goes into the record, so setting two products reads "SetProducts 2".
    Calls.push_back("SetProducts " + std::to_string(products.size()));
    _products = std::move(products);
  }
  void LoadProducts() override {
    Calls.push_back("LoadProducts");
    LoadOutcome outcome;
    if (!Loads.empty()) {
      // The outcome leaves the queue before an event is raised, so a handler that loads again
      // takes the next one.
      outcome = std::move(Loads.front());
      Loads.pop_front();
    } else {
      outcome.products = _products;
    }
    _productsUpdated.Raise(LoadProductsState::Start, std::nullopt);
    if (!outcome.success) {
      // A failed load ends here with Loaded and the product list as they were, so an earlier
      // success stays visible.
      _productsUpdated.Raise(LoadProductsState::Error, Base::Error("load failed"));
      return;
    }
    if (!outcome.products.empty()) _products = std::move(outcome.products);
    // The list and the flag are set before Success is raised, because a handler may read
    // ProductList or HasProductsLoaded at once.
    Loaded = true;
    _productsUpdated.Raise(LoadProductsState::Success, std::nullopt);
  }
  bool HasProductsLoaded() const override { return Loaded; }
  const std::vector<Product>& ProductList() const override { return _products; }
  ProductsUpdatedEvent& ProductsUpdated() override { return _productsUpdated; }
  bool Purchase(const std::string& productId, Base::ErrorDelegate finished) override {
    Calls.push_back("Purchase " + productId);
    // No error means that the request was accepted, not that the product was bought: neither
    // purchase event is raised here.
    if (finished) finished(std::nullopt);
    return true;
  }
  PurchaseUpdatedEvent& PurchaseUpdated() override { return _purchaseUpdated; }
  PurchaseCompletedEvent& PurchaseCompleted() override { return _purchaseCompleted; }
  void Finish(const std::string& transactionId) override {
    Calls.push_back("Finish " + transactionId);
    Finished.push_back(transactionId);
  }

  void Complete(const PurchaseRecord& record) {
    _purchaseCompleted.Raise(record, PurchaseResponse::Complete);
  }
  void Redeliver(const PurchaseRecord& record) { Complete(record); }
  void Fail(const std::string& productId) {
    _purchaseUpdated.Raise(PurchaseState::PurchaseFailed, productId, Base::Error("failed"));
  }
  void Cancel(const std::string& productId) {
    _purchaseUpdated.Raise(PurchaseState::PurchaseCanceled, productId, std::nullopt);
  }
  // A store that reports one failure both ways.
  void Duplicate(const PurchaseRecord& record) {
    // The update carries just the product id and the completion the whole record, so a listener
    // has to match the two by product.
    _purchaseUpdated.Raise(PurchaseState::PurchaseFailed, record.ProductId, Base::Error("failed"));
    _purchaseCompleted.Raise(record, PurchaseResponse::Failed);
  }

 private:
  std::vector<Product> _products;
  ProductsUpdatedEvent _productsUpdated;
  PurchaseUpdatedEvent _purchaseUpdated;
  PurchaseCompletedEvent _purchaseCompleted;
};

}  // namespace Lanternfold::Purchase::Testing
