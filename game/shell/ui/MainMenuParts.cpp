/*
 * Carries out the work behind the title: choosing between the normal and consent looks, filling
 * the side columns, starting levels and queuing the start-up popups. The parts hold no services of
 * their own; they reach them, the template's pieces and each other through the shared `_screen`.
 * SideButtonRoutine sets the pace of an appearance, since its ready flag opens the popup pool's
 * block condition and its event tells outside listeners. A tap on Play either pushes the board or
 * opens the region popup, whose callback enters Play again. Services and scene pieces are checked
 * before use, so an absent one mostly shortens a step.
 */
#include "game/shell/ui/MainMenuParts.hpp"

#include "framework/app-events/IAppEvents.hpp"
#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/login/IUserAgreementService.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/CacheNotificationCollectionModel.hpp"
#include "game/ads-notifications/ui/GameNotificationPopupInserter.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/collection/ui/ChooseRegionPopupController.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/map/ui/StandardMapViewEventHandleFactory.hpp"
#include "game/model/ButtonHudCollectionModel.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/RootServices.hpp"
#include "game/progression/ui/DailyGoalPopupInserter.hpp"
#include "game/shell/GameFlowHelper.hpp"
#include "game/shell/ui/BackgroundLogoController.hpp"
#include "game/shell/ui/ButtonContainerController.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/PlayableDirectorExtensions.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TimedOfferPopupInserter.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/LinkingManager.hpp"
#include "game/social/ui/InviteRewardAutopopupController.hpp"
#include "game/social/ui/LinkingPopupInserter.hpp"
#include "game/social/ui/ShareAutopopupController.hpp"
#include "game/store/ui/SpinningWheelPopupInserter.hpp"
#include "game/store/ui/SubscriptionsReminderPopupInserter.hpp"
#include "game/tutorials/ITutorialManager.hpp"
#include "game/tutorials/ui/ScoreTutorialPopupController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/app/Prefs.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/Yield.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

using PDE = PlayableDirectorExtensions;

// The look.

bool TitleLook::ConsentLook() const {
  // Relies on the version Apply read from the configuration, so Apply has to run first. The
  // comparison is strict: a player at 1 with a configured 2 sees the consent look, at 2 no longer.
  // Without a player the normal look applies.
  const auto& player = _screen.Given().Player;
  return player && player->Profile.GDPRVersion() < _currentGdprVersion;
}

void TitleLook::Apply() {
  // Reset first, so a configuration without a usable value leaves 0 and not the number of an
  // earlier call. With 0, a player whose stored version is 0 or more gets the normal look.
  _currentGdprVersion = 0;
  const auto& game = _screen.Given().Game;
  if (game && game->Config()) {
    auto node = game->Config()->GetGlobal(kGdprVersionKey);
    if (node && node->IsValue()) _currentGdprVersion = node->AsValue()->ToInt();
  }
  const bool consent = ConsentLook();
  const auto& area = _screen.LookArea;
  if (area.NormalState) area.NormalState->SetActive(!consent);
  if (area.NormalLogo) area.NormalLogo->SetActive(!consent);
  if (area.GdprState) area.GdprState->SetActive(consent);
  if (area.GdprLogo) area.GdprLogo->SetActive(consent);
  if (area.LogoCanvasGroup) area.LogoCanvasGroup->SetAlpha(consent ? 1.f : 0.f);
  // HideAllButBackground fades this group down to 0, and without this step the middle buttons
  // would still be invisible on return. The test is for exactly 0, so any other alpha is left as
  // it is.
  if (area.MiddleButtonGroup && area.MiddleButtonGroup->Alpha() == 0.f) area.MiddleButtonGroup->SetAlpha(1.f);
}

// The player's version is stored before the service is called, so ConsentLook turns false whatever
// the service answers; a refusal is only logged. Without a player nothing is recorded and the
// service isn't called.
void TitleLook::AcceptAgreement() {
  const TitleServices& services = _screen.Given();
  if (!services.Player) return;
  // Read before the overwrite below, because the funnel step depends on the earlier value.
  const int32_t old = services.Player->Profile.GDPRVersion();
  services.Player->Profile.SetGDPRVersion(_currentGdprVersion);
  if (services.UserAgreement)
    services.UserAgreement->AcceptUserAgreement(kDefaultUserAge, [](bool ok) {
      if (!ok) Lanternfold::Base::Log::e(kAcceptFailed);
    });
  // Counts only a first agreement: going from 0 to 2 tracks the step, going from 1 to 2 does not.
  if (old == 0 && services.Tracking) services.Tracking->TrackFunnelStep(FunnelStep::GDPR);
}

// The rescue counter.

int64_t TitleRescueCounter::TravelPoints() const {
  const auto& player = _screen.Given().Player;
  return player ? player->Resources().Get(QPResourcesUtils::ResourceType::TRAVEL_POINTS) : 0;
}

// Prepares the count without running it: the label shows 0 and the timeline's counter track gets
// the range from 0 to the points. PlayOrJumpTimeline then plays it or skips to the result. Without
// a label the track isn't set either.
void TitleRescueCounter::Start(int64_t points) {
  const auto& area = _screen.RescueArea;
  if (!area.RescuePointText) return;
  area.RescuePointText->SetText("0");
  if (area.NormalTimeline)
    PDE::SetInkwellCounter(*area.NormalTimeline, kRescuePointTrack, 0,
                           static_cast<double>(static_cast<int32_t>(points)), PDE::SELF_VALUE, {});
}

// A changed total plays the timeline from its beginning, an unchanged one goes straight to the
// marker.
void TitleRescueCounter::PlayOrJumpTimeline(bool changed, int64_t points) {
  const auto& area = _screen.RescueArea;
  if (!area.NormalTimeline) return;
  if (changed) {
    PDE::Play(*area.NormalTimeline, 0.0, true);
  } else {
    PDE::JumpTo(*area.NormalTimeline, kMarkerTrack);
    // Start left "0" in the label, so the total is written here directly; it comes after the jump
    // to be the last value this method leaves.
    if (area.RescuePointText) area.RescuePointText->SetText(std::to_string(points));
  }
}

void TitleRescueCounter::OnClick() {
  auto stack = MainMenuController::Stack();
  // A missing stack or prefab only drops the popup; the click sound below plays either way.
  if (Engyn::Ref<ScoreTutorialPopupController> prefab = ScoreTutorialPopupController::LoadPrefab();
      stack && prefab)
    UIStackControllerExtension::InstantiateAndPushView<ScoreTutorialPopupController>(*stack, prefab);
  SoundPlayer::Play("btn_main");
}

// The side buttons.

Engyn::Event<>& TitleSideButtons::OnSideButtonReadyStatic() {
  // One event shared by all titles and created at the first call, so a listener can subscribe
  // before a title exists. It carries no argument, so a listener isn't told which title raised it.
  static Engyn::Event<> event;
  return event;
}

// The order matters: columns must exist before they are shown, and the flag and event come only
// after that.
Engyn::Routine TitleSideButtons::SideButtonRoutine(bool animate) {
  co_yield Engyn::WaitForSeconds{kSideButtonsDelay};
  LayOutSideButtons(animate);
  // Lets the rest of the frame pass between creating or refreshing the columns and moving them to
  // their target positions.
  co_yield Engyn::EndOfFrame{};
  ShowSideButtons(animate);
  // Set before the event is raised, so a listener that asks ButtonsReady from its handler already
  // gets true.
  _buttonsReady = true;
  OnSideButtonReadyStatic().Raise();
  TitleStartPopups::TrackNotifications(Lanternfold::Utils::TimeUtils::GetTimestamp(DateUtils::NowLocal()),
                                       _screen.StartPopups.LaunchDeepLink());
}

// Columns are created once per title, one for each model, and then kept; later appearances only
// refresh them.
void TitleSideButtons::LayOutSideButtons(bool animate) {
  const auto& prefab = _screen.ButtonArea.ButtonContainerPrefab;
  if (prefab && _buttonContainerControllers.empty()) {
    const auto& game = _screen.Given().Game;
    // The list stays empty here, so the next appearance tries to create the columns again.
    if (!game || !game->ButtonHudCollection()) return;
    // The callback given to each column holds the title weakly: it doesn't keep the title alive,
    // and it answers false once the title is gone.
    Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(&_screen);
    for (const auto& [id, model] : game->ButtonHudCollection()->ButtonHudModels()) {
      Engyn::Ref<ButtonContainerController> column =
          Engyn::Instantiate(prefab, &_screen.GetSceneObject().GetTransform(), false);
      if (!column) continue;
      // The template waits inactive in the title.
      column->GetSceneObject().SetActive(true);
      column->Init(model, Engyn::Ref<MainMenuController>(&_screen), [weak] {
        auto self = weak.Lock();
        return self && self->SideButtons.ButtonsReady();
      });
      _buttonContainerControllers.push_back(column);
    }
  } else {
    for (const auto& column : _buttonContainerControllers)
      if (column) column->RefreshUI();
  }
  (void)animate;
}

void TitleSideButtons::ShowSideButtons(bool animate) {
  // Only columns active in the hierarchy show their elements, while the second loop positions
  // every existing column, so an inactive one is also at its place when it becomes active.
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

void TitleSideButtons::PlaceDailyGoalRect() {
  const auto& rect = _screen.ButtonArea.DailyGoalRect;
  if (!rect) return;
  // "button_hud" may hold no BottomLeft column: the rectangle then keeps its template place.
  const ButtonHudModel* column = nullptr;
  const auto& game = _screen.Given().Game;
  if (game && game->ButtonHudCollection())
    for (const auto& [id, model] : game->ButtonHudCollection()->ButtonHudModels())
      if (model.Position == ButtonHUDPosition::BottomLeft) {
        // The first BottomLeft model in the collection's order wins. The pointer leads into the
        // game's collection and is used only within this call.
        column = &model;
        break;
      }
  // Activated before the column check, because HideAllButBackground switches the rectangle off and
  // it must come back even when no BottomLeft column exists.
  rect->GetSceneObject().SetActive(true);
  if (!column) return;
  // The parent is set first, since the size, scale and anchored position that follow are relative
  // to it. A column with Position_Y 120 puts the rectangle at (0, 120).
  rect->GetTransform().SetParent(&_screen.GetSceneObject().GetTransform(), false);
  rect->SetSizeDelta(Engyn::Vector2(100.f, 100.f));
  rect->GetTransform().SetLocalScale(Engyn::Vector3(1.f, 1.f, 1.f));
  rect->SetAnchoredPosition(Engyn::Vector2(0.f, column->Position_Y));
}

// The daily-goal rectangle vanishes at once, while the middle group and the active columns take
// kHideDuration. The ready flag is left alone; OnDisappeared is what clears it.
void TitleSideButtons::HideAllButBackground() {
  if (_screen.ButtonArea.DailyGoalRect) _screen.ButtonArea.DailyGoalRect->GetSceneObject().SetActive(false);
  const auto& area = _screen.LookArea;
  if (area.MiddleButtonGroup) Engyn::tween::Fade(*area.MiddleButtonGroup, 0.f, kHideDuration);
  for (const auto& column : _buttonContainerControllers)
    if (column && column->GetSceneObject().ActiveInHierarchy()) column->HideAllElement(kHideDuration);
  if (area.BackgroundLogo) area.BackgroundLogo->HideLogo();
}

// The columns are collapsed and put back but not destroyed, so LayOutSideButtons finds them at the
// next appearance.
void TitleSideButtons::OnDisappeared() {
  for (const auto& column : _buttonContainerControllers) {
    if (!column) continue;
    column->CollapseButtonList();
    column->ResetPosition();
    column->OnDisappeared();
  }
  // From here the popup pool's block condition holds again, until SideButtonRoutine has run once
  // more.
  _buttonsReady = false;
}

void TitleSideButtons::ExpandSideButtonForTutorial(const std::string& buttonId) {
  if (_buttonContainerControllers.empty()) {
    Lanternfold::Base::Log::e(std::string(kExpandNoColumns) + buttonId);
    return;
  }
  // Expands the first matching column that can expand and isn't expanded yet. If the button's
  // column is already open, or no column holds the button, nothing happens and nothing is logged.
  for (const auto& column : _buttonContainerControllers)
    if (column && column->ContainThisButton(buttonId) && column->IsExandable() && !column->IsExpanded()) {
      column->ExpandButtonList();
      return;
    }
}

Engyn::Ref<ButtonContainerController> TitleSideButtons::GetButtonContainerControllerByButtonId(
    const std::string& buttonId) {
  if (_buttonContainerControllers.empty()) {
    Lanternfold::Base::Log::e(std::string(kExpandNoColumns) + buttonId);
    return {};
  }
  // An unknown button gives an empty reference without a log entry, unlike the case of no columns
  // above, so callers must check the result.
  for (const auto& column : _buttonContainerControllers)
    if (column && column->ContainThisButton(buttonId)) return column;
  return {};
}

// The launch.

bool TitleLaunch::PastCampaignEnd() const {
  const TitleServices& services = _screen.Given();
  if (!services.Player) return false;
  const int32_t highest = services.Player->HighestLevelNotCompleted();
  const auto& levels = services.Levels;
  const int32_t count = levels && levels->Levels() ? levels->Levels()->GetNumOfLevels() : 0;
  // With 100 levels, a player at 100 is still in the campaign and one at 101 is past it. The first
  // test keeps a new player at level 1 in the campaign even when the level count is 0 because no
  // collection is there.
  return highest > 1 && count < highest;
}

int32_t TitleLaunch::LevelToPlay() const {
  const auto& player = _screen.Given().Player;
  if (!player) return 1;
  // Past the campaign's end the infinite content's next level is played (a level id, not its index).
  if (PastCampaignEnd()) return player->NextRandomLevel();
  return player->HighestLevelNotCompleted();
}

// Starts the wait that PreloadBoard checks: with the game loaded in frame 40, a call in frame 40
// returns and one in frame 41 reads the board. A negative value means the game isn't loaded yet.
void TitleLaunch::OnGameWasLoaded() {
  _gameLoadedFrame = Engyn::Time::frameCount();
}

void TitleLaunch::PreloadBoard() {
  // The board is read ahead of the first Play, on the title's first frame after the one the game
  // was loaded in, so neither the start nor the tap pays for it. A board that does not read is
  // said once here, and again by the Play that needs it.
  if (_boardPreloadTried || _gameLoadedFrame < 0 || Engyn::Time::frameCount() <= _gameLoadedFrame) return;
  // Set before the attempt, so a read that throws isn't repeated on later calls.
  _boardPreloadTried = true;
  try {
    _screen.Templates.BoardScenePrefab.Preload();
  } catch (...) {
    Engyn::Debug::LogException(std::current_exception());
  }
}

void TitleLaunch::Play() {
  SoundPlayer::Play("btn_main");
  const TitleServices& services = _screen.Given();
  const auto& regions = services.Regions;
  const auto& player = services.Player;
  const bool inProgress = player && PlayerCollectionSection::Of(*player).HasAnimalInProgress();
  // A region is asked for only when no animal is in progress and the region manager has one
  // available; otherwise the level starts directly.
  if (inProgress || !regions || regions->GetAvailableAnimal().empty()) {
    PlayLevel(LevelToPlay());
    return;
  }
  const auto& saving = player ? PlayerCollectionSection::Of(*player).SavingAnimal() : nullptr;
  // Copied into a string, because the popup's setup callback and the background change below both
  // need it.
  const std::string lastRegion = saving ? saving->LastRegionId : std::string();
  // This check and the next one come before anything is hidden, so when the popup can't open the
  // title keeps its buttons.
  if (regions->GetSelectableRegions(2, lastRegion).empty()) return;
  auto stack = MainMenuController::Stack();
  const auto& popupTemplate = _screen.Templates.ChooseRegionPopupPrefab;
  if (!stack || !popupTemplate) return;
  Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(&_screen);
  UIStackControllerExtension::InstantiateAndPushView<ChooseRegionPopupController>(
      *stack, popupTemplate, [weak, lastRegion](ChooseRegionPopupController& popup) {
        popup.Init(
            [weak] {
              // Play decides afresh after the popup: with an animal now in progress it goes on to
              // PlayLevel.
              if (auto self = weak.Lock()) self->Play();
            },
            lastRegion, nullptr, true);
      });
  _screen.SideButtons.HideAllButBackground();
  if (const auto& logo = _screen.LookArea.BackgroundLogo) logo->ChangeRegionBackground(lastRegion, true);
}

void TitleLaunch::PlayLevel(int32_t level) {
  auto stack = MainMenuController::Stack();
  if (!stack) return;
  const Engyn::Ref<BoardSceneController>& prefab = _screen.Templates.BoardScenePrefab.Get();
  if (!prefab) return;
  // Set only once the stack and the board's prefab are there, so a launch that stops above leaves
  // the flag unchanged.
  _fromBoard = true;
  const auto& player = _screen.Given().Player;
  std::shared_ptr<PlayerStatistics> statistics = player ? player->GetPlayerStatistics() : nullptr;
  // The same test LevelToPlay uses, so the level id and the board's infinite mode agree. It is
  // evaluated here and not derived from the level passed in.
  const bool infinite = PastCampaignEnd();
  UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *stack, prefab, [level, statistics, infinite](BoardSceneController& board) {
        board.Init(level, {}, StandardMapViewEventHandleFactory::CreateEventHandler(infinite), infinite);
        // Added after Init. The handler holds the statistics by shared pointer, so they live as
        // long as the board keeps the handler.
        if (statistics)
          board.PowerUpActions.OnPowerUpUsed().Add(Engyn::Action<QPResourcesUtils::ResourceType>::Keyed(
              statistics.get(), "power_up_counter",
              [statistics](QPResourcesUtils::ResourceType type) { statistics->OnPowerUpUsed(type); }));
      });
}

void TitleLaunch::PlayUsingSagaMap() {
  SoundPlayer::Play("btn_main");
  auto stack = MainMenuController::Stack();
  Engyn::Ref<MapViewController> prefab = MapViewController::LoadPrefab();
  if (!stack || !prefab) return;
  Engyn::Ref<MapViewController> map = UIStackControllerExtension::InstantiateAndPushView<MapViewController>(
      *stack, prefab, [background = _screen.BackgroundSprite()](MapViewController& view) {
        view.SetupView(false, background, false);
      });
  const auto& player = _screen.Given().Player;
  // Runs after the map is pushed, so the level lands on top of it. The level comes straight from
  // HighestLevelNotCompleted, without LevelToPlay's switch to NextRandomLevel.
  if (map && player && GameFlowHelper::IsFastPlayActive(player.get()))
    map->PushLevel(player->HighestLevelNotCompleted(), false);
}

// The start-up popups.

void TitleStartPopups::OnAppeared() {
  Fill();
  _popupPool.Update();
  // The linking manager links once per run, so asking on every idle frame is harmless.
  const Engyn::Action<> tryLinking =
      Engyn::Action<>::Keyed(&_screen, "MainMenuController.TryLinking",
                             [linking = std::weak_ptr<LinkingManager>(_screen.Given().Linking)] {
                               if (auto manager = linking.lock()) manager->TryLinking();
                             });
  // Removed and then added, so repeated appearances leave a single entry. The action is rebuilt
  // each time, and its key of screen and name is what lets the removal find the earlier one.
  _popupPool.OnNoMorePopups -= tryLinking;
  _popupPool.OnNoMorePopups += tryLinking;
}

void TitleStartPopups::Fill() {
  // The pool is emptied and refilled with new inserters at each appearance; without the clear,
  // every return to the title would add them all again.
  _popupPool.Clear();
  _popupPool.Add(std::make_shared<TimedOfferPopupInserter>(), kTimedOfferPriority);
  _popupPool.Add(std::make_shared<ShareAutopopupController>(), kSharePriority);
  _popupPool.Add(std::make_shared<InviteRewardAutopopupController>(), kInviteRewardPriority);
  _popupPool.Add(std::make_shared<SpinningWheelPopupInserter>(), kSpinningWheelPriority);
  _popupPool.Add(std::make_shared<LinkingPopupInserter>(_screen.Given().Linking), kLinkingPriority);
  _popupPool.Add(std::make_shared<SubscriptionsReminderPopupInserter>(), kSubscriptionsReminderPriority);
  _popupPool.Add(std::make_shared<DailyGoalPopupInserter>(Engyn::Ref<MainMenuController>(&_screen)),
                 kDailyGoalPriority);
  _popupPool.Add(std::make_shared<GameNotificationPopupInserter>(), kGameNotificationPriority);
  Engyn::WeakRef<MainMenuController> weak = Engyn::Ref<MainMenuController>(&_screen);
  // Popups wait while a tutorial is active, the side buttons aren't ready or the title is gone. A
  // tutorial manager that no longer exists doesn't block. Both are held weakly, so the condition
  // keeps neither alive.
  _popupPool.BlockCondition = [weak, tutorials = std::weak_ptr<ITutorialManager>(_screen.Given().Tutorials)] {
    auto tutorial = tutorials.lock();
    auto self = weak.Lock();
    return (tutorial && tutorial->HasActive()) || !self || !self->SideButtons.ButtonsReady();
  };
}

// Gives an empty string when there is no source or no matching parameter. A query with Deeplink=a
// followed by APP_EXTRA:Deeplink=b yields "b".
std::string TitleStartPopups::LaunchDeepLink() const {
  std::string deepLink;
  const auto& events = _screen.Given().AppEvents;
  if (!events) return deepLink;
  std::optional<Lanternfold::AppEvents::AppSource> source = events->Source();
  if (!source || source->Empty()) return deepLink;
  // In the query's order, so the last such parameter wins.
  for (const auto& [key, value] : Lanternfold::AppEvents::AppSource::ReadQuery(
           source->Query(), Lanternfold::AppEvents::AppSource::MaxParameters))
    if (key == "APP_EXTRA:Deeplink" || key == "Deeplink") deepLink = value;
  return deepLink;
}

// Treats each cached notification whose time has passed as delivered: it is tracked, then removed
// so that it isn't counted again. The early returns leave the stored text untouched.
void TitleStartPopups::TrackNotifications(int64_t now, const std::optional<std::string>& deepLinkSource) {
  std::string deepLink = deepLinkSource.value_or(std::string());
  Engyn::Prefs& prefs = Engyn::Prefs::Current();
  if (!prefs.HasKey(kNextNotifKey)) return;
  const std::string text = prefs.GetString(kNextNotifKey);
  if (text.empty()) return;
  auto cache = CacheNotificationCollectionModel::Parse(text);
  if (!cache) return;
  // A static step, also run without a title: the tracking is asked for here.
  auto tracking = RootServices::TryResolve<TrackingManager>();
  auto& items = cache->Items;
  // Walks from the end, so an erase doesn't shift the items still to be visited. With three items
  // the indices are 2, 1, 0, and an empty list never enters the loop.
  for (size_t i = items.size(); i-- > 0;) {
    const auto& item = items[i];
    // Another subsystem writes the cache: an item without a usable time is kept as it is.
    if (!item.HasTime || item.Model.TimeMilli >= now) continue;
    if (tracking) tracking->Notifications.TrackNotification(item.Model);
    // A match means the launch link contains the item's link anywhere. Empty item links are
    // excluded because an empty string is found in every text.
    if (!deepLink.empty() && !item.Model.DeepLink.empty() &&
        deepLink.find(item.Model.DeepLink) != std::string::npos) {
      if (tracking) tracking->Notifications.TrackOpenFromNotification(item.Model);
      // Cleared after the first match, so one launch is credited to at most one notification: the
      // last matching one in the list.
      deepLink.clear();
    }
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
  }
  prefs.SetString(kNextNotifKey, cache->ToJson());
}
