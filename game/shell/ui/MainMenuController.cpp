/*
 * Runs the home screen from loading to destruction, with the look, rescue scene, side buttons,
 * launch and start popups left to part objects built on the title. OnLoad fills the services and
 * hooks the app events; OnAppeared sets up the buttons, level text and timeline on each visit,
 * then raises the flag that lets Update read the board ahead. The language subscription lasts from
 * appearing to disappearing, the event hooks from loading to destruction. Services are optional,
 * so methods test them and skip the work that needs a missing one.
 */
#include "game/shell/ui/MainMenuController.hpp"

#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/StackNode.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/login/IUserAgreementService.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/CacheNotificationCollectionModel.hpp"
#include "game/ads-notifications/GameCrossPromotionManager.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/ui/BannerAdsManager.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupInserter.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/BundlePreloadManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/collection/ui/CollectionButtonController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerModelExtension.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/RootServices.hpp"
#include "game/model/TimedResourcesManager.hpp"
#include "game/modes/daily/ui/CalendarButtonController.hpp"
#include "game/modes/daily/ui/CalendarButtonSpawner.hpp"
#include "game/multiplayer/FriendlyMatchManager.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/IAchievementsModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/progression/ui/DailyGoalButtonController.hpp"
#include "game/progression/ui/DailyGoalPopupInserter.hpp"
#include "game/shell/GameFlowHelper.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/GameTypeButtonImpl.hpp"
#include "game/shell/ui/InGameNotificationManager.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/RestartManager.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TimedOfferPopupInserter.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/IGameSocialUserManager.hpp"
#include "game/social/LinkingManager.hpp"
#include "game/social/ui/InviteRewardAutopopupController.hpp"
#include "game/social/ui/LinkingPopupInserter.hpp"
#include "game/social/ui/ShareAutopopupController.hpp"
#include "game/store/IGameStoreLoader.hpp"
#include "game/store/IGameStorePurchaseHandler.hpp"
#include "game/store/ui/SpinningWheelPopupInserter.hpp"
#include "game/store/ui/SubscriptionsReminderPopupInserter.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "game/tutorials/ui/ScoreTutorialPopupController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/audio/AudioManager.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using Lanternfold::GUIControl::UIStackController;

// The parts are handed a title still under construction, so their constructors must not read title
// members that are declared after them.
MainMenuController::MainMenuController()
    : Look(*this), Rescue(*this), SideButtons(*this), Launch(*this), StartPopups(*this) {}
MainMenuController::~MainMenuController() = default;

// Searches the whole stack, not just its top, so a title covered by other screens counts too.
// Empty nodes and other controllers are passed over; a null stack gives false.
bool MainMenuController::SideButtonsReadyOn(const UIStackController* stack) {
  if (!stack) return false;
  for (const auto& node : stack->Stack()) {
    auto* title =
        node && node->Controller ? dynamic_cast<MainMenuController*>(node->Controller.Get()) : nullptr;
    if (title && title->SideButtons.ButtonsReady()) return true;
  }
  return false;
}

std::shared_ptr<UIStackController> MainMenuController::Stack() {
  // The stack holds this title: it is looked up at each use, never kept.
  return RootServices::TryResolve<UIStackController>();
}

void MainMenuController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MainMenuController>& d) {
  using namespace Lanternfold::Dependency;
  // In the order the title has always asked for them: some are made by the asking.
  auto given = [&d](auto TitleServices::*member) {
    using V = std::remove_reference_t<decltype(std::declval<TitleServices&>().*member)>;
    // The member pointer is captured by value, since the accessors outlive this call. One lambda
    // thus serves services of different types, with V taken from the member itself.
    d.Property([member](MainMenuController& c) { return c._services.*member; },
               [member](MainMenuController& c, V v) { c._services.*member = std::move(v); },
               OptionalDependency());
  };
  given(&TitleServices::Player);
  given(&TitleServices::DailyGoals);
  given(&TitleServices::Levels);
  given(&TitleServices::Game);
  given(&TitleServices::Vanity);
  given(&TitleServices::UserAgreement);
  given(&TitleServices::Achievements);
  given(&TitleServices::Localization);
  given(&TitleServices::AppEvents);
  given(&TitleServices::CrossPromotion);
  given(&TitleServices::StorePurchases);
  given(&TitleServices::StoreLoader);
  given(&TitleServices::Notifications);
  given(&TitleServices::NotificationData);
  given(&TitleServices::VideoAds);
  given(&TitleServices::Restart);
  given(&TitleServices::Banners);
  given(&TitleServices::SocialUsers);
  given(&TitleServices::Connection);
  given(&TitleServices::FriendlyMatches);
  given(&TitleServices::InGameNotifications);
  given(&TitleServices::TimedResources);
  given(&TitleServices::Tutorials);
  given(&TitleServices::Linking);
  given(&TitleServices::Regions);
  given(&TitleServices::Animals);
  given(&TitleServices::BundlePreload);
  given(&TitleServices::Bundles);
  given(&TitleServices::Tracking);
}

// A title without a background image gives an empty handle, so callers must test the result.
Engyn::Ref<Engyn::Sprite> MainMenuController::BackgroundSprite() const {
  return LookArea.BackgroundImage ? LookArea.BackgroundImage->GetSprite() : Engyn::Ref<Engyn::Sprite>();
}

void MainMenuController::OnLoad() {
  UIViewController::OnLoad();
  (void)Stack();
  // The services are filled here: code that reads them must come after this line, and a null one
  // afterwards means the service was not to be had.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_services.Achievements) _services.Achievements->Init();
  if (_services.CrossPromotion)
    _services.CrossPromotion->Init(ButtonArea.CrossPromotionButton, XPromoTests{});
  if (_services.AppEvents) {
    using Lanternfold::AppEvents::IAppEvents;
    // The handler holds the bare title pointer, so the hook must not outlive the title;
    // OnDestroyed resets it.
    _backgroundHook = Lanternfold::AppEvents::AppEventsHook(_services.AppEvents, &IAppEvents::WasOnBackground,
                                                            0, [this] { StartMusic(); });
    // The start's end, for reading the board ahead of the first Play (see Update). A title made
    // after it reads the board at its first Play.
    _loadedHook = Lanternfold::AppEvents::AppEventsHook(_services.AppEvents, &IAppEvents::GameWasLoaded, 0,
                                                        [this] { Launch.OnGameWasLoaded(); });
  }
  if (_services.StoreLoader) _services.StoreLoader->Start();
  if (_services.Notifications)
    _services.Notifications->Init(_services.Game, _services.Player, _services.NotificationData);
  // Online, the title joins the realtime session (again after a drop); offline none is bound.
  if (_services.Connection) _services.Connection->Connect();
  const auto& player = _services.Player;
  const bool saveBattery =
      player && player->Profile.Settings() && player->Profile.Settings()->SaveBatteryEnabled;
  // Without a player or settings the saving mode counts as off, which gives 60 frames.
  Engyn::App::Current().SetTargetFrameRate(saveBattery ? 30 : 60);
  if (LookArea.BackgroundImage) {
    // The shipped home picture, untinted once it is there; the moss colour until then.
    Engyn::WeakRef<Engyn::Image> image(LookArea.BackgroundImage);
    // The load can end after the image is gone, so the callback holds it weakly and does nothing
    // when it can no longer be locked.
    TextureLoadManager::LoadTexture(Fernhaven::Utils::DEFAULT_HOME_SCREEN, LookArea.BackgroundImage,
                                    ShowSpinner::FALSE, 0.f, [image] {
                                      if (Engyn::Ref<Engyn::Image> shown = image.Lock())
                                        shown->SetColor(Engyn::Color(1.f, 1.f, 1.f, 1.f));
                                    });
  }
}

void MainMenuController::StartMusic() {
  // Looked up at each call, so no handle is kept; with no audio manager in the scene the call does
  // nothing.
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>())
    audio->PlayPlaylist(kMusicPlaylist);
}

void MainMenuController::OnAppeared() {
  UIViewController::OnAppeared();
  SoundPlayer::Play("sfx_splash");
  // The flag is raised near the end of the first appearance, so coming back from another screen
  // does not start the playlist over.
  if (!_loaded) StartMusic();
  StartPopups.OnAppeared();
  Look.Apply();
  const auto& player = _services.Player;
  // The game-type buttons (the daily puzzle's among them) hear that the title appeared; a spawned
  // one is made first, so it is set up as the title's own.
  for (const auto& spawner : GetSceneObject().GetComponentsInChildren<CalendarButtonSpawner>(true))
    if (spawner) spawner->Spawn();
  for (const auto& button : GetSceneObject().GetComponentsInChildren<GameTypeButtonImpl>(true)) {
    if (!button) continue;
    // The unlock level is worked out from both the player and the game model. With either missing,
    // the text is left as it is, yet the button still hears that the title appeared.
    if (auto calendar = Engyn::RefCast<CalendarButtonController>(button);
        calendar && player && _services.Game)
      calendar->SetUnlockTid("daily_unlock_at_level",
                             PlayerModelExtension::GetDailyPuzzleUnlockLevel(*player, *_services.Game));
    if (auto collection = Engyn::RefCast<CollectionButtonController>(button);
        collection && player && _services.Game)
      collection->SetUnlockTid("collection_unlock_at_level",
                               PlayerModelExtension::GetCollectionUnlockLevel(*player, *_services.Game));
    button->OnAppeared();
  }
  // Called directly as well as from the subscription below, because the language or level may have
  // changed while the title was hidden and not listening.
  UpdateLevelText();
  if (player) {
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
    // Held weakly, so that the player's event does not keep the title alive. Each appearance
    // subscribes anew, as OnDisappeared drops the subscription.
    _languageChanged = player->OnCampaignLanguageChanged.Subscribe([weak] {
      if (auto self = weak.Lock()) self->UpdateLevelText();
    });
  }
  const int64_t points = Rescue.TravelPoints();
  // Must come before ClearFromBoard, which would lose the second half of the test. With 40 points
  // now and 40 remembered, the result is false after a plain visit to another screen but true
  // after a board.
  const bool changed = points != Rescue.LastRescuePoints() || Launch.FromBoard();
  Rescue.Start(points);
  // In fast play the daily goal is hidden and the side button routine is not started at all;
  // otherwise the routine is told whether the points changed.
  if (player && GameFlowHelper::IsFastPlayActive(player.get())) {
    if (ButtonArea.DailyGoalRect) ButtonArea.DailyGoalRect->GetSceneObject().SetActive(false);
  } else {
    // Weakly: the routine lives in the title, so a strong handle would keep it past a game's end.
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
    StartCoroutine(WhileAliveIf([weak] { return static_cast<bool>(weak.Lock()); },
                                SideButtons.SideButtonRoutine(changed)));
    SideButtons.PlaceDailyGoalRect();
  }
  if (ButtonArea.DailyGoalButton) ButtonArea.DailyGoalButton->Init(*this);
  // Redone at each appearance, since the screen canvas may have been given another order in the
  // meantime.
  SetSortingOrders();
  // The consent look comes first: while it holds, the rescue timeline neither plays nor jumps.
  if (!ConsentLook()) Rescue.PlayOrJumpTimeline(changed, points);
  Launch.ClearFromBoard();
  // From now on Update may read the board ahead, which keeps that work out of the title's first
  // appearance.
  _loaded = true;
  QueueBundleDownloads();
  TrackFirstVisit();
}

// Layers the title's parts just above its own canvas. With the screen canvas at 10, the impact
// gets 11, the rescue points 12, the buttons 13 and the daily goal 14. A missing screen canvas
// counts as 0, and the steps between the parts stay the same.
void MainMenuController::SetSortingOrders() {
  const int s = Canvases.ScreenCanvas ? Canvases.ScreenCanvas->SortingOrder() : 0;
  if (Canvases.RescuePointCanvas) Canvases.RescuePointCanvas->SetSortingOrder(s + 2);
  if (RescueArea.RescuePointImpactRenderer) RescueArea.RescuePointImpactRenderer->SetSortingOrder(s + 1);
  if (Canvases.ButtonsCanvas) Canvases.ButtonsCanvas->SetSortingOrder(s + 3);
  if (Canvases.DailyGoalCanvas) Canvases.DailyGoalCanvas->SetSortingOrder(s + 4);
}

void MainMenuController::Update() {
  // The popup pool is updated on each frame, so it must stay above the early return for an
  // unchanged minute.
  StartPopups.GetPopupPool().Update();
  if (_loaded) Launch.PreloadBoard();
  // The goal check runs when the minute of the local clock changes, for instance from 59 to 0, and
  // not on each frame.
  const int minute = DateUtils::NowLocal().Minute();
  if (minute == _lastDailyGoalCheckMinute) return;
  // Stored before the player is tested, so a missing player or goal progress is tried again at the
  // next minute, not on the next frame.
  _lastDailyGoalCheckMinute = minute;
  const auto& player = _services.Player;
  const auto progress = player ? PlayerDailyGoalSection::Of(*player).DailyGoalProgress() : nullptr;
  if (progress) progress->CheckNewDailyGoal();
}

void MainMenuController::UpdateLevelText() {
  const auto& levelText = LookArea.LevelText;
  if (!levelText) return;
  const auto& player = _services.Player;
  const int32_t highest = player ? player->HighestLevelNotCompleted() : 1;
  const auto& levels = _services.Levels;
  const int32_t count = levels && levels->Levels() ? levels->Levels()->GetNumOfLevels() : 0;
  // Past the last level a random one is shown. With 500 levels, a highest level of 500 shows 500,
  // while 501 shows the player's next random level. Without a level list the count is 0, so a
  // highest level of 1 already takes the random one; without a player the number is 1.
  const int32_t shown = count < highest ? (player ? player->NextRandomLevel() : highest) : highest;
  const auto& localization = _services.Localization;
  if (localization && localization->GetLocalization() &&
      localization->GetLocalization()->ContainsKey(kLevelButtonKey)) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kLevelButtonKey);
    key->AddParam(Lanternfold::Locale::LocalizeTextKey(std::to_string(shown), false));
    levelText->SetLocalizedTextKey(key);
    return;
  }
  // Without the key in the table: the default text.
  std::string text = kLevelButtonDefault;
  // The default text must keep its "{0}": were it missing, find would return npos and replace
  // would throw std::out_of_range.
  text.replace(text.find("{0}"), 3, std::to_string(shown));
  // Drops a key that an earlier call may have set, before the plain text goes straight to the
  // label.
  levelText->SetLocalizedTextKey(nullptr);
  if (levelText->Label()) levelText->Label()->SetText(text);
}

void MainMenuController::AcceptGdprAndPlay() {
  Look.AcceptAgreement();
  Play();
}

// Reports the title step only for a player whose agreement version is still 0. It runs at each
// appearance, so the step is passed on again until that version changes.
void MainMenuController::TrackFirstVisit() {
  if (!_services.Player || _services.Player->Profile.GDPRVersion() != 0) return;
  if (_services.Tracking) _services.Tracking->TrackFunnelStep(FunnelStep::TITLE_SCREEN);
}

void MainMenuController::OnClickMoreGameBtn() {
  if (_services.CrossPromotion) _services.CrossPromotion->OpenPopup();
}

void MainMenuController::OnIntroFinished() {
  const auto& player = _services.Player;
  if (!player) return;
  PlayerDailyGoalSection& daily = PlayerDailyGoalSection::Of(*player);
  if (!daily.ShouldShowDailyGoalToastMsg) return;
  // While the daily goals are locked the flag stays set, so the toast waits for a later intro to
  // finish. Once they are unlocked the flag is cleared, and the toast does not come back until
  // something sets it again.
  if (!_services.DailyGoals || !_services.DailyGoals->IsUnlocked()) return;
  daily.ShouldShowDailyGoalToastMsg = false;
  if (ButtonArea.DailyGoalButton) ButtonArea.DailyGoalButton->ShowToastMessage();
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> MainMenuController::TryShowDailyGoalPopup() {
  if (!ButtonArea.DailyGoalButton) return {};
  Engyn::Ref<UIViewController> popup = ButtonArea.DailyGoalButton->ShowDailyGoalPopup(true);
  const auto& player = _services.Player;
  // The progress is looked up only when a popup really came, so a goal is not marked as viewed
  // when nothing was shown. Callers get an empty handle in that case.
  const auto progress = popup && player ? PlayerDailyGoalSection::Of(*player).DailyGoalProgress() : nullptr;
  if (progress) progress->OnViewedDailyGoal();
  return popup;
}

void MainMenuController::OnChangeRegionBackground(const std::string& regionId) {
  if (LookArea.BackgroundLogo) LookArea.BackgroundLogo->ChangeRegionBackground(regionId, false);
}

// Queues pictures the player is likely to need soon: first those of the animal being saved, then
// the backgrounds of the next regions to unlock. Missing animal data skips only the first part,
// while a missing player or preload manager stops both.
void MainMenuController::QueueBundleDownloads() {
  const auto& player = _services.Player;
  const auto& preload = _services.BundlePreload;
  if (!player || !preload) return;
  const auto& saving = PlayerCollectionSection::Of(*player).SavingAnimal();
  const auto& animals = _services.Animals;
  // An id made of blanks alone counts as no animal.
  if (saving && saving->AnimalId.find_first_not_of(" \t\r\n") != std::string::npos && animals) {
    // An animal without a picture name has nothing to bring.
    if (auto animal = animals->GetAnimalData(saving->AnimalId); animal && !animal->PictureBundle.empty()) {
      // The suffix is passed apart from the name: a picture bundle "fox" queues "fox" and
      // "fox_thumbnail", each with "_png".
      preload->AddBundleToQueue(animal->PictureBundle, "_png");
      preload->AddBundleToQueue(animal->PictureBundle + "_thumbnail", "_png");
    }
  }
  const auto& regions = _services.Regions;
  const auto& bundles = _services.Bundles;
  if (!regions || !bundles) return;
  // The download test wants the full name while the queue takes name and suffix apart: for
  // "meadow" it asks about "meadow_png", then queues "meadow" with "_png". Backgrounds already
  // downloaded are left out.
  for (const auto& region : regions->GetNextUnlockRegion(player->GetLanguagesProgressionData().MaxLevel()))
    if (region && !region->BackgroundBundle.empty() &&
        !bundles->IsAssetBundleDownloaded(region->BackgroundBundle + "_png"))
      preload->AddBundleToQueue(region->BackgroundBundle, "_png");
}

void MainMenuController::OnDisappeared() {
  UIViewController::OnDisappeared();
  SideButtons.OnDisappeared();
  Rescue.Remember();
  // A hidden title need not follow language changes, as OnAppeared writes the level text afresh
  // and subscribes again.
  _languageChanged.Reset();
}

void MainMenuController::OnDestroyed() {
  // Repeated here for a title destroyed without having disappeared first. The two hooks go before
  // the base class tears the screen down, because their handlers use the title through a bare
  // pointer.
  _languageChanged.Reset();
  _backgroundHook.Reset();
  _loadedHook.Reset();
  UIViewController::OnDestroyed();
}
