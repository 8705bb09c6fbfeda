/*
 * Makes the shell's own types known to the engine's type registry in one straight run of calls,
 * with no branches and no state of its own. Scene components go through RegisterComponent and
 * timeline clips through RegisterType, while timeline tracks use a static Register of their own.
 * The type is a template argument in the first two cases, so its class has to be visible here: a
 * new type needs its header above as well as its line below.
 */
#include "game/shell/ui/ShellTypes.hpp"

#include "game/shell/ui/AchievementGameNotificationMessageController.hpp"
#include "game/shell/ui/AudioListener.hpp"
#include "game/shell/ui/AutoDestroy.hpp"
#include "game/shell/ui/AutoSortingLayerController.hpp"
#include "game/shell/ui/BackgroundLogoController.hpp"
#include "game/shell/ui/BaseMainButtonController.hpp"
#include "game/shell/ui/BlockableClosePopupController.hpp"
#include "game/shell/ui/ButterflyPointsContanier.hpp"
#include "game/shell/ui/ButtonClickListener.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/ButtonPressDispatcher.hpp"
#include "game/shell/ui/ButtonPressListener.hpp"
#include "game/shell/ui/ButtonPressedMovement.hpp"
#include "game/shell/ui/ButtonPressedScale.hpp"
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"
#include "game/shell/ui/ConfirmationAvatarPopupController.hpp"
#include "game/shell/ui/ConfirmationImagePopupController.hpp"
#include "game/shell/ui/ConfirmationPopupController.hpp"
#include "game/shell/ui/CostWidget.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/CustomBlurRawImage.hpp"
#include "game/shell/ui/CustomRadio.hpp"
#include "game/shell/ui/CustomRadioGroup.hpp"
#include "game/shell/ui/DoNotSellMyInfoButtonController.hpp"
#include "game/shell/ui/DownloadableUiAssetController.hpp"
#include "game/shell/ui/FriendlyMatchGameNotificationMessageController.hpp"
#include "game/shell/ui/FxPreserveAspectRatioScaler.hpp"
#include "game/shell/ui/GYIntroSceneController.hpp"
#include "game/shell/ui/GameLoadingController.hpp"
#include "game/shell/ui/GameNotificationController.hpp"
#include "game/shell/ui/GameNotificationSpawner.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "game/shell/ui/GameTypeButtonVisualsController.hpp"
#include "game/shell/ui/GenericRewardPopupController.hpp"
#include "game/shell/ui/GlyphGroveScreensController.hpp"
#include "game/shell/ui/HelpshiftButtonController.hpp"
#include "game/shell/ui/InGameNotificationController.hpp"
#include "game/shell/ui/InheritSeed.hpp"
#include "game/shell/ui/InkwellClip.hpp"
#include "game/shell/ui/InkwellTrack.hpp"
#include "game/shell/ui/LinkOpener.hpp"
#include "game/shell/ui/LoadingBlockerController.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/MilestoneProgressBar.hpp"
#include "game/shell/ui/MusicButtonController.hpp"
#include "game/shell/ui/NiceErrorPopupController.hpp"
#include "game/shell/ui/NoAdsTimerWidget.hpp"
#include "game/shell/ui/NotificationAnimationController.hpp"
#include "game/shell/ui/NotificationsButtonController.hpp"
#include "game/shell/ui/ObjectPreserveAspectRatioScaler.hpp"
#include "game/shell/ui/PaginationPage.hpp"
#include "game/shell/ui/PaginationWidget.hpp"
#include "game/shell/ui/ParentSwaper.hpp"
#include "game/shell/ui/PayOrVideoPopupController.hpp"
#include "game/shell/ui/PlayableDirectorHelper.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/shell/ui/ProgressBarWithReward.hpp"
#include "game/shell/ui/ProgressBarWithSeparators.hpp"
#include "game/shell/ui/PulseButtonEffect.hpp"
#include "game/shell/ui/RateButtonController.hpp"
#include "game/shell/ui/RectTransformTweeningClip.hpp"
#include "game/shell/ui/RectTransformTweeningTrack.hpp"
#include "game/shell/ui/RectTransformWidthTweeningClip.hpp"
#include "game/shell/ui/RectTransformWidthTweeningTrack.hpp"
#include "game/shell/ui/ResourceWidget.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/SaleFlagWidget.hpp"
#include "game/shell/ui/SaveBatteryButtonController.hpp"
#include "game/shell/ui/SceneAdditiveLoader.hpp"
#include "game/shell/ui/SettingOnOffButtonController.hpp"
#include "game/shell/ui/SettingsPopupController.hpp"
#include "game/shell/ui/SoundButtonController.hpp"
#include "game/shell/ui/SoundSettingsInitializer.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "game/shell/ui/SpineLoader.hpp"
#include "game/shell/ui/StarWidget.hpp"
#include "game/shell/ui/SuggestedUpgradePopupController.hpp"
#include "game/shell/ui/TextUiAssetController.hpp"
#include "game/shell/ui/TextureLoadController.hpp"
#include "game/shell/ui/TimelineEventClip.hpp"
#include "game/shell/ui/TimelineEventTrack.hpp"
#include "game/shell/ui/ToastMessageItemController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/TravelElementUI.hpp"
#include "game/shell/ui/TravelingElementUIExtension.hpp"
#include "game/shell/ui/UIGrayscaleController.hpp"
#include "game/shell/ui/UIParticleEffectLoader.hpp"
#include "game/shell/ui/UiAssetController.hpp"
#include "game/shell/ui/UiLanguageButtonController.hpp"
#include "game/shell/ui/VibrationButtonController.hpp"
#include "platform/engyn/anim/SkeletonGraphic.hpp"
#include "platform/engyn/core/Reflection.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"

// Returns nothing and checks nothing, so a forgotten type gives no sign in this function. The
// types are meant for templates, so this has to run before a template that uses one of them is
// loaded.
void RegisterShellTypes(Engyn::TypeRegistry& registry) {
  // Each component line passes the same three arguments: the caller's registry, 0 and "game". Only
  // the type differs, so a new component can copy the pattern.
  Engyn::RegisterComponent<ConfirmationPopupController>(registry, 0, "game");
  // The press and click helpers are separate components with a line each; naming one of them does
  // not bring in the others.
  Engyn::RegisterComponent<ButtonPressListener>(registry, 0, "game");
  Engyn::RegisterComponent<ButtonPressDispatcher>(registry, 0, "game");
  Engyn::RegisterComponent<ButtonPressedMovement>(registry, 0, "game");
  Engyn::RegisterComponent<ButtonPressedScale>(registry, 0, "game");
  Engyn::RegisterComponent<ButtonClickListener>(registry, 0, "game");
  Engyn::RegisterComponent<SpineAnimationController>(registry, 0, "game");
  Engyn::RegisterComponent<BaseMainButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<GameTypeButtonImpl>(registry, 0, "game");
  Engyn::RegisterComponent<GameTypeButtonVisualsController>(registry, 0, "game");
  Engyn::RegisterComponent<LockController>(registry, 0, "game");
  Engyn::RegisterComponent<UIGrayscaleController>(registry, 0, "game");
  Engyn::RegisterComponent<PulseButtonEffect>(registry, 0, "game");
  Engyn::RegisterComponent<TopBarView>(registry, 0, "game");
  Engyn::RegisterComponent<TopBarController>(registry, 0, "game");
  Engyn::RegisterComponent<GameLoadingController>(registry, 0, "game");
  Engyn::RegisterComponent<GYIntroSceneController>(registry, 0, "game");
  Engyn::RegisterComponent<MainMenuController>(registry, 0, "game");
  Engyn::RegisterComponent<SuggestedUpgradePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<CounterComponent>(registry, 0, "game");
  Engyn::RegisterComponent<TravelElementUI>(registry, 0, "game");
  Engyn::RegisterComponent<TravelingElementUIExtension>(registry, 0, "game");
  // The general asset controller and its downloadable and text kinds are registered one by one, as
  // they are three distinct types to the registry.
  Engyn::RegisterComponent<UiAssetController>(registry, 0, "game");
  Engyn::RegisterComponent<DownloadableUiAssetController>(registry, 0, "game");
  Engyn::RegisterComponent<TextUiAssetController>(registry, 0, "game");
  Engyn::RegisterComponent<RewardsWidget>(registry, 0, "game");
  Engyn::RegisterComponent<ResourceWidget>(registry, 0, "game");
  // Registering a type says nothing about classes derived from it, since the template sees only
  // the type it is given. Each progress bar variant therefore has its own line, and a further
  // variant would need one too.
  Engyn::RegisterComponent<ProgressBar>(registry, 0, "game");
  Engyn::RegisterComponent<ProgressBarWithReward>(registry, 0, "game");
  Engyn::RegisterComponent<ProgressBarWithSeparators>(registry, 0, "game");
  Engyn::RegisterComponent<MilestoneProgressBar>(registry, 0, "game");
  Engyn::RegisterComponent<PayOrVideoPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<SpineLoader>(registry, 0, "game");
  Engyn::RegisterComponent<CostWidget>(registry, 0, "game");
  Engyn::RegisterComponent<AutoDestroy>(registry, 0, "game");
  Engyn::RegisterComponent<FxPreserveAspectRatioScaler>(registry, 0, "game");
  Engyn::RegisterComponent<ObjectPreserveAspectRatioScaler>(registry, 0, "game");
  Engyn::RegisterComponent<PaginationPage>(registry, 0, "game");
  Engyn::RegisterComponent<PaginationWidget>(registry, 0, "game");
  Engyn::RegisterComponent<ParentSwaper>(registry, 0, "game");
  Engyn::RegisterComponent<StarWidget>(registry, 0, "game");
  Engyn::RegisterComponent<GameNotificationSpawner>(registry, 0, "game");
  // The image and avatar confirmations stand apart from ConfirmationPopupController, which is the
  // first line of the function. Lines are not sorted by name or subject, so search the whole list
  // before adding a type, to keep it to one line each.
  Engyn::RegisterComponent<ConfirmationImagePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<ConfirmationAvatarPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<NiceErrorPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<LoadingBlockerController>(registry, 0, "game");
  Engyn::RegisterComponent<BlockableClosePopupController>(registry, 0, "game");
  Engyn::RegisterComponent<CustomRadio>(registry, 0, "game");
  Engyn::RegisterComponent<CustomRadioGroup>(registry, 0, "game");
  Engyn::RegisterComponent<LinkOpener>(registry, 0, "game");
  Engyn::RegisterComponent<AutoSortingLayerController>(registry, 0, "game");
  Engyn::RegisterComponent<TextureLoadController>(registry, 0, "game");
  Engyn::RegisterComponent<UIParticleEffectLoader>(registry, 0, "game");
  Engyn::RegisterComponent<CustomBlurImage>(registry, 0, "game");
  Engyn::RegisterComponent<GenericRewardPopupController>(registry, 0, "game");
  Engyn::RegisterComponent<ButterflyPointsContanier>(registry, 0, "game");
  Engyn::RegisterComponent<PlayableDirectorHelper>(registry, 0, "game");
  // Clips are registered as plain types, not as components: the call takes no number, only the
  // registry and "game".
  Engyn::RegisterType<TimelineEventClip>(registry, "game");
  // Takes no registry, so the `registry` passed to this function has no say in where the track is
  // entered. Code that calls this function with a registry of its own should not count on that
  // argument for the tracks.
  TimelineEventTrack::Register();
  // These clips and their tracks live in a namespace and are written out in full, as this function
  // is global and has no using directive. TimelineEventClip and its track are global and need no
  // prefix.
  Engyn::RegisterType<Fernhaven::TimelineExtensions::RectTransformTweeningClip>(registry, "game");
  Engyn::RegisterType<Fernhaven::TimelineExtensions::RectTransformWidthTweeningClip>(registry, "game");
  Engyn::RegisterType<Fernhaven::TimelineExtensions::InkwellClip>(registry, "game");
  // The three tracks follow in the same order as their three clips above. Clip and track are
  // entered by separate calls, so a new pair takes two lines, one of each form.
  Fernhaven::TimelineExtensions::RectTransformTweeningTrack::Register();
  Fernhaven::TimelineExtensions::RectTransformWidthTweeningTrack::Register();
  Fernhaven::TimelineExtensions::InkwellTrack::Register();
  // Components again from here on. CustomBlurImage has its own line further up, and neither line
  // covers the other.
  Engyn::RegisterComponent<CustomBlurRawImage>(registry, 0, "game");
  Engyn::RegisterComponent<ToastMessageItemController>(registry, 0, "game");
  // Registered once, but each flag placed in a template is its own object with its own tuning
  // fields, services and shake sequence.
  Engyn::RegisterComponent<SaleFlagWidget>(registry, 0, "game");
  Engyn::RegisterComponent<ConfirmQuitLevelPopupController>(registry, 0, "game");
  // SettingsPopupController::LoadTemplate asks the resources for exactly this type under the name
  // "SettingsPopup".
  Engyn::RegisterComponent<SettingsPopupController>(registry, 0, "game");
  // This class is abstract: OnStartSetup and the two setting hooks are pure virtual, so no object
  // of just this type can exist. A template has to use one of the concrete switches below, and
  // whatever replaces this call must accept a class that cannot be constructed.
  Engyn::RegisterComponent<SettingOnOffButtonController>(registry, 0, "game");
  // Derives from the switch base registered just above. Its hooks write SfxEnabled and turn the
  // effects on or off.
  Engyn::RegisterComponent<SoundButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<MusicButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<VibrationButtonController>(registry, 0, "game");
  // Also derives from the switch base. Its hooks set the target frame rate, so merely starting
  // this component changes the rate for the whole app.
  Engyn::RegisterComponent<SaveBatteryButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<NotificationsButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<HelpshiftButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<RateButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<DoNotSellMyInfoButtonController>(registry, 0, "game");
  Engyn::RegisterComponent<UiLanguageButtonController>(registry, 0, "game");
  // SettingsPopupController looks for this timer among its children at start and calls OnAppear on
  // it. A popup template without the timer still works, since the lookup result is checked.
  Engyn::RegisterComponent<NoAdsTimerWidget>(registry, 0, "game");
  // Needs no button or popup: placed in a scene, it applies the saved music and effect switches at
  // its start.
  Engyn::RegisterComponent<SoundSettingsInitializer>(registry, 0, "game");
  // No header above carries this type's name, so its class comes in through one of the other
  // includes. Dropping an include that seems to serve only its own type can therefore break this
  // line.
  Engyn::RegisterComponent<GameNotificationMessageController>(registry, 0, "game");
  Engyn::RegisterComponent<AchievementGameNotificationMessageController>(registry, 0, "game");
  Engyn::RegisterComponent<FriendlyMatchGameNotificationMessageController>(registry, 0, "game");
  // The controllers with and without the "In" prefix are two different types, as is
  // GameNotificationSpawner further up, so all three lines are needed.
  Engyn::RegisterComponent<GameNotificationController>(registry, 0, "game");
  Engyn::RegisterComponent<InGameNotificationController>(registry, 0, "game");
  Engyn::RegisterComponent<NotificationAnimationController>(registry, 0, "game");
  Engyn::RegisterComponent<ButtonContainerController>(registry, 0, "game");
  Engyn::RegisterComponent<GlyphGroveScreensController>(registry, 0, "game");
  // Written without the engine's prefix, this is the class from the shell's own header. The
  // engine's AudioManager, which SoundPlayer and SoundUtils look up in the scenes, is not
  // registered by this function.
  Engyn::RegisterComponent<AudioListener>(registry, 0, "game");
  Engyn::RegisterComponent<InheritSeed>(registry, 0, "game");
  // The scene to load is a field of the component, so one registered type serves any number of
  // scenes.
  Engyn::RegisterComponent<SceneAdditiveLoader>(registry, 0, "game");
  Engyn::RegisterComponent<BackgroundLogoController>(registry, 0, "game");
}
