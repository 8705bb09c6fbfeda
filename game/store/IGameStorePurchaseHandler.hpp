#pragma once
#include <string>

#include "framework/base/Error.hpp"
#include "game/store/GameStoreTrackingSource.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Object.hpp"

// The one way to buy a product: its outcome events carry (product id, source).
class IGameStorePurchaseHandler {
 public:
  using OutcomeEvent = Engyn::Event<const std::string&, const std::string&>;
  virtual ~IGameStorePurchaseHandler() = default;
  virtual OutcomeEvent& OnPurchaseSuccess() = 0;
  virtual OutcomeEvent& OnPurchaseCancel() = 0;
  virtual OutcomeEvent& OnPurchaseFailure() = 0;
  virtual void StartPurchase(const std::string& productId, GameStoreTrackingSource source,
                             Lanternfold::Base::ErrorDelegate finished) = 0;
};

// Nothing can be bought: every start fails at once.
class EmptyGameStorePurchaseHandler : public Engyn::Object, public IGameStorePurchaseHandler {
 public:
  // Success and cancel exist only to be subscribed to; this class raises neither.
  OutcomeEvent& OnPurchaseSuccess() override { return _success; }
  OutcomeEvent& OnPurchaseCancel() override { return _cancel; }
  OutcomeEvent& OnPurchaseFailure() override { return _failure; }
  void StartPurchase(const std::string& productId, GameStoreTrackingSource source,
                     Lanternfold::Base::ErrorDelegate finished) override {
    // The caller's delegate, which may be empty, runs before the failure listeners do.
    if (finished) finished(Lanternfold::Base::Error("No store"));
    _failure.Raise(productId, GameStoreTrackingSourceName(source));
  }

 private:
  OutcomeEvent _success, _cancel, _failure;
};
