/*
 * Registers the component types of the progression screens with the engine's type registry, so
 * that templates can use them: achievements, avatars, daily goals, profile and cosmetics.
 * RegisterGameTypes calls it, and it has to run before a template that names one of these types is
 * loaded. Each call needs the complete class, which is why the headers are included here; some of
 * them supply more than one type. The tutorial conditions IsAchievementTutorialComponent and
 * IsVanityTutorialActiveTrigger are not registered here, as they derive from Engyn::Object and not
 * from a component class.
 */
#include "game/progression/ui/ProgressionUiTypes.hpp"

#include "game/progression/ui/AchievementsListCellController.hpp"
#include "game/progression/ui/AchievementsListCellProgressController.hpp"
#include "game/progression/ui/AchievementsListCellRewardController.hpp"
#include "game/progression/ui/AchievementsListCellVisualStateActive.hpp"
#include "game/progression/ui/AchievementsListCellVisualStateController.hpp"
#include "game/progression/ui/AchievementsListCellVisualStateImage.hpp"
#include "game/progression/ui/AchievementsListCellVisualStateImageColor.hpp"
#include "game/progression/ui/AchievementsListCellVisualStateText.hpp"
#include "game/progression/ui/AchievementsListController.hpp"
#include "game/progression/ui/AchievementsListScreenController.hpp"
#include "game/progression/ui/AchievementsPopupTutorialController.hpp"
#include "game/progression/ui/AvatarGrid.hpp"
#include "game/progression/ui/AvatarHelper.hpp"
#include "game/progression/ui/AvatarRewardPopupController.hpp"
#include "game/progression/ui/DailyGoalButtonController.hpp"
#include "game/progression/ui/DailyGoalGameNotificationMessageController.hpp"
#include "game/progression/ui/DailyGoalPopupController.hpp"
#include "game/progression/ui/DailyGoalProgressPopupController.hpp"
#include "game/progression/ui/EditProfilePopupController.hpp"
#include "game/progression/ui/ProfilePopupController.hpp"
#include "game/progression/ui/StatController.hpp"
#include "game/progression/ui/VanityConfirmationPopupController.hpp"
#include "game/progression/ui/VanityItemCellParts.hpp"
#include "game/progression/ui/VanityItemDataDispatcher.hpp"
#include "game/progression/ui/VanityItemInputController.hpp"
#include "game/progression/ui/VanityList.hpp"
#include "game/progression/ui/VanityScreenController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

void RegisterProgressionUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<AchievementsListScreenController>(registry, 0, "game");
  // Registered as a component although ProfilePopupController uses it through a static call,
  // without an instance.
  Engyn::RegisterComponent<AvatarHelper>(registry, 0, "game");
  Engyn::RegisterComponent<AvatarGridMessage>(registry, 0, "game");
  Engyn::RegisterComponent<AvatarGridSRIA>(registry, 0, "game");
  Engyn::RegisterComponent<AvatarCellController>(registry, 0, "game");
  Engyn::RegisterComponent<AvatarRewardPopupController>(registry, 0, "game");
  // Comes before StatController, which its rows refer to: the list is not ordered by which type
  // holds which.
  Engyn::RegisterComponent<ProfilePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<StatController>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListController>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListCellController>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListCellProgressController>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListCellRewardController>(registry, 0, "game");
  // Each kind of state display is a type of its own, so a new kind needs its own include and its
  // own line here.
  Engyn::RegisterComponent<AchievementsListCellVisualStateController>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListCellVisualStateActive>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListCellVisualStateImage>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListCellVisualStateImageColor>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsListCellVisualStateText>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsPopupTutorialController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalProgressPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<DailyGoalGameNotificationMessageController>(registry, 0, "game");
  // Its template also relies on AvatarGridSRIA, registered above, for the grid field.
  Engyn::RegisterComponent<EditProfilePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<VanityScreenController>(registry, 0, "game");
  // Has no header of its own name among the includes; it comes in through one of the other
  // cosmetics headers, so removing an include that looks unused can break this line.
  Engyn::RegisterComponent<VanityTutorialPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<VanityListController>(registry, 0, "game");
  Engyn::RegisterComponent<VanityListCellController>(registry, 0, "game");
  Engyn::RegisterComponent<VanityItemNameController>(registry, 0, "game");
  Engyn::RegisterComponent<VanityItemResourceCostController>(registry, 0, "game");
  Engyn::RegisterComponent<VanityItemDataDispatcherUnlockType>(registry, 0, "game");
  Engyn::RegisterComponent<VanityItemDataDispatcherVisualState>(registry, 0, "game");
  // The CustomTile types belong to the same cosmetics group, so a search for the Vanity prefix
  // alone does not find the whole set.
  Engyn::RegisterComponent<CustomTileDataDispatcherDerivedType>(registry, 0, "game");
  Engyn::RegisterComponent<VanityItemDataHandlerLockStateActive>(registry, 0, "game");
  Engyn::RegisterComponent<VanityItemDataHandlerUnlockTypeActive>(registry, 0, "game");
  Engyn::RegisterComponent<CustomTileDataHandlerDerivedType>(registry, 0, "game");
  Engyn::RegisterComponent<CustomTileInputController>(registry, 0, "game");
  // Registers only the derived popup; its base, ConfirmationImagePopupController, is not
  // registered in this function.
  Engyn::RegisterComponent<VanityConfirmationPopupController>(registry, 0, "game");
}
