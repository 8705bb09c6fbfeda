/*
 * Enters the game's classes in the engine's type registry, under the group text "game" wherever
 * this code passes one. Scene components go through RegisterComponent and installers through
 * RegisterType, while two calls hand part of the work to other registration functions. The long
 * include list belongs to this: each registration names its class as a template argument.
 */
#include "game/model/GameTypes.hpp"

#include "game/map/MapViewController.hpp"
#include "game/model/AdaptiveFontMaterialManagerInstaller.hpp"
#include "game/model/CampaignLanguageChoiceController.hpp"
#include "game/model/GameInstaller.hpp"
#include "game/model/GameLocalizationKeys.hpp"
#include "game/model/GameModelDefaultsInstaller.hpp"
#include "game/model/GameServicesInstaller.hpp"
#include "game/model/LanguageChoiceWidget.hpp"
#include "game/model/LanguageLoaderPopup.hpp"
#include "game/model/RewardInstantPopupController.hpp"
#include "game/model/RewardPackAnimator.hpp"
#include "game/model/RewardPackController.hpp"
#include "game/model/RewardPopupController.hpp"
#include "game/model/RewardPopupResourceWidget.hpp"
#include "game/model/RewardSpawner.hpp"
#include "game/model/RewardsWidgetView.hpp"
#include "game/model/UiElementResizer.hpp"
#include "game/model/UiLanguageChoiceController.hpp"
#include "game/shell/ConfirmationPopupController.hpp"
#include "game/shell/GameLoadingController.hpp"
#include "game/store/OfferPopupUIHandler.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// A class added here needs its header above and one line of the matching kind below. The registry
// is borrowed for the call and nothing of it is kept in this function.
void RegisterGameTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GameModelDefaultsInstaller>(registry, "game");
  Engyn::RegisterComponent<ConfirmationPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<MapViewController>(registry, 0, "game");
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
  Engyn::RegisterType<AdaptiveFontMaterialManagerInstaller>(registry, "game");
  // Takes no registry, unlike its neighbours: these keys are registered somewhere other than the
  // `registry` passed in.
  GameLocalizationKeys::Register();
  // Passes the same registry on, so the types entered by that function land beside the ones listed
  // here.
  RegisterGameInstallerTypes(registry);
  Engyn::RegisterType<GameServicesInstaller>(registry, "game");
  // The component GameServicesInstaller looks up on its copy of the popup template.
  Engyn::RegisterComponent<OfferPopupUIHandler>(registry, 0, "game");
  Engyn::RegisterComponent<GameLoadingController>(registry, 0, "game");
}
