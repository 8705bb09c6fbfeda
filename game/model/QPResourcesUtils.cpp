/*
 * Maps resource types to names and icons through one constant table, and changes the player's
 * wallet under those names. Rewards and costs arrive as a pool: each entry's name is resolved to a
 * type, its amount signed for giving or paying, applied to the wallet and then reported to the
 * tracker. Names missing from the table are looked up among the configured cosmetic items.
 * Localization, cosmetics and the game model are fetched from the root at each use, and when one
 * is absent a fallback stands in: the bare key, no item or an empty configuration.
 */
#include "game/model/QPResourcesUtils.hpp"

#include <array>
#include <charconv>

#include "framework/base/Log.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IPlayerResources.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/ResourcesCostParser.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/SaturatingMath.hpp"
#include "game/progression/VanityManager.hpp"
#include "platform/engyn/assets/Resources.hpp"

using Type = QPResourcesUtils::ResourceType;

namespace {

constexpr const char* kResourceIconsFolder = "ResourceIcons/";

struct Vocabulary {
  Type type;
  std::string_view storedName;
  std::string_view icon;
  std::string_view trackName;  // empty: the stored name
  std::string_view niceName;
  std::string_view singleKey;
  std::string_view pluralKey;  // empty: the singular key
};

// NONE must stay last, because Row falls back to the final entry. VANITY_ITEM shares the stored
// name "none", so the lookup by name has to skip its row. The count must match the rows: a larger
// one would append blank entries, and the fallback would return one of those.
constexpr std::array<Vocabulary, 19> kVocabulary = {{
    {Type::GOLD, "gold", "coin_icon", "cash", "Gold", "tid_gold", ""},
    {Type::POWER_UP_SELECT, "select_power_up", "select_power_up_icon", "booster", "Select PowerUp",
     "tid_select_power_up", ""},
    {Type::POWER_UP_HINT, "hint_power_up", "hint_power_up_icon", "booster", "Hint PowerUp",
     "tid_hint_power_up", ""},
    {Type::POWER_UP_SUPER_HINT, "super_hint_power_up", "super_hint_power_up_icon", "booster",
     "Super hint PowerUp", "tid_super_hint_power_up", ""},
    {Type::STAR, "star", "star_icon", "", "Star", "", ""},
    {Type::BONUS_WORD, "bonus_words", "coin_icon", "", "Bonus words", "", ""},
    {Type::TRAVEL_POINTS, "travel_points", "coin_icon", "points", "Travel miles", "", ""},
    {Type::CURRENT_LEVEL_TRAVEL_POINTS, "current_level_travel_points", "coin_icon", "",
     "Current level travel miles", "", ""},
    {Type::BUTTERFLY_POINTS, "butterfly_points", "coin_icon", "", "Butterfly points", "", ""},
    {Type::NO_ADS, "no_ads", "no_ads_icon", "", "No Ads", "", ""},
    {Type::LIVE, "lives", "live_icon", "", "Lives", "tid_live_single", "tid_live_plural"},
    {Type::MULTI_PLAYER_TROPHIES, "trophies", "multiplayer_trophy", "", "Trophies", "", ""},
    {Type::CURRENT_LEVEL_EVENT_POINTS, "current_level_event_points", "coin_icon", "",
     "Current level event points", "", ""},
    {Type::EVENT_POINTS, "event_points", "coin_icon", "", "Event Points", "", ""},
    {Type::VANITY_ITEM, "none", "coin_icon", "", "None", "", ""},
    {Type::SPINNING_WHEEL_TICKET, "ticket", "spinning_wheel_ticket_icon", "", "Spinning Wheel Tickets",
     "tid_ticket", ""},
    {Type::TRIVIA_SPINNING_WHEEL_TICKET, "trivia_ticket", "trivia_wheel_icon", "", "Trivia Wheel Tickets", "",
     ""},
    {Type::TIMED_NO_ADS, "timed_no_ads", "timed_no_ads_icon", "", "No ADS for", "", ""},
    {Type::NONE, "none", "coin_icon", "", "None", "", ""},
}};

// The row of the type; NONE's row for values outside the table.
const Vocabulary& Row(Type type) {
  for (const auto& row : kVocabulary)
    if (row.type == type) return row;
  return kVocabulary.back();
}

std::string Localized(std::string_view key) {
  // Static helpers of data code the container does not make: asked at each use.
  auto manager = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>();
  // Without a loaded localization the key itself becomes the text.
  if (!manager || !manager->GetLocalization()) return std::string(key);
  return manager->GetLocalization()->Get(key);
}

// Null can mean an unknown item, no cosmetics manager or no cosmetics configuration. Callers
// cannot tell these apart, so a cosmetic name asked for before the configuration is there resolves
// to NONE.
std::shared_ptr<VanityItem> ConfiguredItem(std::string_view name) {
  if (name.empty()) return nullptr;
  // Static helpers of data code the container does not make: asked at each use.
  auto vanity = RootServices::TryResolve<VanityManager>();
  if (!vanity || !vanity->Config()) return nullptr;
  return vanity->Config()->Find(std::string(name));
}

const ConfigModel& CurrentConfig() {
  // Static, so that the reference returned below stays valid after the call.
  static const ConfigModel empty;
  // Static helpers of data code the container does not make: asked at each use.
  auto game = RootServices::TryResolve<GameModel>();
  // The game model lives as long as the root; its configuration is never replaced.
  if (game && game->Config()) return *game->Config();
  return empty;
}

}  // namespace

std::string QPResourcesUtils::ResourceTypeToName(Type type) {
  return std::string(Row(type).storedName);
}

Type QPResourcesUtils::ResourceNameToType(std::string_view name) {
  // The table is searched before the cosmetic items, so an item named "gold" would never be
  // reached. "none" gives NONE, not VANITY_ITEM.
  for (const auto& row : kVocabulary)
    if (row.type != Type::VANITY_ITEM && row.storedName == name) return row.type;
  return ConfiguredItem(name) ? Type::VANITY_ITEM : Type::NONE;
}

// A cosmetic item is tracked under its own id. Otherwise an empty tracking name falls back to the
// stored one: GOLD gives "cash", STAR gives "star".
std::string QPResourcesUtils::ResourceTypeToTrackName(Type resourceType, std::string_view resourceName) {
  if (resourceType == Type::VANITY_ITEM) return std::string(resourceName);
  const Vocabulary& row = Row(resourceType);
  return std::string(row.trackName.empty() ? row.storedName : row.trackName);
}

std::string QPResourcesUtils::ResourceTypeNiceName(Type type) {
  return std::string(Row(type).niceName);
}

// PowerUpCollectibleModel rejects other resources through this test. A new power-up has to be
// added here and in the price and unlock level switches below.
bool QPResourcesUtils::IsPowerUp(Type type) {
  return type == Type::POWER_UP_SELECT || type == Type::POWER_UP_HINT || type == Type::POWER_UP_SUPER_HINT;
}

std::string QPResourcesUtils::GetResourceLocale(Type type, LocaleType localeType) {
  const Vocabulary& row = Row(type);
  // LIVE alone has a plural key: two lives give "tid_live_plural", two gold still "tid_gold".
  // Types with neither key, such as STAR, give an empty string.
  if (localeType == LocaleType::Plural && !row.pluralKey.empty()) return std::string(row.pluralKey);
  return std::string(row.singleKey);
}

std::string QPResourcesUtils::GetResourceLocale(Type type, int64_t amount) {
  return GetResourceLocale(type, amount == 1 ? LocaleType::Single : LocaleType::Plural);
}

// NO_ADS and cosmetic items ignore the amount, TIMED_NO_ADS formats it as a time, and the
// remaining types print it as plain digits.
std::string QPResourcesUtils::ResourceText(Type resourceType, std::string_view resourceName, int64_t amount) {
  switch (resourceType) {
    case Type::NO_ADS:
      return Localized("no_ads_title");
    case Type::VANITY_ITEM:
      // Needs a configured item; without one the id itself is shown rather than nothing.
      if (auto item = ConfiguredItem(resourceName)) return Localized(item->NameTid);
      return std::string(resourceName);
    case Type::TIMED_NO_ADS:
      return DateUtils::GetLocalizedTimeWithTypes(amount);
    default: {
      // The longest int64_t text is 20 characters with its sign, so to_chars cannot run out of
      // room. It writes no terminator, hence the string is built up to r.ptr.
      char buffer[24];
      auto r = std::to_chars(buffer, buffer + sizeof buffer, amount);
      return std::string(buffer, r.ptr);
    }
  }
}

std::string QPResourcesUtils::GetResourceSpriteName(Type type, ResourceIconSize iconSize) {
  std::string name(Row(type).icon);
  if (iconSize == ResourceIconSize::Big) name += "_big";
  return name;
}

Engyn::Ref<Engyn::Sprite> QPResourcesUtils::GetGenericForResourceType(Type type, ResourceIconSize iconSize) {
  // GOLD in the big size loads "ResourceIcons/coin_icon_big".
  return Engyn::Resources::Load<Engyn::Sprite>(std::string(kResourceIconsFolder) +
                                               GetResourceSpriteName(type, iconSize));
}

std::shared_ptr<ResourcesCost> QPResourcesUtils::PowerUpCost(Type type) {
  return PowerUpCost(type, CurrentConfig());
}

std::shared_ptr<ResourcesCost> QPResourcesUtils::PowerUpCost(Type type, const ConfigModel& config) {
  const char* key = nullptr;
  switch (type) {
    case Type::POWER_UP_SUPER_HINT:
      key = "super_hint_cost";
      break;
    case Type::POWER_UP_HINT:
      key = "hint_cost";
      break;
    case Type::POWER_UP_SELECT:
      key = "select_hint_cost";
      break;
    default:
      // Anything but a power-up has this fixed price, whatever the configuration says.
      return std::make_shared<ResourcesCost>(ResourcePool{{"gold", 100}});
  }
  // The key is set by now, since the default case has already returned.
  return ResourcesCostParser().ParseCost(config.GetGlobal(key));
}

int32_t QPResourcesUtils::PowerUpUnlockLevel(Type type) {
  return PowerUpUnlockLevel(type, CurrentConfig());
}

int32_t QPResourcesUtils::PowerUpUnlockLevel(Type type, const ConfigModel& config) {
  switch (type) {
    case Type::POWER_UP_SELECT:
      return config.GetTutorialGlobal("min_level_for_select_hint")->AsValue()->ToInt();
    case Type::POWER_UP_HINT:
      return config.GetTutorialGlobal("min_level_for_hint")->AsValue()->ToInt();
    case Type::POWER_UP_SUPER_HINT:
      // The super hint's level key says "lighting" and does not follow the naming of its price
      // key.
      return config.GetTutorialGlobal("min_level_for_lighting")->AsValue()->ToInt();
    default:
      return 1;
  }
}

int64_t QPResourcesUtils::GetResource(IPlayerResources* player, Type resourceType) {
  if (!player) {
    Lanternfold::Base::Log::e("IPlayerResources was null, returning 0 resources");
    return 0;
  }
  const ResourcePool& wallet = player->Resources();
  // A positive timed balance counts as owning NO_ADS: with NO_ADS at 0 and TIMED_NO_ADS at 3600
  // the answer is 1. This reads the wallet without changing it.
  if (resourceType == Type::NO_ADS && wallet.Get(Type::TIMED_NO_ADS) > 0) return 1;
  return wallet.Get(resourceType);
}

bool QPResourcesUtils::ModifyResource(IPlayerResources& player, Type resourceType, int64_t amount,
                                      bool forceToZero) {
  ResourcePool& wallet = player.Resources();
  std::string name = ResourceTypeToName(resourceType);
  int64_t current = wallet.Get(name);
  // A plain sum could overflow, and a large reward wrapped to a negative balance would be refused
  // below as unaffordable.
  int64_t next = SaturatingMath::Add(current, amount);
  if (next >= 0) {
    wallet.Set(name, next);
    return true;
  }
  // With 50 held and a change of -80, next is -30: refused normally, but with forceToZero the
  // wallet drops to 0 and the call succeeds. With 0 held there is nothing to take, so even
  // forceToZero returns false.
  if (forceToZero && current > 0) {
    wallet.Set(name, 0);
    return true;
  }
  return false;
}

// Overwrites the balance with the value as given, and sends no tracking event.
void QPResourcesUtils::SetResource(IPlayerResources& player, Type resourceType, int64_t value) {
  player.Resources().Set(ResourceTypeToName(resourceType), value);
}

bool QPResourcesUtils::ModifyResourceTracked(IPlayerResources& player, Type resourceType,
                                             std::string_view resource, int64_t amount,
                                             const EconomyTracking& tracking, std::string_view category,
                                             std::string_view subcategory, std::string_view itemReference) {
  // Cosmetic items are kept under their own ids; going through ModifyResource would put them all
  // in the single entry "none".
  if (resourceType == Type::VANITY_ITEM) {
    ResourcePool& wallet = player.Resources();
    wallet.Set(resource, SaturatingMath::Add(wallet.Get(resource), amount));
  } else if (!ModifyResource(player, resourceType, amount, false)) {
    return false;
  }
  // Comes after the wallet change, so a refused payment has already returned. forceToZero is false
  // above because a partial payment would otherwise be tracked with the full amount.
  if (tracking.Tracker)
    tracking.Tracker->TrackEconomy({resourceType, std::string(resource), amount, tracking.Board,
                                    std::string(category), std::string(subcategory),
                                    std::string(itemReference)});
  return true;
}

// Uses the stored name as the resource, so cosmetic items need the overload that takes their id.
bool QPResourcesUtils::ModifyResourceTracked(IPlayerResources& player, Type resourceType, int64_t amount,
                                             const EconomyTracking& tracking, std::string_view category,
                                             std::string_view subcategory, std::string_view itemReference) {
  return ModifyResourceTracked(player, resourceType, ResourceTypeToName(resourceType), amount, tracking,
                               category, subcategory, itemReference);
}

void QPResourcesUtils::GiveRewardOrPayCost(IPlayerResources& player, const ResourcePool& pool, bool isReward,
                                           const EconomyTracking& tracking, std::string_view category,
                                           std::string_view subcategory, std::string_view itemReference,
                                           bool trackItemType) {
  // Paying the wallet out of itself would walk the entries it changes.
  if (&pool == &player.Resources()) {
    // The copy has another address, so the call below does not come back into this branch.
    ResourcePool copy(pool);
    return GiveRewardOrPayCost(player, copy, isReward, tracking, category, subcategory, itemReference,
                               trackItemType);
  }
  // Results are ignored, so a caller that needs all or nothing must check the balance first.
  // Paying 30 gold and 2 stars from 10 gold and 5 stars leaves the gold at 10 and takes the stars
  // to 3.
  for (const auto& [name, amount] : pool) {
    Type type = ResourceNameToType(name);
    // Negating the smallest int64_t directly would overflow. A cost of 30 becomes a change of -30,
    // and the tracker receives that sign too.
    int64_t change = isReward ? amount : SaturatingMath::Neg(amount);
    // With trackItemType each event refers to its own entry's name instead of the caller's one
    // reference.
    ModifyResourceTracked(player, type, name, change, tracking, category, subcategory,
                          trackItemType ? std::string_view(name) : itemReference);
  }
}

// Events sent from here carry an empty item reference; those from PayCost have no subcategory
// either.
void QPResourcesUtils::GiveReward(IPlayerResources& player, const ResourcePool& pool,
                                  std::string_view category, std::string_view subcategory,
                                  const EconomyTracking& tracking) {
  GiveRewardOrPayCost(player, pool, true, tracking, category, subcategory, "", false);
}

void QPResourcesUtils::PayCost(IPlayerResources& player, const ResourcePool& pool, std::string_view category,
                               const EconomyTracking& tracking) {
  GiveRewardOrPayCost(player, pool, false, tracking, category, "", "", false);
}

int64_t QPResourcesUtils::GetResourceAmount(const ResourcePool& resourcePool) {
  // back() on an empty container is undefined, so this test has to come first.
  if (resourcePool.Count() == 0) return 0;
  return resourcePool.Entries().back().second;
}
