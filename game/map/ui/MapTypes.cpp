/*
 * Hands the map's component classes to the type registry it is given, one template instantiation
 * for each class. The calls run in source order with the same two trailing arguments, and the code
 * here keeps no state between them. The class travels as a template argument rather than as a name
 * or an object, so the headers that define these classes are included instead of forward
 * declarations.
 */
#include "game/map/ui/MapTypes.hpp"

#include "game/map/ui/AchievementsButtonController.hpp"
#include "game/map/ui/CenterButtonController.hpp"
#include "game/map/ui/ChestMonthRewardController.hpp"
#include "game/map/ui/ComingSoonNodeController.hpp"
#include "game/map/ui/FacebookButtonController.hpp"
#include "game/map/ui/FacebookCommunityButtonController.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "game/map/ui/GameTypeReminderPopupController.hpp"
#include "game/map/ui/GameTypeReminderPopupManager.hpp"
#include "game/map/ui/LivesPopupController.hpp"
#include "game/map/ui/LivesTimerWidget.hpp"
#include "game/map/ui/LivesUIFlowHelper.hpp"
#include "game/map/ui/MapCell.hpp"
#include "game/map/ui/MapNameController.hpp"
#include "game/map/ui/MapScrollList.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/MonthRewardBarController.hpp"
#include "game/map/ui/MultiplayerButtonController.hpp"
#include "game/map/ui/NodeInfiniteContent.hpp"
#include "game/map/ui/NodeLevel.hpp"
#include "game/map/ui/NodePressController.hpp"
#include "game/map/ui/NodeStateController.hpp"
#include "game/map/ui/NodeUserPortraitAnimator.hpp"
#include "game/map/ui/NodeUserPortraitController.hpp"
#include "game/map/ui/NodeWorld.hpp"
#include "game/map/ui/PathCreator.hpp"
#include "game/map/ui/PiggyBankButtonController.hpp"
#include "game/map/ui/StickerController.hpp"
#include "game/map/ui/StickerPopup.hpp"
#include "game/map/ui/StickersScrollList.hpp"
#include "game/map/ui/TimedOfferButtonWidget.hpp"
#include "game/map/ui/UISetActiveController.hpp"
#include "game/map/ui/VanityButtonController.hpp"
#include "game/map/ui/WeekDayController.hpp"
#include "game/shell/ui/CostWidget.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/assets/Material.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"
#include "platform/engyn/ui/UILine.hpp"

// A further map component needs two edits: its header among the includes and a line here. An
// include alone registers nothing: CostWidget and SkeletonGraphic have headers above but no line
// in this function. The registry is borrowed for the call, and no pointer to it is kept here.
void RegisterMapTypes(Engyn::TypeRegistry& registry) {
  // MapViewController::LoadPrefab looks for this class with GetComponent on the loaded template,
  // so the template has to carry it for the screen to be made from it.
  Engyn::RegisterComponent<MapViewController>(registry, 0, "game");
  Engyn::RegisterComponent<PathCreator>(registry, 0, "game");
  Engyn::RegisterComponent<MapCell>(registry, 0, "game");
  Engyn::RegisterComponent<NodeStateController>(registry, 0, "game");
  Engyn::RegisterComponent<NodePressController>(registry, 0, "game");
  Engyn::RegisterComponent<NodeUserPortraitAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<NodeUserPortraitController>(registry, 0, "game");
  Engyn::RegisterComponent<NodeLevel>(registry, 0, "game");
  Engyn::RegisterComponent<NodeWorld>(registry, 0, "game");
  Engyn::RegisterComponent<NodeInfiniteContent>(registry, 0, "game");
  Engyn::RegisterComponent<ComingSoonNodeController>(registry, 0, "game");
  // No header in the list above bears this class's name; its declaration arrives through one of
  // the others.
  Engyn::RegisterComponent<CenterButtonAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<CenterButtonController>(registry, 0, "game");
  // Its Fields visits the ListAdapter base's fields first and then its own six, among them the
  // images, the material and the map controller. MapScrollList.hpp only forward-declares those
  // types, so code that needs them complete depends on the includes above. MapListParams and
  // MapCellViewsHolder are the adapter's parameter and item types, not components, and have no
  // line here.
  Engyn::RegisterComponent<MapScrollList>(registry, 0, "game");
  Engyn::RegisterComponent<MapNameController>(registry, 0, "game");
  Engyn::RegisterComponent<UISetActiveController>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementsButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<FacebookButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<FacebookCommunityButtonController>(registry, 0, "game");
  // MapViewController clones this button from its own prefab, one for each unlocked feature, while
  // it holds the other side buttons in single members.
  Engyn::RegisterComponent<FeatureMapButtonController>(registry, 0, "game");
  // MapViewController::InitReferences instantiates this manager from a prefab, once per screen.
  Engyn::RegisterComponent<GameTypeReminderPopupManager>(registry, 0, "game");
  Engyn::RegisterComponent<GameTypeReminderPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<MultiplayerButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<PiggyBankButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<TimedOfferButtonWidget>(registry, 0, "game");
  Engyn::RegisterComponent<VanityButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<LivesPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<LivesTimerWidget>(registry, 0, "game");
  Engyn::RegisterComponent<LivesUIFlowHelper>(registry, 0, "game");
  Engyn::RegisterComponent<WeekDayController>(registry, 0, "game");
  Engyn::RegisterComponent<MonthRewardBarController>(registry, 0, "game");
  Engyn::RegisterComponent<ChestMonthRewardController>(registry, 0, "game");
  Engyn::RegisterComponent<StickerController>(registry, 0, "game");
  Engyn::RegisterComponent<StickerPopup>(registry, 0, "game");
  Engyn::RegisterComponent<StickersScrollList>(registry, 0, "game");
}
