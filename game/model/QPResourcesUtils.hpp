#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

class ConfigModel;
class IBoardTrackingInfoHelper;
class IPlayerResources;
class ResourcePool;
class ResourcesCost;
namespace Engyn {
class Sprite;
template <class T>
class Ref;
}  // namespace Engyn

// The game's resource vocabulary (stored, icon, tracking and display names, locale keys), the
// power-up prices and unlock levels of the configuration, and the wallet operations, through which
// every change of the player's wallet goes with its economy tracking.
class QPResourcesUtils {
 public:
  enum class ResourceType : int32_t {
    GOLD = 0,
    POWER_UP_SELECT = 1,
    POWER_UP_HINT = 2,
    POWER_UP_SUPER_HINT = 3,
    STAR = 4,
    BONUS_WORD = 5,
    TRAVEL_POINTS = 6,
    CURRENT_LEVEL_TRAVEL_POINTS = 7,
    BUTTERFLY_POINTS = 8,
    NO_ADS = 9,
    LIVE = 10,
    MULTI_PLAYER_TROPHIES = 11,
    CURRENT_LEVEL_EVENT_POINTS = 12,
    EVENT_POINTS = 13,
    VANITY_ITEM = 14,
    SPINNING_WHEEL_TICKET = 15,
    TRIVIA_SPINNING_WHEEL_TICKET = 16,
    TIMED_NO_ADS = 17,
    NONE = 99,
  };
  enum class ResourceIconSize : int32_t { Small = 0, Big = 1 };
  enum class LocaleType : int32_t { Single = 0, Plural = 1 };

  // Vocabulary.
  // "none" for VANITY_ITEM, NONE and values outside the table.
  static std::string ResourceTypeToName(ResourceType type);
  // Exact (case-sensitive) stored names; else VANITY_ITEM for a configured cosmetic item; else NONE.
  static ResourceType ResourceNameToType(std::string_view name);
  static std::string ResourceTypeToTrackName(ResourceType resourceType, std::string_view resourceName);
  static std::string ResourceTypeNiceName(ResourceType type);
  static bool IsPowerUp(ResourceType type);
  static std::string GetResourceLocale(ResourceType type, LocaleType localeType);
  // Single for exactly 1, Plural otherwise.
  static std::string GetResourceLocale(ResourceType type, int64_t amount);
  static std::string ResourceText(ResourceType resourceType, std::string_view resourceName, int64_t amount);
  static std::string GetResourceSpriteName(ResourceType type, ResourceIconSize iconSize);
  // The icon sprite "ResourceIcons/{sprite name}" of the built-in resources; none when missing.
  static Engyn::Ref<Engyn::Sprite> GetGenericForResourceType(ResourceType type, ResourceIconSize iconSize);
  // Drawing a resource into an image is ResourceImages' (game/model/ui).

  // Configuration lookups, over the game model's configuration (an empty one while none is bound).
  static std::shared_ptr<ResourcesCost> PowerUpCost(ResourceType type);
  static std::shared_ptr<ResourcesCost> PowerUpCost(ResourceType type, const ConfigModel& config);
  static int32_t PowerUpUnlockLevel(ResourceType type);
  static int32_t PowerUpUnlockLevel(ResourceType type, const ConfigModel& config);

  // Wallet operations.
  static int64_t GetResource(IPlayerResources* player, ResourceType resourceType);
  static bool ModifyResource(IPlayerResources& player, ResourceType resourceType, int64_t amount,
                             bool forceToZero);
  static void SetResource(IPlayerResources& player, ResourceType resourceType, int64_t value);
  // False when the wallet refused the change (nothing changed, nothing tracked).
  static bool ModifyResourceTracked(IPlayerResources& player, ResourceType resourceType,
                                    std::string_view resource, int64_t amount,
                                    IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                                    std::string_view subcategory, std::string_view itemReference);
  static bool ModifyResourceTracked(IPlayerResources& player, ResourceType resourceType, int64_t amount,
                                    IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                                    std::string_view subcategory, std::string_view itemReference);
  // Each entry by itself: a resource the player cannot pay is skipped, the others are paid.
  static void GiveRewardOrPayCost(IPlayerResources& player, const ResourcePool& pool, bool isReward,
                                  IBoardTrackingInfoHelper* baseBoard, std::string_view category,
                                  std::string_view subcategory, std::string_view itemReference,
                                  bool trackItemType);
  static void GiveReward(IPlayerResources& player, const ResourcePool& pool, std::string_view category,
                         std::string_view subcategory);
  static void PayCost(IPlayerResources& player, const ResourcePool& pool, std::string_view category);
  // The amount of the pool's last entry (pools of one entry); 0 for an empty pool.
  static int64_t GetResourceAmount(const ResourcePool& resourcePool);
};
