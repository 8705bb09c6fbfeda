/*
 * Runs the bank from board result to reward. A board result sets a pending amount, which
 * FillBankWithLevelAmount later moves into the bank. TryEmptyBank either empties the bank at once,
 * when the next one is free, or starts a purchase whose success event does the emptying. Store
 * events and game loads drive the rest: the first keep the product on sale up to date, the second
 * rebuild the bank from the save. An emptying that arrives before the bank exists is remembered
 * and applied at the load.
 */
#include "game/store/PiggyBankManager.hpp"

#include <cmath>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/IPlayerData.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/IWordValidator.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/VersionUtils.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/IPiggyBankModel.hpp"
#include "game/store/IPiggyBankStorageManager.hpp"
#include "game/store/IPiggyBankTrackingManager.hpp"

using namespace Lanternfold;

namespace {
constexpr const char* Tag = "PiggyBank";
}

PiggyBankManager::~PiggyBankManager() {
  // Revoked in the destructor's body, before any member is destroyed; the load and restart hooks
  // were given this guard.
  _life.Revoke();
}

void PiggyBankManager::SetServices(Services s) {
  _appEvents = std::move(s.AppEvents);
  _appInfo = std::move(s.AppInfo);
  _gameProductProvider = std::move(s.Products);
  _gameStorePurchaseHandler = std::move(s.Purchases);
  _piggyBankModel = std::move(s.Model);
  _piggyBankStorage = std::move(s.Storage);
  _playerData = std::move(s.PlayerData);
  _playerModel = std::move(s.Wallet);
  _tracking = std::move(s.Tracking);
  _gameSaver = std::move(s.Saver);
  // Comes last, because the hooks are made on the services assigned above.
  OnDependencyReady();
}

void PiggyBankManager::OnDependencyReady() {
  using AppEvents::IAppEvents;
  if (_appEvents) {
    _loadedHook = AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, kGameLoadedPriority,
                                           _life.Guard(), [this] { OnGameLoaded(); });
    _restartHook =
        AppEvents::AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, kGameWillRestartPriority,
                                 _life.Guard(), [this] { OnGameWillRestart(); });
  }
  HookStore();
}

void PiggyBankManager::HookStore() {
  // Subscribes once at most. With neither service present the flag stays false, so the game load
  // can try again.
  if (_storeHooked || (!_gameProductProvider && !_gameStorePurchaseHandler)) return;
  _storeHooked = true;
  if (_gameProductProvider)
    _storeSubscriptions.push_back(
        _gameProductProvider->ProductsUpdated().Subscribe(Engyn::Action<>([this] { OnProductsUpdated(); })));
  if (_gameStorePurchaseHandler) {
    using Outcome = Engyn::Action<const std::string&, const std::string&>;
    _storeSubscriptions.push_back(_gameStorePurchaseHandler->OnPurchaseSuccess().Subscribe(
        Outcome([this](const std::string& id, const std::string&) { OnPurchaseSuccess(id); })));
    _storeSubscriptions.push_back(_gameStorePurchaseHandler->OnPurchaseFailure().Subscribe(
        Outcome([this](const std::string& id, const std::string&) { OnPurchaseFailure(id); })));
    // A cancelled purchase ends like a failed one, with EmptyFailed raised for the bank's product.
    _storeSubscriptions.push_back(_gameStorePurchaseHandler->OnPurchaseCancel().Subscribe(
        Outcome([this](const std::string& id, const std::string&) { OnPurchaseFailure(id); })));
  }
  // A list fetched before the hook already holds the bank's product.
  if (_gameProductProvider) OnProductsUpdated();
}

bool PiggyBankManager::IsEnabled() const {
  return _piggyBankModel && _piggyBankModel->Enabled();
}

bool PiggyBankManager::IsCorrectVersion() const {
  if (!_piggyBankModel) return false;
  const std::string version = _appInfo ? _appInfo->ShortVersion() : std::string();
  try {
    // Only a lower version is refused; one equal to the minimum passes.
    return VersionUtils::CompareVersions(version, _piggyBankModel->MinVersion()) !=
           VersionUtils::VersionComparisonResult::LOWER;
  } catch (const std::exception& e) {
    // A version that does not read keeps the feature off rather than stopping the caller.
    Base::Log::e(Tag, std::string("version check failed: ") + e.what());
    return false;
  }
}

bool PiggyBankManager::PlayerIsEnoughLevel() const {
  return _piggyBankModel && _playerData && _playerData->Level() >= _piggyBankModel->MinLevel();
}

bool PiggyBankManager::Active() const {
  return IsEnabled() && IsCorrectVersion() && PlayerIsEnoughLevel();
}

bool PiggyBankManager::IsPurchaseValid() const {
  return _purchaseInfo && !_purchaseInfo->Id.empty();
}

ResourcePool PiggyBankManager::CurrentContent() const {
  return _piggyBank ? _piggyBank->GetCurrentContent() : ResourcePool();
}

bool PiggyBankManager::IsFull() const {
  return _piggyBank && _piggyBank->IsFull();
}

bool PiggyBankManager::CanEmptyBank() const {
  if (!_piggyBank || !_piggyBankModel) return false;
  // The minimum lets a partly filled bank be emptied: with a capacity of 100 and a minimum of 40,
  // holding 40 is enough.
  return IsFull() || _piggyBank->HasContent(_piggyBankModel->FillMinPurchaseAmount());
}

int32_t PiggyBankManager::BanksEmptiedAmount() const {
  return _piggyBank ? _piggyBank->BanksEmptiedAmount : 0;
}

int32_t PiggyBankManager::BanksEmptiedAmountNormalized() const {
  if (!_piggyBankModel || !_piggyBankModel->FreeBankFeatureEnabled()) return 0;
  // The position within the current cycle: with every fifth bank free, 7 emptied banks give 2.
  return BanksEmptiedAmount() % _piggyBankModel->FreeBankEveryEmptiedAmount();
}

int32_t PiggyBankManager::EmptiesRemainingForFreeBank() const {
  const int32_t every = _piggyBankModel ? _piggyBankModel->FreeBankEveryEmptiedAmount() : 0;
  // With every fifth bank free and 2 emptied in this cycle, 5 - 2 - 1 leaves 2 to go; after 4 it
  // is 0 and the next one is free.
  return every - BanksEmptiedAmountNormalized() - 1;
}

bool PiggyBankManager::IsNextBankFree() const {
  // The feature flag has to be checked as well: with the feature off the normalized count is 0, so
  // a cycle length of 1 would also give 0 remaining.
  return _piggyBankModel && _piggyBankModel->FreeBankFeatureEnabled() && EmptiesRemainingForFreeBank() == 0;
}

int64_t PiggyBankManager::GetBankFillAmount(int32_t wordsAmount) const {
  if (!_piggyBankModel) return 0;
  // The result is rounded down below: 7 words at a multiplier of 0.5 make 3.5, which fills 3.
  const float amount = _piggyBankModel->FillWordMultiplier() * static_cast<float>(wordsAmount);
  // Within the 64-bit range; a multiplier that is no number gives nothing.
  if (!(amount > 0)) return 0;
  // The limit lies just under 2^63; converting a float beyond the 64-bit range to an integer is
  // undefined in C++.
  if (amount >= 9.2e18f) return INT64_MAX;
  return static_cast<int64_t>(std::floor(amount));
}

void PiggyBankManager::FillBank(int64_t amount) {
  if (!_piggyBank) {
    Base::Log::e(Tag, "the bank is filled before the game was loaded");
    return;
  }
  _piggyBank->Add(amount);
}

void PiggyBankManager::OnBoardResult(const BoardModel& board, BoardResult,
                                     const IWordValidationLevelData& wordsData) {
  if (!Active()) return;
  const auto& mode = board.GameModeManager();
  // A board without a mode counts as allowing contributions.
  if (mode && !mode->IsPiggyContributionAllowed()) return;
  // The cast makes the sum 64-bit, so it cannot wrap before it is capped to the int32_t that
  // GetBankFillAmount takes.
  const int64_t words =
      static_cast<int64_t>(wordsData.GetValidatedWordsWithResult(WordValidationResult::InBoard)) +
      wordsData.GetValidatedWordsWithResult(WordValidationResult::InBonus);
  // Replaces the pending amount and leaves the bank alone until FillBankWithLevelAmount is called.
  _levelBankFillAmount = GetBankFillAmount(static_cast<int32_t>(std::min<int64_t>(words, INT32_MAX)));
}

void PiggyBankManager::FillBankWithLevelAmount() {
  // Tracks the amount offered, not the amount kept: a nearly full bank may take less after
  // clamping.
  if (_tracking) _tracking->TrackPiggyBankContribution(_levelBankFillAmount);
  FillBank(_levelBankFillAmount);
  // Cleared so that a second call does not add the same level again.
  _levelBankFillAmount = 0;
}

void PiggyBankManager::TryEmptyBank() {
  if (!CanEmptyBank()) {
    _emptyFailed.Raise();
    return;
  }
  if (IsNextBankFree()) {
    EmptyBank();
    // Nothing else saves a free emptying: the wallet and the bank go to the save at once.
    Save();
    return;
  }
  if (!IsPurchaseValid() || !_gameStorePurchaseHandler) {
    _emptyFailed.Raise();
    return;
  }
  // The bank keeps its content here; OnPurchaseSuccess empties it, and a failure or a cancel
  // leaves it as it was.
  _gameStorePurchaseHandler->StartPurchase(_purchaseInfo->Id, GameStoreTrackingSource::PiggyBankPopup,
                                           nullptr);
}

void PiggyBankManager::EmptyBank() {
  if (!_piggyBank) {
    // Bought before the bank was built: emptied as soon as it is.
    Base::Log::e(Tag, "the bank was bought before the game was loaded; it is emptied once it is built");
    _emptyPending = true;
    return;
  }
  // The number of the bank being emptied, counted from 1. It is widened before the addition so
  // that the largest int32_t count does not overflow.
  std::string detail = std::to_string(static_cast<int64_t>(_piggyBank->BanksEmptiedAmount) + 1);
  // Must be asked before Empty raises the count: with every fifth bank free, 4 emptied banks mean
  // this one is free, while 5 would already start the next cycle.
  if (IsNextBankFree()) detail += FreeBankDetail;
  // Kept in a member so that Emptied listeners can read what was given through LastEmptiedContent.
  // The event is raised after the wallet has been credited.
  _lastEmptiedContent = _piggyBank->Empty();
  const ResourcePool& reward = _lastEmptiedContent;
  if (_playerModel)
    QPResourcesUtils::GiveReward(*_playerModel, reward, EconomyCategory, detail, EconomyTracking::FromRoot());
  _emptied.Raise();
}

bool PiggyBankManager::IsBankProduct(const std::string& productId) const {
  return _purchaseInfo ? _purchaseInfo->Id == productId : productId.empty();
}

void PiggyBankManager::OnPurchaseSuccess(const std::string& productId) {
  // The handler's events carry a product id, and those of other products are not the bank's
  // concern.
  if (!IsBankProduct(productId)) return;
  // A success told again for the same purchase finds the bank emptied already: it would count
  // one more emptying and show the player an empty reward.
  if (_piggyBank && _piggyBank->IsEmpty()) return;
  EmptyBank();
}

void PiggyBankManager::OnPurchaseFailure(const std::string& productId) {
  if (IsBankProduct(productId)) _emptyFailed.Raise();
}

void PiggyBankManager::OnProductsUpdated() {
  if (!_piggyBankModel || !_gameProductProvider) return;
  const std::string& id = _piggyBankModel->StoreItemId();
  for (const auto& data : _gameProductProvider->ProductData()) {
    // Entries of type NONE do not count as listed for sale, so the search goes on past them.
    if (data.Product.Id != id) continue;
    // Sold from another screen too, its purchase would empty the bank there: the bank does not sell it.
    if (data.DataType() != StoreProductType::NONE) {
      Base::Log::e(Tag, "Piggy Bank config error: the product " + id + " is also listed by the store");
      // Without purchase info IsPurchaseValid is false, so TryEmptyBank raises EmptyFailed instead
      // of starting a purchase. Free emptyings still work.
      _purchaseInfo.reset();
      return;
    }
  }
  Product product;
  if (_gameProductProvider->TryGetProduct(id, product)) _purchaseInfo = product;
}

void PiggyBankManager::OnGameLoaded() {
  if (!_storeHooked) {
    // Not injected (see DescribeDependencies): found once the game is loaded, made if need be.
    if (!_gameProductProvider)
      _gameProductProvider = Lanternfold::Dependency::Services::Find<IGameProductProvider>();
    if (!_gameStorePurchaseHandler)
      _gameStorePurchaseHandler = Lanternfold::Dependency::Services::Find<IGameStorePurchaseHandler>();
    HookStore();
  }
  // Dropped before the bank it listens to is replaced.
  _bankModified.Reset();
  const ResourcePool capacity = _piggyBankModel ? _piggyBankModel->FillMaxAmount() : ResourcePool();
  _piggyBank = std::make_unique<PiggyBank>(
      capacity, _piggyBankStorage ? _piggyBankStorage->LastParsedBanksEmptiedAmount() : 0);
  // The new bank starts at zero, so adding the saved content restores it and clamps it to the
  // present capacity: 120 saved under a capacity of 100 becomes 100. This comes before the
  // subscription below, so restoring does not raise Modified on the manager.
  if (_piggyBankStorage) _piggyBank->Add(_piggyBankStorage->LastSavedBankContent());
  _bankModified = _piggyBank->Modified.Subscribe(Engyn::Action<>([this] { _modified.Raise(); }));
  // Waits until the saved content is back, so that the player is given what the bank held. The
  // flag is cleared so that the next load does not empty the bank again.
  if (_emptyPending) {
    _emptyPending = false;
    EmptyBank();
    Save();
  }
}

// Looks the saver up on first need and keeps it; when none is found, nothing is saved.
void PiggyBankManager::Save() {
  // Not injected (see DescribeDependencies).
  if (!_gameSaver) _gameSaver = Lanternfold::Dependency::Services::Find<IGameSaver>();
  if (_gameSaver) _gameSaver->SaveGame();
}

void PiggyBankManager::OnGameWillRestart() {
  // The bank itself stays readable, but its changes no longer reach the manager's listeners until
  // the next load builds and subscribes a new one.
  _bankModified.Reset();
}
