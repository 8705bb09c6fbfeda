/*
 * Enters the twelve component classes of the reward and language choice screens into the registry
 * passed in. It keeps no state of its own: one function makes one registration call per class,
 * each with the same two trailing arguments. The classes are given as template arguments, which is
 * why the header of each one is included here.
 */
#include "game/model/ui/ModelUiTypes.hpp"

#include "game/model/ui/CampaignLanguageChoiceController.hpp"
#include "game/model/ui/LanguageChoiceWidget.hpp"
#include "game/model/ui/LanguageLoaderPopup.hpp"
#include "game/model/ui/RewardInstantPopupController.hpp"
#include "game/model/ui/RewardPackAnimator.hpp"
#include "game/model/ui/RewardPackController.hpp"
#include "game/model/ui/RewardPopupController.hpp"
#include "game/model/ui/RewardPopupResourceWidget.hpp"
#include "game/model/ui/RewardSpawner.hpp"
#include "game/model/ui/RewardsWidgetView.hpp"
#include "game/model/ui/UiElementResizer.hpp"
#include "game/model/ui/UiLanguageChoiceController.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// A component class added to this group needs its header above and a call here. The registry is
// borrowed by reference for the length of the call.
void RegisterModelUiTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterComponent<RewardPopupResourceWidget>(registry, 0, "game");
  Engyn::RegisterComponent<RewardInstantPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<RewardsWidgetView>(registry, 0, "game");
  Engyn::RegisterComponent<RewardPackAnimator>(registry, 0, "game");
  Engyn::RegisterComponent<RewardSpawner>(registry, 0, "game");
  Engyn::RegisterComponent<RewardPackController>(registry, 0, "game");
  Engyn::RegisterComponent<RewardPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<LanguageChoiceWidget>(registry, 0, "game");
  Engyn::RegisterComponent<UiLanguageChoiceController>(registry, 0, "game");
  Engyn::RegisterComponent<CampaignLanguageChoiceController>(registry, 0, "game");
  Engyn::RegisterComponent<LanguageLoaderPopup>(registry, 0, "game");
  Engyn::RegisterComponent<UiElementResizer>(registry, 0, "game");
}
