#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "game/model/IEconomyTracker.hpp"
#include "game/model/ResourceType.hpp"

class ConfigModel;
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
  using ResourceType = ::ResourceType;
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
  // False when the wallet refused the change (nothing changed, nothing tracked). The change goes to
  // the tracking's tracker, with its board; without a tracker it is not tracked.
  static bool ModifyResourceTracked(IPlayerResources& player, ResourceType resourceType,
                                    std::string_view resource, int64_t amount,
                                    const EconomyTracking& tracking, std::string_view category,
                                    std::string_view subcategory, std::string_view itemReference);
  static bool ModifyResourceTracked(IPlayerResources& player, ResourceType resourceType, int64_t amount,
                                    const EconomyTracking& tracking, std::string_view category,
                                    std::string_view subcategory, std::string_view itemReference);
  // Each entry by itself: a resource the player cannot pay is skipped, the others are paid.
  static void GiveRewardOrPayCost(IPlayerResources& player, const ResourcePool& pool, bool isReward,
                                  const EconomyTracking& tracking, std::string_view category,
                                  std::string_view subcategory, std::string_view itemReference,
                                  bool trackItemType);
  static void GiveReward(IPlayerResources& player, const ResourcePool& pool, std::string_view category,
                         std::string_view subcategory, const EconomyTracking& tracking);
  static void PayCost(IPlayerResources& player, const ResourcePool& pool, std::string_view category,
                      const EconomyTracking& tracking);
  // The amount of the pool's last entry (pools of one entry); 0 for an empty pool.
  static int64_t GetResourceAmount(const ResourcePool& resourcePool);
};
