/*
 * Adds this folder's UI components to the type registry it is given, so that templates can refer
 * to them. It is a single pass that keeps no state of its own.
 */
#include "game/ads-notifications/ui/AdsNotificationsUiTypes.hpp"

#include "game/ads-notifications/ui/BannerSizeAndPositionHelper.hpp"
#include "game/ads-notifications/ui/GameCrossPromotionPopupController.hpp"
#include "game/ads-notifications/ui/GameNotificationConfirmationPopupController.hpp"
#include "game/ads-notifications/ui/PullAdsPopupButtonController.hpp"
#include "game/ads-notifications/ui/RatePopupGenericController.hpp"
#include "game/ads-notifications/ui/RemoveAdsReminderPopup.hpp"
#include "game/ads-notifications/ui/RemoveAdsTemporarilyController.hpp"
#include "game/ads-notifications/ui/ShopAdsPopupController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// The components go in with the same two trailing arguments, 0 and "game". A new component that
// templates use from this folder needs its own line here as well as its include.
void RegisterAdsNotificationsUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<BannerSizeAndPositionHelper>(registry, 0, "game");
  Engyn::RegisterComponent<RemoveAdsReminderPopup>(registry, 0, "game");
  Engyn::RegisterComponent<RemoveAdsTemporarilyController>(registry, 0, "game");
  Engyn::RegisterComponent<PullAdsPopupButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<ShopAdsPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<GameNotificationConfirmationPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<GameCrossPromotionPopupController>(registry, 0, "game");
  // The four rate popup variants are separate component types, each registered by itself; the one
  // rate header included above is RatePopupGenericController.hpp.
  Engyn::RegisterComponent<RatePopupStandardController>(registry, 0, "game");
  Engyn::RegisterComponent<RatePopupEnjoyController>(registry, 0, "game");
  Engyn::RegisterComponent<RatePopupRatingController>(registry, 0, "game");
  Engyn::RegisterComponent<RatePopupSupportController>(registry, 0, "game");
}
