/*
 * Keeps the subscription settings current and runs the daily reward, the purchase reminder and the
 * opening of the offer. Init subscribes to configuration parsing, and each parse that carries the
 * table replaces _config, which the other methods read. The waiting reward and the time of the
 * next reminder live in the player data, so methods that change them first make sure it is there.
 * The remaining services are reached through Used, which fills them on demand.
 */
#include "game/store/SubscriptionsManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/store/StoreItemDisplayData.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"

using namespace Lanternfold::Attributes;

// Without a "config" entry the result keeps the default field values, because SetGlobals is then
// not called.
SubscriptionsConfig SubscriptionsManager::ParseConfig(const AttrPtr<Attr>& table) {
  SubscriptionsConfig config;
  AttrPtr<Attr> globals;
  if (table && table->IsDic() && table->AsDic()->TryGet("config", globals))
    config.SetGlobals(ConfigParser::ParseGlobalJson(globals));
  return config;
}

// Sets every service the manager uses except the user service, which is left to injection. It does
// not subscribe to the configuration; that takes a call to Init.
void SubscriptionsManager::SetServices(std::shared_ptr<GameModel> gameModel,
                                       std::shared_ptr<PlayerModel> player,
                                       std::shared_ptr<SubscriptionsPlayerData> data,
                                       std::shared_ptr<StoreModel> store,
                                       std::shared_ptr<IGameProductProvider> products,
                                       std::shared_ptr<ISubscriptionsTrackingManager> tracking,
                                       std::shared_ptr<IEconomyTracker> economy) {
  _gameModel = std::move(gameModel);
  _playerData = std::move(data);
  _inUse.PlayerModel = std::move(player);
  _inUse.StoreModel = std::move(store);
  _inUse.ProductProvider = std::move(products);
  _inUse.TrackingManager = std::move(tracking);
  _inUse.EconomyTracker = std::move(economy);
}

const SubscriptionsManager::InUse& SubscriptionsManager::Used() const {
  // Runs on every call, so a service that was not there at one use can still be picked up at a
  // later one. This is why _inUse is mutable.
  Lanternfold::Dependency::Services::Inject(_inUse);
  return _inUse;
}

void SubscriptionsManager::Init() {
  if (!_gameModel) return;
  // The subscription is kept in a member so that it lasts beyond this call.
  _parsingConfig = _gameModel->ParsingConfig().Subscribe(
      Engyn::Action<const AttrDic&>::Bind(this, &SubscriptionsManager::OnParsingConfig));
}

void SubscriptionsManager::OnParsingConfig(const AttrDic& config) {
  AttrPtr<Attr> table;
  // A configuration without the table leaves the previous settings in force.
  if (config.TryGet(TableKey, table)) _config = ParseConfig(table);
}

bool SubscriptionsManager::IsUserIdEnabled() const {
  // With no user service the answer is false.
  const auto& users = Used().UserService;
  return users && _config.IsUserIdEnabled(users->UserId());
}

void SubscriptionsManager::OnANewDay() {
  // SubscriptionActive is a compile-time false, so this call currently leaves the flag as it is.
  if (SubscriptionsFeatureStatus::SubscriptionActive && _playerData) _playerData->PendingDailyReward = true;
}

ResourcePool SubscriptionsManager::DailyRewardsShown() const {
  // Works on a copy, so the tickets added for display do not end up in the configured reward,
  // where GiveDailyReward would grant them twice.
  ResourcePool shown = _config.DailyRewards;
  shown.Set(QPResourcesUtils::ResourceTypeToName(ResourceType::SPINNING_WHEEL_TICKET),
            _config.ExtraDailySpinTicket);
  return shown;
}

void SubscriptionsManager::GiveDailyReward() {
  const auto& player = Used().PlayerModel;
  // PendingDailyReward is true only with player data, which is what allows _playerData to be used
  // unchecked at the end.
  if (!PendingDailyReward() || !player) return;
  const EconomyTracking tracking{Used().EconomyTracker.get(), nullptr};
  for (const auto& [name, amount] : _config.DailyRewards)
    QPResourcesUtils::ModifyResourceTracked(*player, QPResourcesUtils::ResourceNameToType(name), name, amount,
                                            tracking, TrackingCategory, "", "");
  // The tickets are a setting of their own, not part of DailyRewards, so they are granted
  // separately.
  QPResourcesUtils::ModifyResourceTracked(*player, ResourceType::SPINNING_WHEEL_TICKET,
                                          _config.ExtraDailySpinTicket, tracking, TrackingCategory, "", "");
  // Clearing the flag makes a second call grant nothing until another reward is marked as waiting.
  _playerData->PendingDailyReward = false;
}

std::string SubscriptionsManager::SubscriptionProductId() const {
  const auto& store = Used().StoreModel;
  if (!store) return {};
  auto ids = store->SubscriptionIds();
  return ids.empty() ? std::string() : ids.front();
}

// Needs player data, no active subscription, a passed reminder time and a subscription product in
// the catalogue. The time test is strict, so a reminder set for 1500 is refused at 1500 and
// allowed at 1501.
bool SubscriptionsManager::CanShowPurchaseReminder() const {
  if (SubscriptionsFeatureStatus::SubscriptionActive || !_playerData) return false;
  return Lanternfold::Utils::TimeUtils::Timestamp() > _playerData->PurchaseReminderTimestamp &&
         !SubscriptionProductId().empty();
}

std::string SubscriptionsManager::TryTakePurchaseReminder() {
  if (!CanShowPurchaseReminder()) return {};
  // The next time is set before the offer is opened, so the interval starts even if the offer
  // turns out not to be on sale. At time 1000 with an interval of 500, the next reminder can show
  // after 1500.
  _playerData->PurchaseReminderTimestamp =
      Lanternfold::Utils::TimeUtils::Timestamp() + _config.TimeBetweenPurchaseReminder;
  return TryOpenSubscriptionOffer(SubscriptionsTrackingScreenSource::REMINDER);
}

std::string SubscriptionsManager::TryOpenSubscriptionOffer(SubscriptionsTrackingScreenSource source) {
  std::string productId = SubscriptionProductId();
  const auto& products = Used().ProductProvider;
  if (productId.empty() || !products) return {};
  ::Product product;
  // The product itself is not used; the lookup only confirms that the provider has it. Tracking
  // comes after this check, so an offer that cannot open is not recorded as opened.
  if (!products->TryGetProduct(productId, product)) return {};
  if (const auto& tracking = Used().TrackingManager) tracking->ScreenOpen(source);
  return productId;
}

std::shared_ptr<BasicStoreDisplayData> SubscriptionsManager::GetSubscriptionStoreDisplayData(
    const std::string& productId, const StoreModel& storeModel) const {
  // Builds a row like those of the catalogue's display lists, so that ParseBasicData can fill the
  // subscription's display the same way as any store item's.
  auto data = MakeAttr<AttrDic>();
  data->SetValue("store_id", productId);
  data->SetValue("image", _config.StoreIcon);
  data->SetValue("title", "subscription_title");
  data->SetValue("description", "subscription_description");
  // Null when the id is not a known subscription; the display is then built without a free period.
  const SubscriptionConfig* subscription = storeModel.Subscriptions.Get(productId);
  auto display =
      std::make_shared<StoreItemDisplayData>(false, false, true, subscription && subscription->FreePeriod);
  // The returned id is ignored, since the caller already has the product id.
  BasicStoreDisplayData::ParseBasicData(*display, data, storeModel);
  return display;
}
