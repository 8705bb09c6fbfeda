/*
 * Runs a purchase from the player's choice to a delivered transaction, with the back end holding
 * the transactions. LoadProducts fills in the product list, raises Success and then asks for
 * pending transactions. Purchase gets a choice from the sheet or the setting, and Answered turns a
 * Buy into a "store.purchase" command. Both the purchase answer and the pending list end in
 * Deliver, which raises PurchaseCompleted. `_buying` lets one purchase run at a time, and
 * callbacks that touch the store check the `_life` guard first.
 */
#include "framework/purchase/LocalStoreService.hpp"

#include <algorithm>

#include "framework/attributes/AttrDic.hpp"
#include "framework/base/Log.hpp"
#include "framework/base/RuntimeSettings.hpp"
#include "framework/network/IConnectivityWatcher.hpp"
#include "framework/purchase/StoreAnswers.hpp"
#include "framework/server-sync/ICommandQueue.hpp"

namespace Lanternfold::Purchase {

using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {
constexpr const char* Tag = "LocalStore";

std::shared_ptr<ServerSync::Command> StoreCommand(const char* name, AttrPtr<AttrDic> args) {
  return std::make_shared<ServerSync::Command>(name, std::move(args));
}
}  // namespace

LocalStoreService::LocalStoreService(const std::shared_ptr<ServerSync::ICommandQueue>& queue,
                                     const std::shared_ptr<Connectivity::IConnectivityWatcher>& watcher,
                                     ProductsFile products)
    : _queue(queue), _watcher(watcher), _productsFile(std::move(products)) {}

PurchaseSettings LocalStoreService::PlatformSettings() const {
  return PurchaseSettings{StoreName, true};
}

void LocalStoreService::Setup(const PurchaseSettings& settings) {
  // The first call wins; the settings are only logged, so a later call changes nothing.
  if (_setUp) return;
  _setUp = true;
  Base::Log::i(Tag,
               "set up for " + settings.StoreName + (settings.TestStore ? " (test store, no money)" : ""));
}

void LocalStoreService::SetProducts(std::vector<Product> products) {
  // Replaces the whole list but leaves `_loaded` as it was. The ids set here decide which shipped
  // products a later load takes in.
  _products = std::move(products);
}

LocalStoreService::SheetAnswer LocalStoreService::AutoAnswer(const std::string& setting) {
  if (setting == "approve") return SheetAnswer::Buy;
  if (setting == "fail") return SheetAnswer::Fail;
  if (setting == "pending") return SheetAnswer::Pending;
  // "cancel" has no branch of its own. The match is exact, so "Approve" with a capital also ends
  // here and buys nothing.
  return SheetAnswer::Cancel;
}

void LocalStoreService::LoadProducts() {
  _productsUpdated.Raise(LoadProductsState::Start, std::nullopt);
  auto watcher = _watcher.lock();
  // Only a known Disconnected stops the load; a watcher that is gone does not. The early return
  // skips AskPending and leaves `_loaded` as an earlier load set it.
  if (watcher && watcher->Connectivity() == Connectivity::ConnectivityStatus::Disconnected) {
    _productsUpdated.Raise(LoadProductsState::Error, Base::Error("The test store is unreachable"));
    return;
  }
  std::optional<std::vector<Product>> shipped;
  if (auto text = _productsFile ? _productsFile() : std::nullopt) shipped = StoreAnswers::ReadProducts(*text);
  if (!shipped) {
    // The placeholders stay: the store shows them rather than nothing.
    Base::Log::e(Tag, "the test store's product list does not read; the placeholders stay");
  } else if (_products.empty()) {
    _products = std::move(*shipped);
  } else {
    // The placeholders fix the set and its order. With placeholders a, b and a shipped list b, c,
    // the result is a as it was and b from the list; c is left out. A repeated load takes this
    // path too once the list is filled.
    for (auto& product : _products) {
      auto it = std::find_if(shipped->begin(), shipped->end(),
                             [&](const Product& p) { return p.Id == product.Id; });
      if (it != shipped->end()) product = *it;
    }
  }
  // Set before Success is raised, so a listener that asks HasProductsLoaded gets true. It is also
  // set when the placeholders stayed.
  _loaded = true;
  std::string names;
  for (const auto& product : _products)
    names += (names.empty() ? "" : ", ") + product.Id + " " + product.FormattedPrice;
  Base::Log::i(Tag, "test store products: " + names);
  _productsUpdated.Raise(LoadProductsState::Success, std::nullopt);
  // Comes after Success, so listeners hear of the products before any pending purchase is
  // delivered by this request.
  AskPending();
}

bool LocalStoreService::Purchase(const std::string& productId, Base::ErrorDelegate finished) {
  // Reports one refusal both ways, by event and by `finished`. It leaves `_buying` alone, so
  // refusing a second purchase does not release the first.
  auto refuse = [&](const char* why) {
    _purchaseUpdated.Raise(PurchaseState::PurchaseRefused, productId, Base::Error(why));
    if (finished) finished(Base::Error(why));
    return false;
  };
  if (_buying) return refuse("A purchase is under way");
  // none_of is true for an empty list, so nothing can be bought before there are products.
  if (std::none_of(_products.begin(), _products.end(), [&](const Product& p) { return p.Id == productId; }))
    return refuse("The test store does not sell this product");
  // Set before the events, so a listener that calls Purchase from inside one is refused.
  _buying = true;
  _purchaseUpdated.Raise(PurchaseState::PurchaseStarted, productId, std::nullopt);
  // Hears only that the purchase started; its outcome comes later through the events.
  if (finished) finished(std::nullopt);
  auto guard = _life.Guard();
  // The sheet may keep this callback longer than the store lives, so it holds its own guard and
  // checks it before using `this`.
  auto answer = [this, guard, productId](SheetAnswer choice) {
    if (guard.Alive()) Answered(productId, choice);
  };
  // Without a sheet the choice is handled inside this call: with the setting "cancel",
  // PurchaseCanceled is raised before Purchase returns true.
  if (_sheet)
    _sheet(productId, answer);
  else
    answer(AutoAnswer(Base::RuntimeSettings::GetString(AutoSetting, "approve")));
  return true;
}

// The branches that end the purchase clear `_buying` before they raise, so a listener may start
// the next purchase from the event. Buy keeps it set until the back end answers.
void LocalStoreService::Answered(const std::string& productId, SheetAnswer answer) {
  switch (answer) {
    case SheetAnswer::Cancel:
      _buying = false;
      _purchaseUpdated.Raise(PurchaseState::PurchaseCanceled, productId, std::nullopt);
      return;
    case SheetAnswer::Fail:
      _buying = false;
      _purchaseUpdated.Raise(PurchaseState::PurchaseFailed, productId,
                             Base::Error("The test store failed it"));
      return;
    case SheetAnswer::Pending:
      // Waits for the store, as a deferred payment does: nothing more comes in this run.
      _buying = false;
      _purchaseUpdated.Raise(PurchaseState::PurchasePending, productId, std::nullopt);
      return;
    case SheetAnswer::Buy:
      break;
  }
  auto queue = _queue.lock();
  if (!queue) {
    _buying = false;
    _purchaseUpdated.Raise(PurchaseState::PurchaseFailed, productId,
                           Base::Error("The test store has no back end"));
    return;
  }
  auto args = MakeAttr<AttrDic>();
  args->SetValue("product_id", productId);
  auto guard = _life.Guard();
  queue->Add(StoreCommand("store.purchase", args),
             [this, guard, productId](const AttrPtr<Attr>& response, const std::optional<Base::Error>& err) {
               if (!guard.Alive()) return;
               _buying = false;
               // The record takes its product id from the request, not from the answer.
               auto record = Base::Error::IsNullOrEmpty(err) ? StoreAnswers::ReadPurchase(response, productId)
                                                             : std::nullopt;
               if (!record) {
                 Base::Log::e(Tag, "the back end's purchase answer for " + productId + " does not read");
                 _purchaseUpdated.Raise(PurchaseState::PurchaseFailed, productId,
                                        err ? *err : Base::Error("The purchase answer does not read"));
                 return;
               }
               Deliver(*record);
             });
  // Only a flushed packet leaves; without an auto-sync nothing else would flush it.
  queue->Flush(std::function<void()>());
  queue->Send({});
}

void LocalStoreService::AskPending() {
  auto queue = _queue.lock();
  if (!queue) return;
  auto guard = _life.Guard();
  queue->Add(StoreCommand("store.pending", MakeAttr<AttrDic>()),
             [this, guard](const AttrPtr<Attr>& response, const std::optional<Base::Error>& err) {
               // An error is passed over quietly; the next successful load asks again.
               if (!guard.Alive() || !Base::Error::IsNullOrEmpty(err)) return;
               auto records = StoreAnswers::ReadPending(response);
               if (!records) {
                 Base::Log::e(Tag, "the back end's pending transactions do not read");
                 return;
               }
               for (const auto& record : *records) Deliver(record);
             });
  queue->Flush(std::function<void()>());
  queue->Send({});
}

void LocalStoreService::Deliver(const PurchaseRecord& record) {
  // insert reports false for an id already in the set, so a transaction delivered by its purchase
  // and listed again as pending raises nothing. The id goes in before the event, which also covers
  // a listener that triggers another delivery.
  if (!_delivered.insert(record.TransactionId).second) return;
  _purchaseCompleted.Raise(record, PurchaseResponse::Complete);
}

void LocalStoreService::Finish(const std::string& transactionId) {
  auto queue = _queue.lock();
  if (!queue || !StoreAnswers::IsId(transactionId)) return;
  auto args = MakeAttr<AttrDic>();
  args->SetValue("transaction_id", transactionId);
  // No callback, so an error goes unheard here. The id stays in `_delivered`, and this store does
  // not raise the transaction again.
  queue->Add(StoreCommand("store.finish", args), {});
  queue->Flush(std::function<void()>());
  queue->Send({});
}

}  // namespace Lanternfold::Purchase
