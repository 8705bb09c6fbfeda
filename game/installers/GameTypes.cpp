#include "game/installers/GameTypes.hpp"
#include "game/installers/GameUpdateInstaller.hpp"
#include "game/installers/ShellTypes.hpp"

#include "framework/gui/GuiTypes.hpp"
#include "framework/locale/LocaleInstaller.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board-screens/ui/BoardScreensTypes.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/BoardSceneTypes.hpp"
#include "game/board/ui/BoardTypes.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WheelTypes.hpp"
#include "game/installers/AdaptiveFontMaterialManagerInstaller.hpp"
#include "game/installers/GameInstaller.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/GameServicesInstaller.hpp"
#include "game/map/MapDataTypes.hpp"
#include "game/map/ui/LivesPopupController.hpp"
#include "game/map/ui/LivesTimerWidget.hpp"
#include "game/map/ui/LivesUIFlowHelper.hpp"
#include "game/map/ui/MapTypes.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/ui/CampaignLanguageChoiceController.hpp"
#include "game/model/ui/GameLocalizationKeys.hpp"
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
#include "game/multiplayer/ui/MultiplayerTypes.hpp"
#include "game/shell/ui/AutoDestroy.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/CostWidget.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/FxPreserveAspectRatioScaler.hpp"
#include "game/shell/ui/GYIntroSceneController.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/ObjectPreserveAspectRatioScaler.hpp"
#include "game/shell/ui/PaginationPage.hpp"
#include "game/shell/ui/PaginationWidget.hpp"
#include "game/shell/ui/ParentSwaper.hpp"
#include "game/shell/ui/SuggestedUpgradePopupController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/TravelElementUI.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "game/store/ui/OfferPopupUIHandler.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/anim/AnimTypes.hpp"
#include "platform/engyn/audio/AudioTypes.hpp"
#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

void RegisterGameTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterType<GameModelDefaultsInstaller>(registry, "game");
  Engyn::RegisterComponent<ConfirmationPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<MapViewController>(registry, 0, "game");
  RegisterMapDataTypes(registry);
  RegisterMapTypes(registry);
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
  Engyn::RegisterComponent<Tile>(registry, 0, "game");
  RegisterBoardTypes(registry);
  RegisterBoardSceneTypes(registry);
  RegisterWheelTypes(registry);
  Engyn::RegisterComponent<CollectibleSpawner>(registry, 0, "game");
  Engyn::RegisterComponent<TopBarView>(registry, 0, "game");
  Engyn::RegisterComponent<TopBarController>(registry, 0, "game");
  Engyn::RegisterType<AdaptiveFontMaterialManagerInstaller>(registry, "game");
  GameLocalizationKeys::Register();
  RegisterGameInstallerTypes(registry);
  Engyn::RegisterType<GameServicesInstaller>(registry, "game");
  RegisterGameUpdateInstallerTypes(registry);
  Engyn::RegisterComponent<OfferPopupUIHandler>(registry, 0, "game");
  Engyn::RegisterComponent<GameLoadingController>(registry, 0, "game");
  Engyn::RegisterComponent<GYIntroSceneController>(registry, 0, "game");
  Engyn::RegisterComponent<MainMenuController>(registry, 0, "game");
  Engyn::RegisterComponent<SuggestedUpgradePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<CounterComponent>(registry, 0, "game");
  Engyn::RegisterComponent<StorePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<TravelElementUI>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingElementUIExtension>(registry, 0, "game");
  RegisterBoardScreensTypes(registry);
  RegisterMultiplayerTypes(registry);
  // The lives' screens and the price widget they show.
  Engyn::RegisterComponent<CostWidget>(registry, 0, "game");
  Engyn::RegisterComponent<LivesPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<LivesTimerWidget>(registry, 0, "game");
  Engyn::RegisterComponent<LivesUIFlowHelper>(registry, 0, "game");
  // The shell's scene helpers.
  Engyn::RegisterComponent<AutoDestroy>(registry, 0, "game");
  Engyn::RegisterComponent<FxPreserveAspectRatioScaler>(registry, 0, "game");
  Engyn::RegisterComponent<ObjectPreserveAspectRatioScaler>(registry, 0, "game");
  Engyn::RegisterComponent<PaginationPage>(registry, 0, "game");
  Engyn::RegisterComponent<PaginationWidget>(registry, 0, "game");
  Engyn::RegisterComponent<ParentSwaper>(registry, 0, "game");
  RegisterShellTypes(registry);
}

void RegisterTemplateTypes(Engyn::TypeRegistry& registry) {
  Engyn::RegisterUiTypes(registry);
  Engyn::RegisterAnimTypes(registry);
  Engyn::RegisterAudioTypes(registry);
  Engyn::RegisterEventsTypes(registry);
  Engyn::RegisterControlsTypes(registry);
  Lanternfold::GUIControl::RegisterGuiTypes(registry);
  Lanternfold::Locale::RegisterLocaleTypes(registry);
  RegisterGameTypes(registry);
}
