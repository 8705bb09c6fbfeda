/*
 * Translates the purchase delegate's optional error into the cost's completion, where null means
 * paid.
 */
#include "game/model/PurchaseCost.hpp"

#include "game/model/PurchaseError.hpp"

void PurchaseCost::Validate(PlayerModel&, Completion finished) {
  if (!_purchase) {
    if (finished) finished(nullptr);
    return;
  }
  // The purchase still runs when nobody waits for its result; calling an empty completion would
  // throw.
  if (!finished) {
    _purchase(_productId, nullptr);
    return;
  }
  _purchase(_productId,
            [finished = std::move(finished)](const std::optional<Lanternfold::Base::Error>& error) {
              if (Lanternfold::Base::Error::IsNullOrEmpty(error))
                finished(nullptr);
              else
                finished(std::make_shared<PurchaseError>(*error));
            });
}
