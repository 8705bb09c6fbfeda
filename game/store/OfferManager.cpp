/*
 * Starts, restores and stops timed offers as product lists arrive, purchases succeed and time
 * passes. Start-up events set flags in _load and call TryTriggerInitialOffers, which acts once all
 * of them are set. A new offer passes through PickValidOffers, then a choice by schedule or at
 * random, then TryStartOffer, which records it in the history and raises the event. Scheduler
 * ticks reach Update, which hands expired offers to StopOffer; purchases leave by the same way.
 * _runningOffers lists what runs now, while the times in the store history decide when an entry
 * has expired.
 */
#include "game/store/OfferManager.hpp"

#include <algorithm>
#include <limits>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/network/ISessionWatcher.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateableForwarder.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/store/IGameProductProvider.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/OffersModel.hpp"
#include "game/store/StoreHistory.hpp"
#include "game/store/StoreModel.hpp"
#include "game/store/TimedOfferItemDisplayData.hpp"
#include "game/store/TimedOfferPopupDisplayData.hpp"

using Lanternfold::Utils::TimeUtils;

namespace {

constexpr const char* kDefaultPopupVisuals = "default";
constexpr float kUpdateIntervalSeconds = 1.0f;
constexpr int kGameLoadedPriority = 0;
constexpr int kGameWillRestartPriority = 0;

// A short-lived injection target: TakeStoreServices fills one on the stack and keeps only weak
// pointers from it. All fields are optional, so the services that do exist can be taken without
// the others.
struct StoreServices : Engyn::Object {
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<StoreServices>& d) {
    using Lanternfold::Dependency::OptionalDependency;
    d.Field(&StoreServices::PurchaseService, OptionalDependency());
    d.Field(&StoreServices::ProductProvider, OptionalDependency());
    d.Field(&StoreServices::PurchaseHandler, OptionalDependency());
    d.Field(&StoreServices::Session, OptionalDependency());
    d.Field(&StoreServices::Store, OptionalDependency());
  }
  std::shared_ptr<Lanternfold::Purchase::IPurchaseService> PurchaseService;
  std::shared_ptr<IGameProductProvider> ProductProvider;
  std::shared_ptr<IGameStorePurchaseHandler> PurchaseHandler;
  std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> Session;
  // Resolving the catalogue at install would set the purchase service up before the store does.
  std::shared_ptr<StoreModel> Store;
};

// A timed offer's product is enabled when its display row is.
bool IsProductEnabled(const StoreModel* store, const std::string& productId) {
  if (!store) return false;
  // The rows are keyed by their store id.
  const auto* item = store->TimedOfferItemsDisplayData.Get(productId);
  return item && *item && (*item)->Enabled;
}

// The valid scheduled offer with the earliest start; stable, and equal starts by offer id, so
// that the same data always picks the same offer.
std::shared_ptr<const Offer> TryPickPriorityOfferByStartTime(
    const std::vector<std::shared_ptr<const Offer>>& valid) {
  struct Candidate {
    std::shared_ptr<const Offer> offer;
    int64_t start;
  };
  std::vector<Candidate> scheduled;
  for (const auto& offer : valid) {
    int64_t start = 0;
    if (offer->TryGetLatestScheduledStartTime(start)) scheduled.push_back({offer, start});
  }
  if (scheduled.empty()) return nullptr;
  // Starts of 900 for "c", 500 for "b" and 500 for "a" give "a": the earlier time wins, then the
  // smaller id.
  std::stable_sort(scheduled.begin(), scheduled.end(), [](const Candidate& a, const Candidate& b) {
    if (a.start != b.start) return a.start < b.start;
    return a.offer->ProductId() < b.offer->ProductId();
  });
  return scheduled.front().offer;
}

// A session watcher that has expired counts as offline.
bool Online(const std::weak_ptr<Lanternfold::Connectivity::ISessionWatcher>& watcher) {
  auto session = watcher.lock();
  return session && session->Session() == Lanternfold::Connectivity::SessionMode::Online;
}

// Elapsed times are compared as now - S against D (and D + C) so that no sum of configured
// values can overflow.
int64_t ElapsedOfferTime(const Offer& offer, const StoreHistory* history) {
  // An offer without history counts as started at 0, so its elapsed time is the whole current
  // timestamp and it normally reads as long over.
  const auto* product = history ? history->FindHistory(offer.ProductId()) : nullptr;
  return TimeUtils::Timestamp() - (product ? product->LastTimeOfferStartTs : 0);
}

bool ShouldBeRunning(const Offer& offer, const StoreHistory* history) {
  // The end is exclusive: started at 1000 with a duration of 600, an offer runs at 1599 and is
  // over at 1600.
  return ElapsedOfferTime(offer, history) < offer.Duration();
}

bool InCooldown(const Offer& offer, const StoreHistory* history) {
  if (ShouldBeRunning(offer, history)) return false;
  // With start 1000, duration 600 and cooldown 300, time 1800 gives 800 - 600 = 200, still cooling
  // down; 1900 gives 300, which is over. A negative duration counts as 0, so the cooldown then
  // runs from the start itself.
  return ElapsedOfferTime(offer, history) - std::max<int64_t>(offer.Duration(), 0) < offer.Cooldown();
}

}  // namespace

void OfferManager::DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<OfferManager>& d) {
  using Lanternfold::Dependency::OptionalDependency;
  d.Property(&OfferManager::Player, &OfferManager::SetPlayer, OptionalDependency());
  d.Field(&OfferManager::_updateScheduler, OptionalDependency());
  // Injected through the setter, not as a field, because the setter also installs the load and
  // restart hooks that drive everything else.
  d.Property(&OfferManager::AppEvents, &OfferManager::SetAppEvents, OptionalDependency());
}

OfferManager::OfferManager()
    : _random(Lanternfold::Utils::SeededRandom::FromClock()),
      _ticks(std::make_shared<Lanternfold::Utils::UpdateableForwarder>(this)) {}

OfferManager::~OfferManager() {
  // The hooks and the tick forwarder were given a raw this. The guard is revoked and the forwarder
  // detached before members are destroyed, so that a late event or a scheduler still sharing the
  // forwarder does not call into a dead manager.
  _life.Revoke();
  _ticks->Detach();
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
}

void OfferManager::SetAppEvents(std::shared_ptr<Lanternfold::AppEvents::IAppEvents> appEvents) {
  using Lanternfold::AppEvents::AppEventsHook;
  using Lanternfold::AppEvents::IAppEvents;
  // The old hooks go first, while the events object they were made on is still held.
  _hooks.loaded = AppEventsHook();
  _hooks.restart = AppEventsHook();
  _appEvents = std::move(appEvents);
  if (!_appEvents) return;
  _hooks.loaded = AppEventsHook(_appEvents, &IAppEvents::GameWasLoaded, kGameLoadedPriority, _life.Guard(),
                                [this] { OnGameLoaded(); });
  _hooks.restart = AppEventsHook(_appEvents, &IAppEvents::GameWillRestart, kGameWillRestartPriority,
                                 _life.Guard(), [this] { OnGameWillRestart(); });
}

void OfferManager::SetPurchaseService(std::shared_ptr<Lanternfold::Purchase::IPurchaseService> service) {
  _hooks.products = {};
  _purchaseService = service;
  if (service)
    _hooks.products = service->ProductsUpdated().Subscribe(
        [this](Lanternfold::Purchase::LoadProductsState, const std::optional<Lanternfold::Base::Error>&) {
          OnProductsUpdated();
        });
}

void OfferManager::SetProductDataProvider(std::shared_ptr<IGameProductProvider> provider) {
  _hooks.gameData = {};
  _productDataProvider = provider;
  if (provider)
    _hooks.gameData = provider->ProductsUpdated().Subscribe([this] { OnProductsGameDataUpdated(); });
}

void OfferManager::SetPurchaseHandler(std::shared_ptr<IGameStorePurchaseHandler> handler) {
  _hooks.purchase = {};
  _purchaseHandler = handler;
  if (handler)
    _hooks.purchase = handler->OnPurchaseSuccess().Subscribe(
        [this](const std::string& productId, const std::string& source) {
          OnPurchaseSuccess(productId, source);
        });
}

void OfferManager::SetServices(std::shared_ptr<PlayerModel> player, std::shared_ptr<StoreModel> store,
                               std::shared_ptr<Lanternfold::Connectivity::ISessionWatcher> session,
                               std::shared_ptr<Lanternfold::Utils::IUpdateScheduler> scheduler) {
  _playerModel = std::move(player);
  _storeModel = store;
  _sessionWatcher = session;
  // Ticks leave the old scheduler here but are not added to the new one; OnGameLoaded does that.
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
  _updateScheduler = std::move(scheduler);
}

void OfferManager::TakeStoreServices() {
  if (PurchaseService() && ProductDataProvider() && PurchaseHandler() && _sessionWatcher.lock() && Store())
    return;
  StoreServices found;
  // The container made this manager before these services existed.
  Lanternfold::Dependency::Services::Inject(found);
  // The setters are used because they also subscribe; a plain assignment would leave the manager
  // deaf to that service. The session and store below need no subscription. Services set earlier
  // are kept.
  if (!PurchaseService() && found.PurchaseService) SetPurchaseService(found.PurchaseService);
  if (!ProductDataProvider() && found.ProductProvider) SetProductDataProvider(found.ProductProvider);
  if (!PurchaseHandler() && found.PurchaseHandler) SetPurchaseHandler(found.PurchaseHandler);
  if (!_sessionWatcher.lock()) _sessionWatcher = found.Session;
  if (!Store()) _storeModel = found.Store;
  // Lists that arrived before the services were taken count as arrived.
  _load.ProductsLoaded = _load.ProductsLoaded || PurchaseStoreReady();
  _load.ProductsGameDataLoaded = _load.ProductsGameDataLoaded || GameProductsDataValid();
}

std::shared_ptr<::OffersModel> OfferManager::OffersModel() const {
  auto store = _storeModel.lock();
  return store ? store->Offers() : nullptr;
}

std::shared_ptr<::StoreHistory> OfferManager::StoreHistory() const {
  auto player = _playerModel.lock();
  return player ? player->GetStoreHistory() : nullptr;
}

bool OfferManager::PurchaseStoreReady() const {
  auto service = PurchaseService();
  return service && service->HasProductsLoaded();
}

bool OfferManager::GameProductsDataValid() const {
  auto provider = ProductDataProvider();
  return provider && !provider->ProductData().empty();
}

bool OfferManager::LoadedGameAndProducts() const {
  // The flags record that events arrived, but the services are held weakly and a list may have
  // become empty since, so the present state is checked too.
  return _load.GameLoaded && _load.ProductsLoaded && _load.ProductsGameDataLoaded &&
         GameProductsDataValid() && PurchaseStoreReady();
}

void OfferManager::OnGameLoaded() {
  // Must come before the online check, which may need the session watcher taken here.
  TakeStoreServices();
  // Offline, neither the ticks nor the GameLoaded flag are set, so no offer starts until a later
  // game load finds the session online.
  if (!Online(_sessionWatcher)) return;
  if (_updateScheduler)
    _updateScheduler->Add(_ticks, Lanternfold::Utils::UpdateableTimeMode::GameTimeUnscaled,
                          kUpdateIntervalSeconds);
  _load.GameLoaded = true;
  TryTriggerInitialOffers();
}

void OfferManager::OnGameWillRestart() {
  if (_updateScheduler) _updateScheduler->Remove(_ticks.get());
  _load.ProductsGameDataLoaded = false;
  _load.ProductsLoaded = false;
  // Cleared so that the restore and first trigger run again after the restart.
  _load.FirstOffersCheckDone = false;
  _load.GameLoaded = false;
}

void OfferManager::OnProductsUpdated() {
  _load.ProductsLoaded = true;
  TryTriggerInitialOffers();
}

void OfferManager::OnProductsGameDataUpdated() {
  _load.ProductsGameDataLoaded = true;
  TryTriggerInitialOffers();
}

void OfferManager::TryTriggerInitialOffers() {
  if (!LoadedGameAndProducts() || _load.FirstOffersCheckDone) return;
  // Set before the work, so that a product update arriving while offers start cannot run the first
  // check twice.
  _load.FirstOffersCheckDone = true;
  // Restoring comes first: the trigger below counts running offers against the maximum and treats
  // their groups as busy, and would start too many without them.
  CheckRunningOffers();
  TryTriggerOffer();
}

void OfferManager::CheckRunningOffers() {
  auto model = OffersModel();
  auto history = StoreHistory();
  if (!model || !history) return;
  // A copy: restoring reads entries, which never adds one, but stays safe if it did.
  const auto entries = history->GetEnumerator();
  for (const auto& [productId, product] : entries) {
    auto offer = model->TryGetOffer(productId);
    // Entries for products that are no longer offers, or whose window has passed, are left alone.
    if (!offer || !ShouldBeRunning(*offer, history.get())) continue;
    // With start 1000 and duration 600, a purchase at 1300 ended the offer and it stays off; one
    // at 900 belongs to an earlier run, so the offer is restored.
    const int64_t start = product.LastTimeOfferStartTs;
    const int64_t purchase = product.LastPurchaseTs;
    // Bought inside that running window.
    if (start <= purchase && purchase - start <= offer->Duration()) continue;
    // Restoring keeps the stored start time, so the remaining time is not extended. It writes no
    // history and raises no started event, unlike TryStartOffer.
    if (IsOfferConfigValid(*offer)) TryAddRunningOffer(offer, start);
  }
}

bool OfferManager::IsOfferConfigValid(const Offer& offer) const {
  auto model = OffersModel();
  // Without a store both the product and the group checks fail, so no offer is valid.
  return IsProductEnabled(_storeModel.lock().get(), offer.ProductId()) && model &&
         model->IsValidOfferGroup(offer.Group());
}

bool OfferManager::HasRunningOffer(std::string_view productId) const {
  return std::any_of(_runningOffers.begin(), _runningOffers.end(),
                     [&](const auto& entry) { return entry.first == productId; });
}

bool OfferManager::ShouldOfferBeRunningOrInCooldown(const Offer& offer) const {
  auto history = StoreHistory();
  return ShouldBeRunning(offer, history.get()) || InCooldown(offer, history.get());
}

// Collects the offers that could start now, without starting any or changing state. The limit on
// simultaneous offers and the purchase cooldown are left to TryTriggerOffer, because they do not
// apply to scheduled offers.
std::vector<std::shared_ptr<const Offer>> OfferManager::PickValidOffers() const {
  std::vector<std::shared_ptr<const Offer>> valid;
  auto model = OffersModel();
  auto history = StoreHistory();
  if (!model) return valid;
  const std::set<int32_t> groups = model->GetValidOfferGroups();
  std::set<int32_t> busyGroups;
  for (const auto& [id, running] : _runningOffers)
    if (running.Offer) busyGroups.insert(running.Offer->Group());
  for (const auto& offer : model->GetOffersEnumerator()) {
    int64_t scheduled = 0;
    const bool priority = offer->TryGetLatestScheduledStartTime(scheduled);
    if (!IsOfferConfigValid(*offer) || HasRunningOffer(offer->ProductId()) ||
        !groups.contains(offer->Group()))
      continue;
    // One running offer blocks its group for unscheduled offers only. With an offer of group 3
    // running, another of group 3 is skipped unless its rules give it a scheduled start.
    if (busyGroups.contains(offer->Group()) && !priority) continue;
    if (!offer->CanBeDisplayed()) continue;
    // A limit below 1 means no limit. With a limit of 2, one recorded purchase still passes and
    // two do not.
    if (offer->PurchaseLimit() >= 1 && history) {
      const auto* product = history->FindHistory(offer->ProductId());
      if (product && product->PurchaseAmount >= offer->PurchaseLimit()) continue;
    }
    if (InCooldown(*offer, history.get())) continue;
    valid.push_back(offer);
  }
  return valid;
}

// Tells whether any configured offer was bought too recently for another random one to start.
// Purchases of products that are not offers have no effect here.
bool OfferManager::OffersInPurchaseCooldown() const {
  auto model = OffersModel();
  auto history = StoreHistory();
  if (!model || !history || model->GetOffersEnumerator().empty()) return false;
  const int64_t now = TimeUtils::Timestamp();
  int64_t smallest = std::numeric_limits<int64_t>::max();
  bool found = false;
  for (const auto& offer : model->GetOffersEnumerator()) {
    const auto* product = history->FindHistory(offer->ProductId());
    // A product never bought counts as bought at 0, which gives a large elapsed time and so does
    // not hold offers back.
    const int64_t elapsed = now - (product ? product->LastPurchaseTs : 0);
    if (!found || elapsed < smallest) {
      smallest = elapsed;
      found = true;
    }
  }
  // The most recent purchase decides: bought 500 and 90 ago with a cooldown of 300, the smallest
  // is 90 and the cooldown holds.
  return found && smallest < model->PurchaseCooldown();
}

bool OfferManager::TryTriggerOffer() {
  std::shared_ptr<const Offer> offer;
  return TryTriggerOffer(offer);
}

bool OfferManager::TryTriggerOffer(std::shared_ptr<const Offer>& offer) {
  // Cleared up front, so each failing return leaves the caller with null.
  offer = nullptr;
  if (!Online(_sessionWatcher) || !LoadedGameAndProducts()) return false;
  const auto valid = PickValidOffers();
  if (valid.empty()) return false;
  // A scheduled offer goes first and skips the limit and cooldown checks below, which guard only
  // the random pick.
  offer = TryPickPriorityOfferByStartTime(valid);
  if (!offer) {
    auto model = OffersModel();
    if (static_cast<int64_t>(_runningOffers.size()) >= model->MaxOffers() || OffersInPurchaseCooldown())
      return false;
    offer = valid[static_cast<size_t>(_random.Next(0, static_cast<int32_t>(valid.size())))];
  }
  if (TryStartOffer(offer)) return true;
  // The pick did not start, so it must not be reported to the caller.
  offer = nullptr;
  return false;
}

// Starts the offer now, or as of its scheduled time. It fails without side effects on history when
// the schedule lies ahead or no timed product matches.
bool OfferManager::TryStartOffer(const std::shared_ptr<const Offer>& offer) {
  const int64_t trigger = TimeUtils::Timestamp();
  int64_t start = trigger;
  if (offer->TryGetLatestScheduledStartTime(start) && trigger < start) {
    Lanternfold::Base::Log::e("Error: Trying to start an offer with start time scheduled in the future");
    return false;
  }
  // A failed lookup has overwritten start with 0, so an unscheduled offer needs its trigger time
  // put back.
  if (!offer->TryGetLatestScheduledStartTime(start)) start = trigger;
  const RunningOfferData* entry = TryAddRunningOffer(offer, start);
  if (!entry) return false;
  // Both times are stored because a scheduled offer may be triggered late. Scheduled for 1000,
  // triggered at 1500 and lasting 600, it ends at 1600, not 2100; the trigger time only ranks it
  // among the running offers.
  if (auto history = StoreHistory()) history->AddOfferStart(offer->ProductId(), start, trigger);
  if (auto player = _playerModel.lock()) player->MarkChanged();
  // The pointer leads into _runningOffers, and a listener that starts or stops an offer could
  // invalidate it; the event therefore gets a copy.
  const RunningOfferData started = *entry;
  _onNewOfferStarted.Raise(started);
  return true;
}

// Adds the offer to the running list, or finds its existing entry, and sets the times on its
// display data. Returns null when there is no provider or no timed product with that id. The
// pointer is good only until the list changes.
const OfferManager::RunningOfferData* OfferManager::TryAddRunningOffer(
    const std::shared_ptr<const Offer>& offer, int64_t start) {
  auto provider = ProductDataProvider();
  if (!provider) return nullptr;
  const ::ProductData* found = nullptr;
  for (const auto& data : provider->ProductData())
    if (data.DisplayData && data.DisplayData->StoreId == offer->ProductId()) {
      found = &data;
      break;
    }
  if (!found) return nullptr;
  // A product can match by id and still be of another display type, which has no times to set.
  auto timed = std::dynamic_pointer_cast<TimedOfferItemDisplayData>(found->DisplayData);
  if (!timed) return nullptr;
  // Set on the shared display object, so the copy of the product data kept in the running entry
  // shows the same times.
  timed->SetTimes(start, offer->Duration());
  // Keeps ids unique in the list, so a repeated add returns the entry already there.
  for (const auto& entry : _runningOffers)
    if (entry.first == offer->ProductId()) return &entry.second;
  _runningOffers.emplace_back(offer->ProductId(), RunningOfferData{offer, *found});
  return &_runningOffers.back().second;
}

// Ends a running offer and tells listeners; an id that is not running is ignored. End actions run
// while the offer is still listed, and the event follows its removal, so listeners no longer find
// it running.
void OfferManager::StopOffer(const std::string& productId, StopOfferReason stopReason) {
  auto it = std::find_if(_runningOffers.begin(), _runningOffers.end(),
                         [&](const auto& entry) { return entry.first == productId; });
  if (it == _runningOffers.end()) return;
  // A copy, since the entry is erased before the event is raised.
  const RunningOfferData stopped = it->second;
  if (stopped.Offer) stopped.Offer->Finished(stopReason);
  RemoveRunningOffer(productId);
  _onRunningOfferStopped.Raise(stopped);
}

void OfferManager::OnPurchaseSuccess(const std::string& productId, const std::string&) {
  // Stopping as bought skips the end actions. The purchase is then recorded whether or not an
  // offer was running, since limits and cooldowns are worked out from the history.
  StopOffer(productId, StopOfferReason::Bought);
  if (auto history = StoreHistory()) history->AddPurchase(productId, TimeUtils::Timestamp());
  if (auto player = _playerModel.lock()) player->MarkChanged();
}

void OfferManager::RemoveRunningOffer(const std::string& productId) {
  std::erase_if(_runningOffers, [&](const auto& entry) { return entry.first == productId; });
}

void OfferManager::Update() {
  // Expired ids are gathered first because StopOffer erases from the list, which would break a
  // loop still walking it. Copying the ids also keeps them valid after their entries are gone.
  auto history = StoreHistory();
  std::vector<std::string> finished;
  for (const auto& [id, running] : _runningOffers)
    if (running.Offer && !ShouldBeRunning(*running.Offer, history.get())) finished.push_back(id);
  for (const auto& id : finished) StopOffer(id, StopOfferReason::Finished);
}

std::optional<::ProductData> OfferManager::GetLatestTriggeredOfferProductData() const {
  const RunningOfferData* best = nullptr;
  bool bestScheduled = false;
  // The lowest possible values let the first running offer win even when it has no history and
  // both its times read 0.
  int64_t bestTrigger = std::numeric_limits<int64_t>::min();
  int64_t bestStart = std::numeric_limits<int64_t>::min();
  auto history = StoreHistory();
  for (const auto& [id, running] : _runningOffers) {
    if (!running.Offer) continue;
    int64_t scheduledStart = 0;
    const bool scheduled = running.Offer->TryGetLatestScheduledStartTime(scheduledStart);
    const auto* product = history ? history->FindHistory(id) : nullptr;
    const int64_t trigger = product ? product->LastTimeOfferTriggerTs : 0;
    const int64_t start = product ? product->LastTimeOfferStartTs : 0;
    if ((scheduled && !bestScheduled) || trigger > bestTrigger ||
        (trigger == bestTrigger && start > bestStart)) {
      best = &running;
      bestScheduled = scheduled;
      bestTrigger = trigger;
      bestStart = start;
    }
  }
  if (!best) return std::nullopt;
  return best->ProductData;
}

std::shared_ptr<TimedOfferPopupDisplayData> OfferManager::GetPopupDisplayData(const std::string& id) const {
  auto store = _storeModel.lock();
  if (!store) return nullptr;
  // An empty id skips the lookup and goes straight to the default visuals.
  if (!id.empty())
    if (const auto* visuals = store->TimedOfferPopupsDisplayData.Get(id)) return *visuals;
  const auto* fallback = store->TimedOfferPopupsDisplayData.Get(kDefaultPopupVisuals);
  return fallback ? *fallback : nullptr;
}

// Calls exactly one side, before returning, and either callback may be left empty. A missing store
// counts as a missing offer. The local shared pointer keeps the offer alive during the callback,
// which must not keep the reference afterwards.
void OfferManager::DoWithOffer(std::string_view offerId, const std::function<void(const Offer&)>& withOffer,
                               const std::function<void()>& withoutOffer) const {
  auto model = OffersModel();
  auto offer = model ? model->TryGetOffer(offerId) : nullptr;
  if (offer) {
    if (withOffer) withOffer(*offer);
  } else if (withoutOffer) {
    withoutOffer();
  }
}
