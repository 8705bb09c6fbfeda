#pragma once
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/purchase/IReceiptValidator.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ServerSync {
class ICommandQueue;
}

namespace Lanternfold::Purchase {

// Asks the back end ("store.verify" {transaction_id, product_id, receipt} -> {valid, state}); an
// error or an answer that does not read is not valid.
class BackendReceiptValidator : public Engyn::Object, public IReceiptValidator {
 public:
  explicit BackendReceiptValidator(std::shared_ptr<ServerSync::ICommandQueue> queue)
      : _queue(std::move(queue)) {}
  void Validate(const PurchaseRecord& purchase, Done done) override;

 private:
  std::shared_ptr<ServerSync::ICommandQueue> _queue;
  Liveness _life;
};

}  // namespace Lanternfold::Purchase
