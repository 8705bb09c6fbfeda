/*
 * Runs the player's cosmetics: it takes the item table from the configuration, loads and saves the
 * choices, and unlocks, sells and activates items. Init subscribes to the configuration,
 * OnParsingConfig builds _config from it, and Read interprets the saved section against that
 * table, so a section read before the table exists is kept aside untouched. Ownership is a
 * resource count under the item's id in the player model, while the active choices live in
 * _playerData. Purchase passes through RewardItem; activation is a separate call.
 */
#include "game/progression/VanityManager.hpp"

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerSaveOrder.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcesCostParser.hpp"
#include "game/progression/VanityConfigParser.hpp"
#include "game/progression/VanityPlayerDataParser.hpp"
#include "game/store/SubscriptionsFeatureStatus.hpp"
#include "game/store/SubscriptionsManager.hpp"

using namespace Lanternfold::Attributes;
using Lanternfold::Base::Log;

namespace {

std::string UnlockTypeName(VanityUnlockType type) {
  return Lanternfold::Utils::EnumUtils<VanityUnlockType>::GetName(type);
}

void NotForSale(const VanityItem& item) {
  Log::e("Error: Items of unlock type " + UnlockTypeName(item.UnlockType) + " cannot be purchased directly");
}

// The price as a node: the configured object itself, or the object a text holds; none otherwise.
AttrPtr<Attr> PriceNode(const VanityItem& item) {
  // Two forms are accepted: a dictionary node is used as it is, otherwise the text is parsed as
  // JSON. Text that throws, or that parses to something other than an object, gives null, which
  // GetPurchaseCost reports.
  const AttrPtr<Attr>& node = item.UnlockValueNode;
  if (node && node->IsDic()) return node;
  try {
    AttrPtr<Attr> parsed = JsonAttrParser().ParseString(item.UnlockValue);
    if (parsed && parsed->IsDic()) return parsed;
  } catch (const std::exception&) {
  }
  return nullptr;
}

}  // namespace

int32_t VanityManager::SaveOrder() {
  return PlayerSaveOrder::Of(StorageKey);
}

VanityManager::~VanityManager() = default;

void VanityManager::SetServices(std::shared_ptr<GameModel> gameModel, std::shared_ptr<PlayerModel> player,
                                std::shared_ptr<Lanternfold::Hardware::IAppInfo> appInfo,
                                std::shared_ptr<IVanityTrackingManager> tracking,
                                std::shared_ptr<IEconomyTracker> economy,
                                std::shared_ptr<SubscriptionsFeatureStatus> subscriptionsStatus,
                                std::shared_ptr<SubscriptionsManager> subscriptions) {
  _gameModel = std::move(gameModel);
  _playerModel = player;
  _appInfo = std::move(appInfo);
  _economyTracker = economy;
  _vanityTrackingManager = std::move(tracking);
  _subscriptionsFeatureStatus = std::move(subscriptionsStatus);
  _subscriptionsManager = std::move(subscriptions);
}

// Uses the references already held if all three are alive, and otherwise asks the service
// container and remembers its answer. Results can still be null, so callers check them. The
// returned struct keeps the services alive while the caller works.
VanityManager::InUse VanityManager::Used() const {
  InUse used;
  // The player model and economy tracker are held weakly and can expire between calls, hence the
  // lock each time.
  used.PlayerModel = _playerModel.lock();
  used.EconomyTracker = _economyTracker.lock();
  used.AppInfo = _appInfo;
  if (used.PlayerModel && used.EconomyTracker && used.AppInfo) return used;
  Lanternfold::Dependency::Services::Inject(used);
  _playerModel = used.PlayerModel;
  _economyTracker = used.EconomyTracker;
  _appInfo = used.AppInfo;
  return used;
}

void VanityManager::Init() {
  // Also makes a second Init harmless, since the model is released after subscribing.
  if (!_gameModel) return;
  _parsingConfig = _gameModel->ParsingConfig().Subscribe(
      Engyn::Action<const AttrDic&>::Bind(this, &VanityManager::OnParsingConfig));
  // The subscription is all it needs of the game model; holding it would tie the model's life to
  // the player's, which holds this manager as its section.
  _gameModel.reset();
}

void VanityManager::OnParsingConfig(const AttrDic& config) {
  AttrPtr<Attr> table;
  // A configuration without the table leaves the current one in place.
  if (!config.TryGet(StorageKey, table)) return;
  const auto appInfo = Used().AppInfo;
  // A table the parser refuses gives null and replaces the earlier one, which turns the feature
  // off.
  _config = VanityConfigParser::Parse(table, appInfo ? appInfo->ShortVersion() : std::string());
}

void VanityManager::Read(const AttrDic& document) {
  AttrPtr<Attr> section;
  const bool present = document.TryGet(StorageKey, section) && section;
  // A section that arrives before the table cannot be interpreted, so a copy is held and the
  // player has default data meanwhile.
  _unreadSection = present && !_config ? section->Clone() : nullptr;
  _playerData = present && _config ? VanityPlayerDataParser::Parse(section, *_config)
                                   : std::make_shared<VanityPlayerData>();
}

void VanityManager::Write(AttrDic& document) const {
  if (_unreadSection) {
    // Written back as it was read, so saving without a table does not wipe the player's choices;
    // the clone keeps the document from sharing the node held here.
    document.Set(StorageKey, _unreadSection->Clone());
    return;
  }
  // Without the table the feature is absent: nothing of its own to save.
  if (_playerData && _config) document.Set(StorageKey, VanityPlayerDataParser::Serialize(*_playerData));
}

// Null when the stored id is not in the table under that kind, for instance after an item was
// removed from the configuration.
std::shared_ptr<VanityItem> VanityManager::GetActiveItemByType(ItemType type) const {
  if (!_config || !_playerData) return nullptr;
  const std::string& id = _playerData->GetActiveItem(type);
  switch (type) {
    case ItemType::Tile:
      return _config->Tiles.Find(id);
    case ItemType::Background:
      return _config->Backgrounds.Find(id);
    case ItemType::Wheel:
      return _config->Wheels.Find(id);
  }
  return nullptr;
}

std::shared_ptr<CustomTile> VanityManager::ActiveTile() const {
  // The static cast holds because the Tile case looks only in Tiles; the two methods below rely on
  // the same pairing.
  return std::static_pointer_cast<CustomTile>(GetActiveItemByType(ItemType::Tile));
}
std::shared_ptr<CustomBackground> VanityManager::ActiveBackground() const {
  return std::static_pointer_cast<CustomBackground>(GetActiveItemByType(ItemType::Background));
}
std::shared_ptr<CustomWheel> VanityManager::ActiveWheel() const {
  return std::static_pointer_cast<CustomWheel>(GetActiveItemByType(ItemType::Wheel));
}

bool VanityManager::IsActive(const VanityItem& item) const {
  // Compares stored ids and does not ask whether the item is unlocked or within its time window.
  return _playerData && _playerData->GetActiveItem(item.Type()) == item.Id;
}

bool VanityManager::IsRewarded(const VanityItem& item) const {
  const auto player = Used().PlayerModel;
  return player && player->Resources().Get(item.Id) > 0;
}

int32_t VanityManager::PlayerLevel() const {
  const auto player = Used().PlayerModel;
  return player ? player->GetLanguagesProgressionData().MaxLevel() : 0;
}

// Default items come first and owned ones next, so an item already granted stays unlocked whatever
// the level or subscription says. Purchase and reward items have no other way in and end at the
// final false.
bool VanityManager::IsUnlocked(const VanityItem& item) const {
  if (item.UnlockType == VanityUnlockType::UnlockByDefault) return true;
  if (IsRewarded(item)) return true;
  if (item.UnlockType == VanityUnlockType::UnlockByLevel) {
    const auto level = item.UnlockIntValue();
    if (!level) {
      Log::e("Error: The unlock level of " + item.Id + " is no number: " + item.UnlockValue);
      return false;
    }
    // The level itself is enough: with "12" configured, level 12 unlocks and level 11 does not.
    return PlayerLevel() >= *level;
  }
  if (item.UnlockType == VanityUnlockType::UnlockBySubscription)
    return _subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsSubscriptionActive();
  return false;
}

void VanityManager::StoreChoice(ItemType type, const std::string& id) {
  // A choice can arrive before any Read, so the data is created on demand.
  if (!_playerData) _playerData = std::make_shared<VanityPlayerData>();
  _playerData->SetActiveItem(type, id);
  // A choice made now is this table's: the section read without one is no longer written back.
  _unreadSection = nullptr;
}

void VanityManager::ActivateItem(const std::shared_ptr<VanityItem>& item) {
  if (!item) return;
  if (!IsUnlocked(*item)) {
    Log::e("Error: Trying to activate locked " +
           Lanternfold::Utils::EnumUtils<ItemType>::GetName(item->Type()) + " with id: " + item->Id);
    return;
  }
  // Stored before tracking and the event, so a listener that asks for the active item already gets
  // the new one.
  StoreChoice(item->Type(), item->Id);
  if (_vanityTrackingManager) _vanityTrackingManager->ActivateItem(*item);
  ItemActivated.Raise(item);
}

void VanityManager::RewardItem(const std::shared_ptr<VanityItem>& item, const std::string& source) {
  if (!item) return;
  // Set to 1 instead of added to, so granting the same item twice leaves a count of 1; tracking
  // and the event still run each time.
  if (const auto player = Used().PlayerModel) player->Resources().Set(item->Id, 1);
  if (_vanityTrackingManager) _vanityTrackingManager->RewardItem(*item, source);
  ItemUnlocked.Raise(item);
}

std::shared_ptr<ResourcesCost> VanityManager::GetPurchaseCost(const VanityItem& item) const {
  if (item.UnlockType != VanityUnlockType::UnlockByPurchase) {
    NotForSale(item);
    return nullptr;
  }
  const AttrPtr<Attr> price = PriceNode(item);
  std::shared_ptr<ResourcesCost> cost = price ? ResourcesCostParser().ParseCost(price) : nullptr;
  // An empty cost counts as unreadable, which keeps a broken price from making the item free.
  if (!cost || cost->CostPool.Count() == 0) {
    Log::e("Error: The price of " + item.Id + " cannot be read: " + item.UnlockValue);
    return nullptr;
  }
  if (_subscriptionsFeatureStatus && _subscriptionsFeatureStatus->IsSubscriptionActive() &&
      _subscriptionsManager)
    cost->ApplyDiscount(_subscriptionsManager->Config().VanityDiscount);
  return cost;
}

// Runs to its end within the call and uses one of the two callbacks, if given. Every check comes
// before the payment, so a failure reported here has taken nothing.
void VanityManager::Purchase(const std::shared_ptr<VanityItem>& item, const std::string& source,
                             const Callback& onSuccess, const Callback& onFailure) {
  auto fail = [&onFailure] {
    if (onFailure) onFailure();
  };
  if (!item) return fail();
  if (item->UnlockType != VanityUnlockType::UnlockByPurchase) {
    NotForSale(*item);
    return fail();
  }
  // An item already owned counts as success and is not charged again.
  if (IsRewarded(*item)) {
    if (onSuccess) onSuccess();
    return;
  }
  const auto player = Used().PlayerModel;
  std::shared_ptr<ResourcesCost> cost = GetPurchaseCost(*item);
  if (!player || !cost || cost->CheckEnoughResources(*player)) return fail();
  // Payment comes before the grant, so listeners to ItemUnlocked see the balance after the
  // purchase.
  QPResourcesUtils::GiveRewardOrPayCost(*player, cost->CostPool, false,
                                        EconomyTracking{Used().EconomyTracker.get()}, TrackingCategory,
                                        VanityItem::KindWord(item->Type()), item->Id, false);
  RewardItem(item, source);
  if (onSuccess) onSuccess();
}

// Puts a kind back to its default when the chosen item is no longer unlocked, such as a
// subscription item after the subscription ends. It writes to _playerData directly, so no tracking
// or ItemActivated follows.
void VanityManager::ValidateActiveVanity() {
  if (!_playerData) return;
  for (auto type : {ItemType::Tile, ItemType::Background, ItemType::Wheel}) {
    auto item = GetActiveItemByType(type);
    // An id the table does not know gives a null item and is left as stored.
    if (item && !IsUnlocked(*item)) _playerData->SetActiveItem(type, VanityPlayerData::GetDefaultId(type));
  }
}
