#include "game/shell/ui/MainMenuController.hpp"

#include <utility>

#include "framework/app-events/IAppEvents.hpp"
#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/base/Log.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/login/IUserAgreementService.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/BannerAdsManager.hpp"
#include "game/ads-notifications/CacheNotificationCollectionModel.hpp"
#include "game/ads-notifications/GameCrossPromotionManager.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/ads-notifications/IGameNotificationDataProvider.hpp"
#include "game/ads-notifications/IGameVideoAdsManager.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupInserter.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/AnimalManager.hpp"
#include "game/collection/BundlePreloadManager.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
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
using PDE = PlayableDirectorExtensions;

// The app events' was-on-background entry of one title, removed with it.
struct MainMenuController::AppEventHooks {
  std::weak_ptr<Lanternfold::AppEvents::IAppEvents> events;
  Engyn::Action<> action;
  Engyn::Action<> loaded;
  ~AppEventHooks() {
    if (auto e = events.lock()) {
      e->WasOnBackground().Remove(action);
      e->GameWasLoaded().Remove(loaded);
    }
  }
};

MainMenuController::MainMenuController() = default;
MainMenuController::~MainMenuController() = default;

Engyn::Event<>& MainMenuController::OnSideButtonReadyStatic() {
  static Engyn::Event<> event;
  return event;
}

Engyn::Ref<Engyn::Sprite> MainMenuController::BackgroundSprite() const {
  return _backgroundImage ? _backgroundImage->GetSprite() : Engyn::Ref<Engyn::Sprite>();
}

void MainMenuController::OnLoad() {
  UIViewController::OnLoad();
  // The stack holds this title: it is looked up at each use, never kept.
  (void)RootServices::TryResolve<UIStackController>();
  _player = RootServices::TryResolve<PlayerModel>();
  _dailyGoalManager = RootServices::TryResolve<DailyGoalManager>();
  _levelManager = RootServices::TryResolve<LevelManager>();
  _gameModel = RootServices::TryResolve<GameModel>();
  _vanityManager = RootServices::TryResolve<VanityManager>();
  _userAgreement = RootServices::TryResolve<Lanternfold::Login::IUserAgreementService>();
  _achievements = RootServices::TryResolve<IAchievementsModel>();
  if (_achievements) _achievements->Init();
  _localization = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>();
  _appEvents = RootServices::TryResolve<Lanternfold::AppEvents::IAppEvents>();
  _crossPromotion = RootServices::TryResolve<GameCrossPromotionManager>();
  if (_crossPromotion) _crossPromotion->Init(_crossPromotionButton, XPromoTests{});
  if (_appEvents) {
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
    _appEventHooks = std::make_unique<AppEventHooks>();
    _appEventHooks->events = _appEvents;
    _appEventHooks->action = Engyn::Action<>::Keyed(this, "MainMenuController.OnWasOnBackground", [weak] {
      if (auto self = weak.Lock()) self->OnWasOnBackground();
    });
    _appEvents->WasOnBackground().Add(0, _appEventHooks->action);
    // The start's end, for reading the board ahead of the first Play (see Update). A title made
    // after it reads the board at its first Play.
    _appEventHooks->loaded = Engyn::Action<>::Keyed(this, "MainMenuController.OnGameWasLoaded", [weak] {
      if (auto self = weak.Lock()) self->_gameLoadedFrame = Engyn::Time::frameCount();
    });
    _appEvents->GameWasLoaded().Add(0, _appEventHooks->loaded);
  }
  // Resolved so that they exist from here on.
  (void)RootServices::TryResolve<IGameStorePurchaseHandler>();
  if (auto storeLoader = RootServices::TryResolve<IGameStoreLoader>()) storeLoader->Start();
  if (auto notifications = RootServices::TryResolve<GameNotificationManager>())
    notifications->Init(_gameModel, _player, RootServices::TryResolve<IGameNotificationDataProvider>());
  (void)RootServices::TryResolve<IGameVideoAdsManager>();
  _restartManager = RootServices::TryResolve<RestartManager>();
  (void)RootServices::TryResolve<BannerAdsManager>();
  (void)RootServices::TryResolve<IGameSocialUserManager>();
  // Online, the title joins the realtime session (again after a drop); offline none is bound.
  _connection = RootServices::TryResolve<GameConnectionManager>();
  if (_connection) _connection->Connect();
  (void)RootServices::TryResolve<FriendlyMatchManager>();
  (void)RootServices::TryResolve<InGameNotificationManager>();
  (void)RootServices::TryResolve<TimedResourcesManager>();
  const bool saveBattery =
      _player && _player->Profile.Settings() && _player->Profile.Settings()->SaveBatteryEnabled;
  Engyn::App::Current().SetTargetFrameRate(saveBattery ? 30 : 60);
  if (_backgroundImage) {
    // The shipped home picture, untinted once it is there; the moss colour until then.
    Engyn::WeakRef<Engyn::Image> image(_backgroundImage);
    TextureLoadManager::LoadTexture(Fernhaven::Utils::DEFAULT_HOME_SCREEN, _backgroundImage,
                                    ShowSpinner::FALSE, 0.f, [image] {
                                      if (Engyn::Ref<Engyn::Image> shown = image.Lock())
                                        shown->SetColor(Engyn::Color(1.f, 1.f, 1.f, 1.f));
                                    });
  }
}

void MainMenuController::StartMusic() {
  if (auto audio = Engyn::SceneObject::FindFirstComponent<Engyn::AudioManager>())
    audio->PlayPlaylist(kMusicPlaylist);
}

void MainMenuController::OnWasOnBackground() {
  StartMusic();
}

void MainMenuController::OnAppeared() {
  UIViewController::OnAppeared();
  SoundPlayer::Play("sfx_splash");
  if (!_loaded) StartMusic();
  FillPopupPool();
  _popupPool.Update();
  // The linking manager links once per run, so asking on every idle frame is harmless.
  _popupPool.OnNoMorePopups -= Engyn::Action<>::Keyed(this, "MainMenuController.TryLinking", [] {});
  _popupPool.OnNoMorePopups += Engyn::Action<>::Keyed(this, "MainMenuController.TryLinking", [] {
    if (auto linking = RootServices::TryResolve<LinkingManager>()) linking->TryLinking();
  });
  ApplyLook();
  // The game-type buttons (the daily puzzle's among them) hear that the title appeared; a spawned
  // one is made first, so it is set up as the title's own.
  for (const auto& spawner : GetSceneObject().GetComponentsInChildren<CalendarButtonSpawner>(true))
    if (spawner) spawner->Spawn();
  for (const auto& button : GetSceneObject().GetComponentsInChildren<GameTypeButtonImpl>(true)) {
    if (!button) continue;
    if (auto calendar = Engyn::RefCast<CalendarButtonController>(button); calendar && _player && _gameModel)
      calendar->SetUnlockTid("daily_unlock_at_level",
                             PlayerModelExtension::GetDailyPuzzleUnlockLevel(*_player, *_gameModel));
    button->OnAppeared();
  }
  _randomNextLevel = _player ? _player->NextRandomLevel() : 0;
  UpdateLevelText();
  if (_player) {
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
    _languageChanged = _player->OnCampaignLanguageChanged.Subscribe([weak] {
      if (auto self = weak.Lock()) self->UpdateLevelText();
    });
  }
  const int64_t points = TravelPoints();
  const bool changed = points != _lastRescuePoints || _fromBoard;
  StartRescueCounter(points);
  if (_player && GameFlowHelper::IsFastPlayActive(_player.get())) {
    if (_dailyGoalRect) _dailyGoalRect->GetSceneObject().SetActive(false);
  } else {
    // Weakly: the routine lives in the title, so a strong handle would keep it past a game's end.
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
    StartCoroutine(
        WhileAliveIf([weak] { return static_cast<bool>(weak.Lock()); }, SideButtonRoutine(changed)));
    PlaceDailyGoalRect();
  }
  if (_dailyGoalButton) _dailyGoalButton->Init(*this);
  SetSortingOrders();
  if (!ConsentLook()) PlayOrJumpTimeline(changed, points);
  _fromBoard = false;
  _loaded = true;
  QueueBundleDownloads();
  TrackFirstVisit();
}

void MainMenuController::FillPopupPool() {
  _popupPool.Clear();
  _popupPool.Add(std::make_shared<TimedOfferPopupInserter>(), kTimedOfferPriority);
  _popupPool.Add(std::make_shared<ShareAutopopupController>(), kSharePriority);
  _popupPool.Add(std::make_shared<InviteRewardAutopopupController>(), kInviteRewardPriority);
  _popupPool.Add(std::make_shared<SpinningWheelPopupInserter>(), kSpinningWheelPriority);
  _popupPool.Add(std::make_shared<LinkingPopupInserter>(), kLinkingPriority);
  _popupPool.Add(std::make_shared<SubscriptionsReminderPopupInserter>(), kSubscriptionsReminderPriority);
  _popupPool.Add(std::make_shared<DailyGoalPopupInserter>(Engyn::Ref<MainMenuController>(this)),
                 kDailyGoalPriority);
  _popupPool.Add(std::make_shared<GameNotificationPopupInserter>(), kGameNotificationPriority);
  Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
  _popupPool.BlockCondition = [weak] {
    auto tutorials = RootServices::TryResolve<ITutorialManager>();
    auto self = weak.Lock();
    return (tutorials && tutorials->HasActive()) || !self || !self->_buttonsReady;
  };
}

bool MainMenuController::ConsentLook() const {
  return _player && _player->Profile.GDPRVersion() < _currentGdprVersion;
}

void MainMenuController::ApplyLook() {
  _currentGdprVersion = 0;
  if (_gameModel && _gameModel->Config()) {
    auto node = _gameModel->Config()->GetGlobal(kGdprVersionKey);
    if (node && node->IsValue()) _currentGdprVersion = node->AsValue()->ToInt();
  }
  const bool consent = ConsentLook();
  if (_normalState) _normalState->SetActive(!consent);
  if (_normalLogo) _normalLogo->SetActive(!consent);
  if (_gdprState) _gdprState->SetActive(consent);
  if (_gdprLogo) _gdprLogo->SetActive(consent);
  if (_logoCanvasGroup) _logoCanvasGroup->SetAlpha(consent ? 1.f : 0.f);
  if (_middleButtonGroup && _middleButtonGroup->Alpha() == 0.f) _middleButtonGroup->SetAlpha(1.f);
}

int64_t MainMenuController::TravelPoints() const {
  return _player ? _player->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS) : 0;
}

void MainMenuController::StartRescueCounter(int64_t points) {
  if (!_rescuePointText) return;
  _rescuePointText->SetText("0");
  if (_normalTimeline)
    PDE::SetInkwellCounter(*_normalTimeline, kRescuePointTrack, 0,
                           static_cast<double>(static_cast<int32_t>(points)), PDE::SELF_VALUE, {});
}

void MainMenuController::PlayOrJumpTimeline(bool changed, int64_t points) {
  if (!_normalTimeline) return;
  if (changed) {
    PDE::Play(*_normalTimeline, 0.0, true);
  } else {
    PDE::JumpTo(*_normalTimeline, kMarkerTrack);
    if (_rescuePointText) _rescuePointText->SetText(std::to_string(points));
  }
}

void MainMenuController::SetSortingOrders() {
  const int s = _screenCanvas ? _screenCanvas->SortingOrder() : 0;
  if (_rescuePointCanvas) _rescuePointCanvas->SetSortingOrder(s + 2);
  if (_rescuePointImpactRenderer) _rescuePointImpactRenderer->SetSortingOrder(s + 1);
  if (_buttonsCanvas) _buttonsCanvas->SetSortingOrder(s + 3);
  if (_dailyGoalCanvas) _dailyGoalCanvas->SetSortingOrder(s + 4);
}

Engyn::Routine MainMenuController::SideButtonRoutine(bool animate) {
  co_yield Engyn::WaitForSeconds{kSideButtonsDelay};
  LayOutSideButtons(animate);
  co_yield Engyn::EndOfFrame{};
  ShowSideButtons(animate);
  _buttonsReady = true;
  OnSideButtonReadyStatic().Raise();
  TrackNotifications(Lanternfold::Utils::TimeUtils::GetTimestamp(DateUtils::NowLocal()), LaunchDeepLink());
}

void MainMenuController::LayOutSideButtons(bool animate) {
  if (_buttonContainerPrefab && _buttonContainerControllers.empty()) {
    if (!_gameModel || !_gameModel->ButtonHudCollection()) return;
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
    for (const auto& [id, model] : _gameModel->ButtonHudCollection()->ButtonHudModels()) {
      Engyn::Ref<ButtonContainerController> column =
          Engyn::Instantiate(_buttonContainerPrefab, &GetSceneObject().GetTransform(), false);
      if (!column) continue;
      // The template waits inactive in the title.
      column->GetSceneObject().SetActive(true);
      column->Init(model, Engyn::Ref<MainMenuController>(this), [weak] {
        auto self = weak.Lock();
        return self && self->_buttonsReady;
      });
      _buttonContainerControllers.push_back(column);
    }
  } else {
    for (const auto& column : _buttonContainerControllers)
      if (column) column->RefreshUI();
  }
  (void)animate;
}

void MainMenuController::ShowSideButtons(bool animate) {
  for (const auto& column : _buttonContainerControllers) {
    if (!column || !column->GetSceneObject().ActiveInHierarchy()) continue;
    column->ShowAllElements();
  }
  for (const auto& column : _buttonContainerControllers) {
    if (!column) continue;
    if (animate)
      column->TweenToTargetPosition();
    else
      column->SetToTargetPosition();
  }
}

void MainMenuController::PlaceDailyGoalRect() {
  if (!_dailyGoalRect) return;
  // "button_hud" may hold no BottomLeft column: the rectangle then keeps its template place.
  const ButtonHudModel* column = nullptr;
  if (_gameModel && _gameModel->ButtonHudCollection())
    for (const auto& [id, model] : _gameModel->ButtonHudCollection()->ButtonHudModels())
      if (model.Position == ButtonHUDPosition::BottomLeft) {
        column = &model;
        break;
      }
  _dailyGoalRect->GetSceneObject().SetActive(true);
  if (!column) return;
  _dailyGoalRect->GetTransform().SetParent(&GetSceneObject().GetTransform(), false);
  _dailyGoalRect->SetSizeDelta(Engyn::Vector2(100.f, 100.f));
  _dailyGoalRect->GetTransform().SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
  _dailyGoalRect->SetAnchoredPosition(Engyn::Vector2(0.f, column->Position_Y));
}

void MainMenuController::ExpandSideButtonForTutorial(const std::string& buttonId) {
  if (_buttonContainerControllers.empty()) {
    Lanternfold::Base::Log::e(std::string(kExpandNoColumns) + buttonId);
    return;
  }
  for (const auto& column : _buttonContainerControllers)
    if (column && column->ContainThisButton(buttonId) && column->IsExandable() && !column->IsExpanded()) {
      column->ExpandButtonList();
      return;
    }
}

Engyn::Ref<ButtonContainerController> MainMenuController::GetButtonContainerControllerByButtonId(
    const std::string& buttonId) {
  if (_buttonContainerControllers.empty()) {
    Lanternfold::Base::Log::e(std::string(kExpandNoColumns) + buttonId);
    return {};
  }
  for (const auto& column : _buttonContainerControllers)
    if (column && column->ContainThisButton(buttonId)) return column;
  return {};
}

void MainMenuController::Update() {
  _popupPool.Update();
  // The board is read ahead of the first Play, on the title's first frame after the one the game
  // was loaded in, so neither the start nor the tap pays for it. A board that does not read is
  // said once here, and again by the Play that needs it.
  if (!_boardPreloadTried && _loaded && _gameLoadedFrame >= 0 &&
      Engyn::Time::frameCount() > _gameLoadedFrame) {
    _boardPreloadTried = true;
    try {
      _boardScenePrefab.Preload();
    } catch (...) {
      Engyn::Debug::LogException(std::current_exception());
    }
  }
  const int minute = DateUtils::NowLocal().Minute();
  if (minute == _lastDailyGoalCheckMinute) return;
  _lastDailyGoalCheckMinute = minute;
  if (_player && _player->DailyGoal.DailyGoalProgress())
    _player->DailyGoal.DailyGoalProgress()->CheckNewDailyGoal();
}

std::string MainMenuController::LaunchDeepLink() const {
  std::string deepLink;
  if (!_appEvents) return deepLink;
  std::optional<Lanternfold::AppEvents::AppSource> source = _appEvents->Source();
  if (!source || source->Empty()) return deepLink;
  // In the query's order, so the last such parameter wins.
  for (const auto& [key, value] : Lanternfold::AppEvents::AppSource::ReadQuery(
           source->Query(), Lanternfold::AppEvents::AppSource::MaxParameters))
    if (key == "APP_EXTRA:Deeplink" || key == "Deeplink") deepLink = value;
  return deepLink;
}

void MainMenuController::TrackNotifications(int64_t now, const std::optional<std::string>& deepLinkSource) {
  std::string deepLink = deepLinkSource.value_or(std::string());
  Engyn::Prefs& prefs = Engyn::Prefs::Current();
  if (!prefs.HasKey(kNextNotifKey)) return;
  const std::string text = prefs.GetString(kNextNotifKey);
  if (text.empty()) return;
  auto cache = CacheNotificationCollectionModel::Parse(text);
  if (!cache) return;
  auto tracking = RootServices::TryResolve<TrackingManager>();
  auto& items = cache->Items;
  for (size_t i = items.size(); i-- > 0;) {
    const auto& item = items[i];
    // Another subsystem writes the cache: an item without a usable time is kept as it is.
    if (!item.HasTime || item.Model.TimeMilli >= now) continue;
    if (tracking) tracking->TrackNotification(item.Model);
    if (!deepLink.empty() && !item.Model.DeepLink.empty() &&
        deepLink.find(item.Model.DeepLink) != std::string::npos) {
      if (tracking) tracking->TrackOpenFromNotification(item.Model);
      deepLink.clear();
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
  prefs.SetString(kNextNotifKey, cache->ToJson());
}

bool MainMenuController::PastCampaignEnd() const {
  if (!_player) return false;
  const int32_t highest = _player->HighestLevelNotCompleted();
  auto levels = _levelManager ? _levelManager : RootServices::TryResolve<LevelManager>();
  const int32_t count = levels && levels->Levels() ? levels->Levels()->GetNumOfLevels() : 0;
  return highest > 1 && count < highest;
}

int32_t MainMenuController::LevelToPlay() const {
  if (!_player) return 1;
  // Past the campaign's end the infinite content's next level is played (a level id, not its index).
  if (PastCampaignEnd()) return _player->NextRandomLevel();
  return _player->HighestLevelNotCompleted();
}

void MainMenuController::UpdateLevelText() {
  if (!_levelText) return;
  const int32_t highest = _player ? _player->HighestLevelNotCompleted() : 1;
  auto levels = _levelManager ? _levelManager : RootServices::TryResolve<LevelManager>();
  const int32_t count = levels && levels->Levels() ? levels->Levels()->GetNumOfLevels() : 0;
  const int32_t shown = count < highest ? (_player ? _player->NextRandomLevel() : highest) : highest;
  auto localization =
      _localization ? _localization : RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>();
  if (localization && localization->GetLocalization() &&
      localization->GetLocalization()->ContainsKey(kLevelButtonKey)) {
    auto key = std::make_shared<Lanternfold::Locale::LocalizeTextKey>(kLevelButtonKey);
    key->AddParam(Lanternfold::Locale::LocalizeTextKey(std::to_string(shown), false));
    _levelText->SetLocalizedTextKey(key);
    return;
  }
  // Without the key in the table: the default text.
  std::string text = kLevelButtonDefault;
  text.replace(text.find("{0}"), 3, std::to_string(shown));
  _levelText->SetLocalizedTextKey(nullptr);
  if (_levelText->Label()) _levelText->Label()->SetText(text);
}

void MainMenuController::Play() {
  SoundPlayer::Play("btn_main");
  auto regions = RootServices::TryResolve<RegionManager>();
  const bool inProgress = _player && _player->Collection.HasAnimalInProgress();
  if (inProgress || !regions || regions->GetAvailableAnimal().empty()) {
    PlayLevel(LevelToPlay());
    return;
  }
  const auto& saving = _player ? _player->Collection.SavingAnimal() : nullptr;
  const std::string lastRegion = saving ? saving->RegionId : std::string();
  if (regions->GetSelectableRegions(2, lastRegion).empty()) return;
  auto stack = RootServices::TryResolve<UIStackController>();
  if (!stack || !_chooseRegionPopupPrefab) return;
  Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(this);
  UIStackControllerExtension::InstantiateAndPushView<ChooseRegionPopupController>(
      *stack, _chooseRegionPopupPrefab, [weak, lastRegion](ChooseRegionPopupController& popup) {
        popup.Init(
            [weak] {
              if (auto self = weak.Lock()) self->Play();
            },
            lastRegion, nullptr, true);
      });
  HideAllButBackground();
  if (_backgroundLogoController) _backgroundLogoController->ChangeRegionBackground(lastRegion, true);
}

void MainMenuController::HideAllButBackground() {
  if (_dailyGoalRect) _dailyGoalRect->GetSceneObject().SetActive(false);
  if (_middleButtonGroup) Engyn::tween::Fade(*_middleButtonGroup, 0.f, kHideDuration);
  for (const auto& column : _buttonContainerControllers)
    if (column && column->GetSceneObject().ActiveInHierarchy()) column->HideAllElement(kHideDuration);
  if (_backgroundLogoController) _backgroundLogoController->HideLogo();
}

void MainMenuController::PlayLevel(int32_t level) {
  auto stack = RootServices::TryResolve<UIStackController>();
  if (!stack) return;
  const Engyn::Ref<BoardSceneController>& prefab = _boardScenePrefab.Get();
  if (!prefab) return;
  _fromBoard = true;
  std::shared_ptr<PlayerStatistics> statistics = _player ? _player->GetPlayerStatistics() : nullptr;
  const bool infinite = PastCampaignEnd();
  UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *stack, prefab, [level, statistics, infinite](BoardSceneController& board) {
        board.Init(level, {}, StandardMapViewEventHandleFactory::CreateEventHandler(infinite), infinite);
        if (statistics)
          board.PowerUpActions.OnPowerUpUsed().Add(Engyn::Action<QPResourcesUtils::ResourceType>::Keyed(
              statistics.get(), "power_up_counter",
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
      });
}

void MainMenuController::AcceptGdprAndPlay() {
  if (_player) {
    const int32_t old = _player->Profile.GDPRVersion();
    _player->Profile.SetGDPRVersion(_currentGdprVersion);
    if (_userAgreement)
      _userAgreement->AcceptUserAgreement(kDefaultUserAge, [](bool ok) {
        if (!ok) Lanternfold::Base::Log::e(kAcceptFailed);
      });
    if (old == 0)
      if (auto tracking = RootServices::TryResolve<TrackingManager>())
        tracking->TrackFunnelStep(FunnelStep::GDPR);
  }
  Play();
}

void MainMenuController::TrackFirstVisit() {
  if (!_player || _player->Profile.GDPRVersion() != 0) return;
  if (auto tracking = RootServices::TryResolve<TrackingManager>())
    tracking->TrackFunnelStep(FunnelStep::TITLE_SCREEN);
}

void MainMenuController::PlayUsingSagaMap() {
  SoundPlayer::Play("btn_main");
  auto stack = RootServices::TryResolve<UIStackController>();
  Engyn::Ref<MapViewController> prefab = MapViewController::LoadPrefab();
  if (!stack || !prefab) return;
  Engyn::Ref<MapViewController> map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, prefab, [background = BackgroundSprite()](MapViewController& view) {
        view.SetupView(false, background, false);
      });
  if (map && _player && GameFlowHelper::IsFastPlayActive(_player.get()))
    map->PushLevel(_player->HighestLevelNotCompleted(), false);
}

void MainMenuController::OnRescuePointClick() {
  auto stack = RootServices::TryResolve<UIStackController>();
  if (Engyn::Ref<ScoreTutorialPopupController> prefab = ScoreTutorialPopupController::LoadPrefab();
      stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView<ScoreTutorialPopupController>(*stack, prefab);
  SoundPlayer::Play("btn_main");
}

void MainMenuController::OnClickMoreGameBtn() {
  if (_crossPromotion) _crossPromotion->OpenPopup();
}

void MainMenuController::OnIntroFinished() {
  if (!_player || !_player->DailyGoal.ShouldShowDailyGoalToastMsg) return;
  if (!_dailyGoalManager || !_dailyGoalManager->IsUnlocked()) return;
  _player->DailyGoal.ShouldShowDailyGoalToastMsg = false;
  if (_dailyGoalButton) _dailyGoalButton->ShowToastMessage();
}

Engyn::Ref<Lanternfold::GUIControl::UIViewController> MainMenuController::TryShowDailyGoalPopup() {
  if (!_dailyGoalButton) return {};
  Engyn::Ref<UIViewController> popup = _dailyGoalButton->ShowDailyGoalPopup(true);
  if (popup && _player && _player->DailyGoal.DailyGoalProgress())
    _player->DailyGoal.DailyGoalProgress()->OnViewedDailyGoal();
  return popup;
}

void MainMenuController::OnChangeRegionBackground(const std::string& regionId) {
  if (_backgroundLogoController) _backgroundLogoController->ChangeRegionBackground(regionId, false);
}

void MainMenuController::QueueBundleDownloads() {
  if (!_player) return;
  auto preload = RootServices::TryResolve<BundlePreloadManager>();
  if (!preload) return;
  const auto& saving = _player->Collection.SavingAnimal();
  auto animals = RootServices::TryResolve<AnimalManager>();
  if (saving && saving->AnimalId.find_first_not_of(" \t\r\n") != std::string::npos && animals) {
    if (auto animal = animals->GetAnimalData(saving->AnimalId)) {
      preload->AddBundleToQueue(animal->PictureBundle, "_png");
      preload->AddBundleToQueue(animal->PictureBundle + "_thumbnail", "_png");
    }
  }
  auto regions = RootServices::TryResolve<RegionManager>();
  auto bundles = RootServices::TryResolve<Lanternfold::AssetBundlesClient::AssetBundleManager>();
  if (!regions || !bundles) return;
  for (const auto& region : regions->GetNextUnlockRegion(_player->GetLanguagesProgressionData().MaxLevel()))
    if (region && !bundles->IsAssetBundleDownloaded(region->BackgroundBundle + "_png"))
      preload->AddBundleToQueue(region->BackgroundBundle, "_png");
}

void MainMenuController::OnDisappeared() {
  UIViewController::OnDisappeared();
  for (const auto& column : _buttonContainerControllers) {
    if (!column) continue;
    column->CollapseButtonList();
    column->ResetPosition();
    column->OnDisappeared();
  }
  _lastRescuePoints = TravelPoints();
  _buttonsReady = false;
  _languageChanged.Reset();
}

void MainMenuController::OnDestroyed() {
  _languageChanged.Reset();
  _appEventHooks.reset();
  UIViewController::OnDestroyed();
}
