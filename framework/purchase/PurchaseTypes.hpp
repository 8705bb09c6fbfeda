#pragma once
#include <cstdint>
#include <string>

namespace Lanternfold::Purchase {

// A finished purchase as the store reports it. The receipt is what the back end checks; it is a
// secret of the player's and never logged.
struct PurchaseRecord {
  std::string ProductId;
  std::string TransactionId;
  std::string Receipt;
};

enum class LoadProductsState : int32_t { Start = 0, Success = 1, Error = 2 };

// The progress of one purchase. PurchaseFailed and PurchaseRefused are its two failure reports.
enum class PurchaseState : int32_t {
  PurchaseStarted = 0,
  PurchasePending = 1,
  PurchaseFailed = 2,
  PurchaseCanceled = 3,
  PurchaseRefused = 4,
};

inline bool IsFailedState(PurchaseState state) {
  return state == PurchaseState::PurchaseFailed || state == PurchaseState::PurchaseRefused;
}

// What the store says of a finished purchase: Complete when its reward is to be granted.
enum class PurchaseResponse : int32_t { Complete = 0, Failed = 1, Invalid = 2 };

// The settings a purchase service is set up with once: which store it speaks to.
struct PurchaseSettings {
  std::string StoreName;
  // A test store, which takes no money.
  bool TestStore = false;
};

}  // namespace Lanternfold::Purchase
