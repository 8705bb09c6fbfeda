#pragma once
#include <functional>

#include "framework/purchase/PurchaseTypes.hpp"

namespace Lanternfold::Purchase {

// Checks a purchase's receipt with the back end, never on the device alone. `done` hears whether
// the receipt is valid for this player, product and transaction, and whether the transaction was
// already finished; an answer that does not read counts as not valid. Main thread.
class IReceiptValidator {
 public:
  using Done = std::function<void(bool valid, bool finished)>;
  virtual ~IReceiptValidator() = default;
  virtual void Validate(const PurchaseRecord& purchase, Done done) = 0;
};

}  // namespace Lanternfold::Purchase
