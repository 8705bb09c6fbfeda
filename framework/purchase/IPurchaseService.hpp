#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/base/Error.hpp"
#include "framework/purchase/Product.hpp"
#include "framework/purchase/PurchaseTypes.hpp"
#include "platform/engyn/core/Action.hpp"

namespace Lanternfold::Purchase {

using ProductsUpdatedEvent = Engyn::Event<LoadProductsState, const std::optional<Base::Error>&>;
using PurchaseUpdatedEvent =
    Engyn::Event<PurchaseState, const std::string&, const std::optional<Base::Error>&>;
using PurchaseCompletedEvent = Engyn::Event<const PurchaseRecord&, PurchaseResponse>;

// The store: its product list and its purchases. Every event comes on the main thread. A finished
// purchase stays pending in the store until `Finish`, so one the game did not finish comes back.
class IPurchaseService {
 public:
  virtual ~IPurchaseService() = default;

  // The settings this service answers for (Setup is called with them once).
  virtual PurchaseSettings PlatformSettings() const = 0;
  virtual void Setup(const PurchaseSettings& settings) = 0;

  // The list shown until the store answers.
  virtual void SetProducts(std::vector<Product> products) = 0;
  virtual void LoadProducts() = 0;
  virtual bool HasProductsLoaded() const = 0;
  virtual const std::vector<Product>& ProductList() const = 0;
  // Start, then Success, or Error with the error.
  virtual ProductsUpdatedEvent& ProductsUpdated() = 0;

  // Starts buying; false when no purchase could be started. `finished` (may be empty) hears of the
  // start's error, or none.
  virtual bool Purchase(const std::string& productId, Base::ErrorDelegate finished) = 0;
  // Failed or cancelled purchases, and the other steps of a purchase.
  virtual PurchaseUpdatedEvent& PurchaseUpdated() = 0;
  // A finished purchase, once per delivery.
  virtual PurchaseCompletedEvent& PurchaseCompleted() = 0;
  // The game has granted (or dropped) the transaction: the store stops delivering it.
  virtual void Finish(const std::string& transactionId) = 0;
};

}  // namespace Lanternfold::Purchase
