/*
 * Asks the back end to verify one purchase with a queued "store.verify" command and passes what
 * StoreAnswers reads from the answer on to `done`.
 */
#include "framework/purchase/BackendReceiptValidator.hpp"

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Log.hpp"
#include "framework/purchase/StoreAnswers.hpp"
#include "framework/server-sync/ICommandQueue.hpp"

namespace Lanternfold::Purchase {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;

void BackendReceiptValidator::Validate(const PurchaseRecord& purchase, Done done) {
  auto args = Attributes::MakeAttr<AttrDic>();
  args->SetValue("transaction_id", purchase.TransactionId);
  args->SetValue("product_id", purchase.ProductId);
  args->SetValue("receipt", purchase.Receipt);
  auto guard = _life.Guard();
  _queue->Add(
      std::make_shared<ServerSync::Command>("store.verify", args),
      [guard, done = std::move(done), transaction = purchase.TransactionId](
          const AttrPtr<Attr>& response, const std::optional<Base::Error>& err) {
        // Once the validator is destroyed the answer is dropped and `done` is not called.
        if (!guard.Alive() || !done) return;
        // An error and an unreadable answer both become none here; an answer of valid true and
        // state "finished" ends in done(true, true).
        auto verdict = Base::Error::IsNullOrEmpty(err) ? StoreAnswers::ReadVerdict(response) : std::nullopt;
        if (!verdict) {
          // Names only the transaction: the receipt must stay out of the log.
          Base::Log::e("ReceiptValidator", "the back end's check of " + transaction + " does not read");
          done(false, false);
          return;
        }
        done(verdict->valid, verdict->finished);
      });
  // Only a flushed packet leaves; without an auto-sync nothing else would flush it.
  _queue->Flush(std::function<void()>());
  _queue->Send({});
}

}  // namespace Lanternfold::Purchase
