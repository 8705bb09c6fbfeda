/*
 * Follows a purchase from its start to its grant. The service's updates become cancel or failure
 * events, while its completions pass through OnPurchaseCompleted, Complete, the receipt validator
 * and Grant, in that order. Completions that arrive before the game is loaded are kept in _waiting
 * and replayed by the loaded hook. The transaction ids in _inHand and in the player's store
 * history keep a repeated delivery from being granted twice.
 */
#include "game/store/GameStorePurchaseHandler.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"
#include "framework/purchase/IPurchaseService.hpp"
#include "framework/purchase/IReceiptValidator.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/IResourcesReward.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreModel.hpp"

using namespace Lanternfold;
using Purchase::PurchaseRecord;
using Purchase::PurchaseResponse;
using Purchase::PurchaseState;

namespace {
constexpr const char* Tag = "Store";
}

GameStorePurchaseHandler::GameStorePurchaseHandler(std::shared_ptr<IGameSaver> saver,
                                                   std::shared_ptr<PlayerModel> player,
                                                   std::shared_ptr<Purchase::IPurchaseService> service,
                                                   std::shared_ptr<StoreModel> store,
                                                   std::shared_ptr<Purchase::IReceiptValidator> validator,
                                                   std::shared_ptr<AppEvents::IAppEvents> appEvents)
    : _gameSaver(std::move(saver)),
      _playerModel(std::move(player)),
      _purchaseService(std::move(service)),
      _storeModel(std::move(store)),
      _receiptValidator(std::move(validator)),
      _appEvents(std::move(appEvents)) {
  Init();
}

GameStorePurchaseHandler::~GameStorePurchaseHandler() {
  // In a destructor the virtual call resolves to this class's own Dispose, whatever derives from
  // it.
  Dispose();
}

void GameStorePurchaseHandler::Init() {
  if (_purchaseService) {
    _updated = _purchaseService->PurchaseUpdated().Subscribe(
        [this](PurchaseState state, const std::string& productId, const std::optional<Base::Error>&) {
          OnPurchaseUpdated(state, productId);
        });
    _completed = _purchaseService->PurchaseCompleted().Subscribe(
        [this](const PurchaseRecord& purchase, PurchaseResponse response) {
          OnPurchaseCompleted(purchase, response);
        });
  }
  if (!_appEvents) {
    _gameLoaded = true;
    return;
  }
  auto guard = _life.Guard();
  _loadedHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWasLoaded, 0, guard, [this] {
    _gameLoaded = true;
    // Taken out before the loop, so a completion that arrives while the loop runs cannot change
    // the vector being walked. _gameLoaded is already true, so such a completion is handled at
    // once and does not queue.
    auto waiting = std::move(_waiting);
    _waiting.clear();
    for (const auto& purchase : waiting) Complete(purchase);
  });
  // The player is parsed anew after a restart: completions wait again.
  _restartHook = AppEvents::AppEventsHook(_appEvents, &AppEvents::IAppEvents::GameWillRestart, 0, guard,
                                          [this] { _gameLoaded = false; });
}

void GameStorePurchaseHandler::Dispose() {
  _updated.Reset();
  _completed.Reset();
  _loadedHook.Reset();
  _restartHook.Reset();
}

void GameStorePurchaseHandler::StartPurchase(const std::string& productId, GameStoreTrackingSource source,
                                             Base::ErrorDelegate finished) {
  // Stored before the service is called, so an outcome raised during that call already finds its
  // source. A second start of the same product overwrites it: outcomes then carry the later
  // source.
  _sources[productId] = GameStoreTrackingSourceName(source);
  // A new attempt may report its own failure again.
  _failureReported.erase(productId);
  if (_purchaseService)
    (void)_purchaseService->Purchase(productId, std::move(finished));
  else if (finished)
    finished(Base::Error("No store purchase service"));
}

// Empty for a product not started through this object, such as a pending transaction the store
// delivers again after the app was relaunched.
std::string GameStorePurchaseHandler::SourceOf(const std::string& productId) const {
  auto it = _sources.find(productId);
  return it == _sources.end() ? std::string() : it->second;
}

void GameStorePurchaseHandler::Fail(const std::string& productId) {
  // One failed attempt can arrive both as a failed state and as a completion whose response is not
  // Complete: the first inserts the id and raises the event, the second finds it there and stops.
  if (!_failureReported.insert(productId).second) return;
  _failure.Raise(productId, SourceOf(productId));
}

// States that are neither failed nor canceled raise nothing; success is reported by Grant alone.
void GameStorePurchaseHandler::OnPurchaseUpdated(PurchaseState state, const std::string& productId) {
  if (Purchase::IsFailedState(state))
    Fail(productId);
  else if (state == PurchaseState::PurchaseCanceled)
    _cancel.Raise(productId, SourceOf(productId));
}

void GameStorePurchaseHandler::OnPurchaseCompleted(const PurchaseRecord& purchase,
                                                   PurchaseResponse response) {
  if (response != PurchaseResponse::Complete) {
    Fail(purchase.ProductId);
    return;
  }
  if (!_gameLoaded) {
    // The same transaction may be delivered more than once before the load; one copy is enough.
    for (const auto& waiting : _waiting)
      if (waiting.TransactionId == purchase.TransactionId) return;
    _waiting.push_back(purchase);
    return;
  }
  Complete(purchase);
}

void GameStorePurchaseHandler::Complete(const PurchaseRecord& purchase) {
  if (!_playerModel || !_storeModel) return;
  // Without an id the grant could be neither recorded nor finished. An id in hand already has a
  // receipt check under way, whose answer will settle it.
  if (purchase.TransactionId.empty() || _inHand.count(purchase.TransactionId)) return;
  auto history = _playerModel->GetStoreHistory();
  if (history && history->HasGranted(purchase.TransactionId)) {
    // Granted before the store heard it finished: only finish it now.
    _purchaseService->Finish(purchase.TransactionId);
    return;
  }
  const auto* reward = _storeModel->PurchaseRewards.Get(purchase.ProductId);
  // Either the catalogue has no entry for the product or the entry holds no reward.
  if (!reward || !*reward) {
    Base::Log::e(Tag, "the store delivered " + purchase.ProductId + ", which the catalogue does not reward");
    Fail(purchase.ProductId);
    return;
  }
  // Must come before Validate: if the validator answered within the call, a later insert would
  // follow the callback's erase, and the id would stay in hand and block each further delivery.
  _inHand.insert(purchase.TransactionId);
  auto guard = _life.Guard();
  // The record is captured by value because the caller's reference, for example into the local
  // list of the loaded hook, may be gone when the answer comes.
  _receiptValidator->Validate(purchase, [this, guard, purchase](bool valid, bool finished) {
    // Comes before any use of a member, since the handler may have been destroyed while the check
    // ran.
    if (!guard.Alive()) return;
    // Released whatever the answer is, so a refused transaction can be checked again when it is
    // next delivered.
    _inHand.erase(purchase.TransactionId);
    if (!valid) {
      Base::Log::e(Tag, "the back end refused the receipt of " + purchase.ProductId + " (" +
                            purchase.TransactionId + ")");
      Fail(purchase.ProductId);
      return;
    }
    if (finished) return;  // granted and finished elsewhere
    Grant(purchase);
  });
}

// Looks up the history and the reward again instead of taking them from Complete, because both may
// have changed while the receipt was being checked.
void GameStorePurchaseHandler::Grant(const PurchaseRecord& purchase) {
  auto history = _playerModel->GetStoreHistory();
  if (history && history->HasGranted(purchase.TransactionId)) return;
  const auto* reward = _storeModel->PurchaseRewards.Get(purchase.ProductId);
  if (!reward || !*reward) {
    Fail(purchase.ProductId);
    return;
  }
  (void)(*reward)->Obtain(*_playerModel, purchase.ProductId);
  // Recorded before the save, so that the reward and its record are saved together. A save between
  // the two could hold the reward without the record, and the next delivery would grant it again.
  if (history) history->RecordGranted(purchase.TransactionId);
  _playerModel->MarkChanged();
  if (_gameSaver) _gameSaver->SaveGame();
  _success.Raise(purchase.ProductId, SourceOf(purchase.ProductId));
  // What the listeners changed reaches the disk before the store forgets the transaction.
  if (_gameSaver) _gameSaver->SaveGame();
  // Last on purpose: if the app stops before this, the transaction comes back, Complete finds its
  // id in the history and only finishes it.
  _purchaseService->Finish(purchase.TransactionId);
}
