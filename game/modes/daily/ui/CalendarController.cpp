/*
 * Shows the current month, decides what the selected day's puzzle allows and carries a play
 * through to the board screen. OnStart reads the prices and the replay flag, then UpdateView fixes
 * the date and CheckPuzzleActiveState sets the visuals; selecting another day runs that check
 * again. A free play, a bought replay and a video reward meet in PlayPuzzle, which fades the
 * calendar out before LoadPuzzle pushes the board. _ready holds drawing back until the prices are
 * read, and _leaving blocks further purchases from a play until OnAppearing.
 */
#include "game/modes/daily/ui/CalendarController.hpp"

#include <string>

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/IAdsReminderManager.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/DateUtils.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePoolParser.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/RootServices.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/ui/DailyEventModeHandlers.hpp"
#include "game/shell/DateLocalizationUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "game/tutorials/TutorialPopupsHistoryModel.hpp"
#include "game/tutorials/ui/CalendarPopupTutorialController.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"

using Lanternfold::Base::Log;
using Lanternfold::GUIControl::UIStackController;
using Lanternfold::Utils::DateTime;

namespace {

// One static action serves both Add and Remove, so what is removed is the same handler that was
// added, whichever calendar does it.
const Engyn::Action<AdState, AdState>& VideoStateHandler() {
  static const Engyn::Action<AdState, AdState> handler = Engyn::Action<AdState, AdState>::Keyed(
      "CalendarController.OnVideoAdsStateUpdated", &CalendarController::OnVideoAdsStateUpdated);
  return handler;
}

// Visuals left unset in the template are passed over, so callers need no check of their own.
void SetShown(const Engyn::Ref<Engyn::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

Engyn::Ref<CalendarController> CalendarController::LoadPrefab() {
  Engyn::Ref<Engyn::SceneObject> prefab = Engyn::Resources::Load<Engyn::SceneObject>(kTemplateName);
  return prefab ? prefab->GetComponent<CalendarController>() : Engyn::Ref<CalendarController>();
}

// The picture is kept even when there is no background image to blur, as LoadPuzzle hands it to
// the board. Without a picture the background stays as the template has it.
void CalendarController::Init(Engyn::Ref<Engyn::Sprite> oldBackground) {
  _puzzleBackground = std::move(oldBackground);
  if (_background && _puzzleBackground) _background->DoBlur(_puzzleBackground->Texture());
}

void CalendarController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<CalendarController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&CalendarController::_playerModel, OptionalDependency());
  d.Field(&CalendarController::_stackController, OptionalDependency());
  d.Field(&CalendarController::_interstitialAdsManager, OptionalDependency());
  d.Field(&CalendarController::_rewardedAdsManager, OptionalDependency());
  d.Field(&CalendarController::_gameModel, OptionalDependency());
}

void CalendarController::OnAwake() {
  UIViewController::OnAwake();
  Lanternfold::Dependency::Services::Inject(*this);
}

// Gives null when the game model, its config or the entry is missing, and logs the key in each
// case. PuzzleState and CreateRepeatCost both rely on that null to mean "no price".
std::shared_ptr<ResourcesCost> CalendarController::ReadCost(const char* key) const {
  const std::shared_ptr<GameModel>& game = _gameModel;
  auto node = game && game->Config() ? game->Config()->GetEconomy(key) : nullptr;
  if (!node) {
    Log::e(Lanternfold::Utils::Format(MissingCostText, key));
    return nullptr;
  }
  return std::make_shared<ResourcesCost>(ResourcePoolParser().Parse(node));
}

void CalendarController::OnStart() {
  UIViewController::OnStart();
  // The subscription is kept in a field so that OnDestroy can end it before the calendar goes.
  if (_calendarFiller)
    _daySelected = _calendarFiller->OnNewDaySelected.Subscribe(
        Engyn::Action<CalendarDayController&>::Bind(this, &CalendarController::OnNewDaySelected));
  _repeatCost = ReadCost(RepeatCostKey);
  _oldRepeatCost = ReadCost(OldRepeatCostKey);
  const std::shared_ptr<GameModel>& game = _gameModel;
  auto canRepeat = game && game->Config() ? game->Config()->GetGlobal(CanRepeatKey) : nullptr;
  // Replays need an entry that exists, is a plain value and reads as true; anything else turns
  // them off.
  _canRepeatPuzzle = canRepeat && canRepeat->IsValue() && canRepeat->AsValue()->ToBool();
  // Set after the prices and the flag and before UpdateView, which returns at once while it is
  // false. An OnAppearing that comes before this point therefore draws nothing.
  _ready = true;
  SetUpButtons();
  UpdateView();
  // The calendar belongs to no place of the map: the bar's place name would sit on the month's.
  if (::TopBarView* bar = TopBar(); bar && bar->ChapterNameLabel())
    bar->ChapterNameLabel()->GetSceneObject().SetActive(false);
  const auto& history = _playerModel ? _playerModel->TutorialPopupsHistory() : nullptr;
  if (history && !history->HasAlreadyVisitedPopup(CalendarPopupTutorialController::HistoryId))
    if (::TopBarView* bar = TopBar()) {
      Engyn::WeakRef<CalendarController> self(Engyn::Ref<CalendarController>(this));
      // The bar keeps this callback, so it holds the calendar weakly and does nothing once the
      // calendar is gone.
      bar->onCalendarButtonAnimationFinished = [self] {
        if (auto calendar = self.Lock()) calendar->ShowTutorialPopup();
      };
    }
}

// Old listeners are cleared first, so setting the buttons up again cannot make one tap play twice.
void CalendarController::SetUpButtons() {
  if (_playButton) {
    _playButton->OnClick().RemoveAllListeners();
    _playButton->OnClick().AddListener(Engyn::Action<>::Bind(this, &CalendarController::PlayPuzzle));
  }
  if (_buttonWatchAds) {
    _buttonWatchAds->OnClick().RemoveAllListeners();
    _buttonWatchAds->OnClick().AddListener(Engyn::Action<>::Bind(this, &CalendarController::PlayVideoAd));
  }
}

void CalendarController::ShowTutorialPopup() {
  const auto& history = _playerModel ? _playerModel->TutorialPopupsHistory() : nullptr;
  // Once only, however often the bar's animation ends.
  if (!history || history->HasAlreadyVisitedPopup(CalendarPopupTutorialController::HistoryId)) return;
  // Marked as visited before the popup is asked for, so the check above stops the next call even
  // when there is no bar to show it.
  history->VisitPopup(CalendarPopupTutorialController::HistoryId);
  if (::TopBarView* bar = TopBar()) bar->OnCalendarStarsPressed();
}

::TopBarView* CalendarController::TopBar() const {
  return _topBarController ? _topBarController->TopBarView().Get() : nullptr;
}

// The date is taken once here and used by the later checks, so "today" stays the same day until
// the next UpdateView, even past midnight. On 17 March _currentDate is the 17th and _displayDate
// the 1st of March.
void CalendarController::UpdateView() {
  if (!_ready) return;
  _currentDate = DateUtils::NowLocal();
  _displayDate = DateTime(_currentDate.Year(), _currentDate.Month(), 1);
  DisplayMonth();
  CheckPuzzleActiveState();
  if (_monthRewardBarController) _monthRewardBarController->Init();
}

void CalendarController::DisplayMonth() {
  if (_monthLabel) _monthLabel->SetTextKey(DateLocalizationUtils::GetMonthTid(_displayDate.Month()));
  if (_calendarFiller) _calendarFiller->DisplayMonth(_displayDate.Month(), _displayDate.Year());
  CheckPuzzleActiveState();
}

// Free is tested first, so a paid replay wins over the star limit. Today's puzzle unfinished gives
// Free; finished with 2 stars and not paid it gives Replay, with 3 stars UnReplayable. An earlier
// day neither finished nor paid has 0 stars and gives PlayOldPuzzle. Both replay results also need
// the replay flag and the price for that kind of day.
CalendarController::SelectedPuzzleState CalendarController::PuzzleState(const DailyPuzzleModel& puzzle,
                                                                        bool& isToday, int32_t& stars) const {
  isToday = puzzle.IsForDate(_currentDate);
  stars = 0;
  // With no daily model nothing counts as finished or paid: today's puzzle is Free and stars stays
  // 0.
  const auto& daily = _playerModel ? _playerModel->Features.GetPlayerDailyPuzzleModel() : nullptr;
  const bool finished = daily && daily->IsDailyPuzzleFinished(&puzzle, stars);
  const bool free = (isToday && !finished) || (daily && daily->IsDailyPuzzlePayed(&puzzle));
  if (free) return SelectedPuzzleState::Free;
  if (stars >= 3 || !_canRepeatPuzzle) return SelectedPuzzleState::UnReplayable;
  // A replay whose price the economy lacks cannot be offered.
  if (!(isToday ? _repeatCost : _oldRepeatCost)) return SelectedPuzzleState::UnReplayable;
  return isToday ? SelectedPuzzleState::Replay : SelectedPuzzleState::PlayOldPuzzle;
}

void CalendarController::CheckPuzzleActiveState() {
  std::shared_ptr<DailyPuzzleModel> puzzle = _calendarFiller ? _calendarFiller->SelectedPuzzle() : nullptr;
  SetShown(_withSelectedPuzzle, static_cast<bool>(puzzle));
  SetShown(_withoutSelectedPuzzle, !puzzle);
  // No selection is treated as unplayable, and the code below may then count on a puzzle.
  if (!puzzle) {
    _state = SelectedPuzzleState::UnReplayable;
    SetShown(_activePuzzleVisual, false);
    SetShown(_repeatPuzzleVisual, false);
    SetShown(_inactivePuzzleVisual, true);
    return;
  }
  bool isToday = false;
  int32_t stars = 0;
  _state = PuzzleState(*puzzle, isToday, stars);
  // The advert manager's answer picks between the two replay offers: for a replayable puzzle, true
  // shows the video visual and false the paid one, never both.
  const bool rewardedShown =
      _rewardedAdsManager && _rewardedAdsManager->ShouldShowRewardedFeature(AdsSource::DailyPuzzle);
  const bool videoOffered = _canRepeatPuzzle && rewardedShown;
  const bool replay = _state == SelectedPuzzleState::Replay || _state == SelectedPuzzleState::PlayOldPuzzle;
  SetShown(_activePuzzleVisual, _state == SelectedPuzzleState::Free);
  SetShown(_inactivePuzzleVisual, _state == SelectedPuzzleState::UnReplayable);
  SetShown(_repeatPuzzleVisual, videoOffered && replay);
  SetShown(_payedRepeatPuzzleVisual, _canRepeatPuzzle && !rewardedShown && replay);
  if (_canRepeatPuzzle) CreateRepeatCost(stars, *puzzle);
  // Asks for the state in the hierarchy, not just the visual's own flag, so no video is loaded
  // while a parent keeps the offer hidden.
  if (_repeatPuzzleVisual && _repeatPuzzleVisual->ActiveInHierarchy() && _rewardedAdsManager)
    _rewardedAdsManager->LoadRewardedVideo(AdsSource::DailyPuzzle);
  // Each star lights from its own threshold: 2 stars light the first and second, 0 none.
  SetShown(_star1, stars > 0);
  SetShown(_star2, stars > 1);
  SetShown(_star3, stars > 2);
}

void CalendarController::CreateRepeatCost(int32_t stars, const DailyPuzzleModel& puzzle) {
  // Leaving for a board, the price stays latched: set up again it would take a second payment.
  if (stars > 2 || !_costWidget || _leaving) return;
  const bool isToday = puzzle.IsForDate(_currentDate);
  const std::shared_ptr<ResourcesCost>& cost = isToday ? _repeatCost : _oldRepeatCost;
  // A missing entry was reported when read; the widget is never given no price.
  if (!cost) return;
  // The widget reports back through the two callbacks: success records the replay and starts it,
  // failure opens the store. Today's puzzle and an older one differ in price and in the purchase
  // name passed along with the date id.
  _costWidget->Init(cost, Engyn::Action<>::Bind(this, &CalendarController::BuyRepeatSuccess),
                    Engyn::Action<>::Bind(this, &CalendarController::BuyRepeatFail),
                    isToday ? "repeat_daily_puzzle" : "repeat_old_daily_puzzle", puzzle.DateId(), "", false);
}

// The day passed in is not needed: the check reads the selected puzzle from the filler.
void CalendarController::OnNewDaySelected(CalendarDayController&) {
  CheckPuzzleActiveState();
}

void CalendarController::BuyRepeatSuccess() {
  if (_leaving) return;
  std::shared_ptr<DailyPuzzleModel> puzzle = _calendarFiller ? _calendarFiller->SelectedPuzzle() : nullptr;
  SetShown(_activePuzzleVisual, true);
  SetShown(_inactivePuzzleVisual, false);
  SetShown(_repeatPuzzleVisual, false);
  if (!puzzle) return;
  const auto& daily = _playerModel ? _playerModel->Features.GetPlayerDailyPuzzleModel() : nullptr;
  // The replay is recorded before PlayPuzzle starts. A puzzle of an earlier day is also marked as
  // started; today's needs only the repeat.
  if (daily) {
    daily->RepeatDailyPuzzle(puzzle->DateId());
    if (!puzzle->IsForDate(_currentDate)) daily->StartPreviousDailyPuzzle(puzzle->DateId());
  }
  PlayPuzzle();
}

void CalendarController::BuyRepeatFail() {
  StorePopupController::Open(StorePopupController::ShopOpeningSource::TOP_BAR);
}

void CalendarController::PlayVideoAd() {
  if (_rewardedAdsManager &&
      _rewardedAdsManager->RewardedAdState(AdsSource::DailyPuzzle) == AdState::AVAILABLE) {
    // Earlier handlers are dropped first, so a second tap cannot lead to two rewards. The new ones
    // are in place before the video starts, so an answer given during that call is still heard.
    UnsubscribeRewarded();
    _rewardGiven = _rewardedAdsManager->OnRewardGiven.Subscribe(
        Engyn::Action<>::Bind(this, &CalendarController::GiveReward));
    _rewardFailed = _rewardedAdsManager->OnRewardFail.Subscribe(
        Engyn::Action<>::Bind(this, &CalendarController::RewardFail));
    _rewardedAdsManager->PlayRewardedVideo(AdsSource::DailyPuzzle);
    return;
  }
  if (_gameNotificationSpawner) _gameNotificationSpawner->ShowNotification(NoVideoKey);
}

void CalendarController::UnsubscribeRewarded() {
  _rewardGiven = {};
  _rewardFailed = {};
}

void CalendarController::GiveReward() {
  // Both handlers go before anything else, so one video gives one replay; the next PlayVideoAd
  // subscribes anew.
  UnsubscribeRewarded();
  if (_leaving) return;
  std::shared_ptr<DailyPuzzleModel> puzzle = _calendarFiller ? _calendarFiller->SelectedPuzzle() : nullptr;
  if (!puzzle) return;
  const auto& daily = _playerModel ? _playerModel->Features.GetPlayerDailyPuzzleModel() : nullptr;
  if (daily) daily->RepeatDailyPuzzle(puzzle->DateId());
  SetShown(_activePuzzleVisual, true);
  SetShown(_repeatPuzzleVisual, false);
  if (daily && !puzzle->IsForDate(_currentDate)) daily->StartPreviousDailyPuzzle(puzzle->DateId());
  PlayPuzzle();
}

void CalendarController::RewardFail() {
  UnsubscribeRewarded();
  // Asks for another video at once, so that a later tap can find one available.
  if (_rewardedAdsManager) _rewardedAdsManager->LoadRewardedVideo(AdsSource::DailyPuzzle);
}

// A negative from keeps the present alpha, so a fade out starts from wherever the last fade had
// got to. Without a canvas group onEnd runs straight away, and play and back still work.
void CalendarController::FadeCanvas(float from, float to, std::function<void()> onEnd) {
  if (!_calendarCanvas) {
    if (onEnd) onEnd();
    return;
  }
  if (from >= 0.f) _calendarCanvas->SetAlpha(from);
  // The running fade is ended first, or two would pull the alpha in different directions.
  // SetTarget below ties the new fade to the canvas group, which is how this call and OnDestroy
  // find it.
  Engyn::tween::Kill(_calendarCanvas.Get());
  auto fade = Engyn::tween::Fade(*_calendarCanvas, to, kFadeDuration);
  fade->SetTarget(_calendarCanvas.Get());
  if (onEnd) fade->OnComplete(std::move(onEnd));
}

void CalendarController::PlayPuzzle() {
  // A second tap while the board is on its way starts nothing more.
  if (_loadingPuzzle) return;
  // The two flags end at different times: this one falls when LoadPuzzle runs, while _leaving
  // lasts until OnAppearing, so purchases stay blocked while the board covers the calendar.
  _loadingPuzzle = true;
  // Until the calendar shows again nothing here is bought twice.
  _leaving = true;
  if (_costWidget) _costWidget->Latch();
  SoundPlayer::Play("btn_main");
  if (::TopBarView* bar = TopBar()) {
    bar->OnDisappear();
    bar->PrepareGameplayState();
  }
  Engyn::WeakRef<CalendarController> self(Engyn::Ref<CalendarController>(this));
  // Loading waits for the end of the fade, 0.3 seconds with a canvas group, and is skipped if the
  // calendar is gone by then.
  FadeCanvas(-1.f, 0.f, [self] {
    if (auto calendar = self.Lock()) calendar->LoadPuzzle();
  });
}

void CalendarController::LoadPuzzle() {
  _loadingPuzzle = false;
  if (!_stackController) return;
  const Engyn::Ref<Engyn::SceneObject>& board = _boardScenePrefab.Get();
  Engyn::Ref<BoardSceneController> prefab =
      board ? board->GetComponent<BoardSceneController>() : Engyn::Ref<BoardSceneController>();
  // A board template without its controller pushes nothing.
  if (!prefab) return;
  Engyn::WeakRef<CalendarController> self(Engyn::Ref<CalendarController>(this));
  UIStackControllerExtension::InstantiateAndPushView<BoardSceneController>(
      *_stackController, prefab, [self](BoardSceneController& board) {
        auto calendar = self.Lock();
        if (!calendar) return;
        // The day is read again as the board is set up.
        std::shared_ptr<DailyPuzzleModel> puzzle =
            calendar->_calendarFiller ? calendar->_calendarFiller->SelectedPuzzle() : nullptr;
        if (!puzzle) return;
        // The board gets the fixed daily level in place of a map level; which puzzle it plays
        // comes from the handlers made here.
        board.Init(BoardSceneController::kDailyPuzzleLevel, calendar->_puzzleBackground,
                   std::make_shared<DailyEventModeHandlers>(puzzle), false);
      });
}

void CalendarController::BackPressed() {
  SoundPlayer::Play("btn_close");
  if (::TopBarView* bar = TopBar()) bar->OnDisappear();
  Engyn::WeakRef<CalendarController> self(Engyn::Ref<CalendarController>(this));
  // Hide waits for the fade, so the calendar does not vanish while still visible.
  FadeCanvas(-1.f, 0.f, [self] {
    if (auto calendar = self.Lock()) calendar->Hide();
  });
}

void CalendarController::OnAppearing() {
  UIViewController::OnAppearing();
  // Both flags must fall before UpdateView: CreateRepeatCost returns while _leaving is true, and
  // the price widget would keep its latched state after a return from the board.
  _loadingPuzzle = false;
  _leaving = false;
  UpdateView();
  if (::TopBarView* bar = TopBar()) bar->OnAppear();
  FadeCanvas(0.f, 1.f, nullptr);
}

void CalendarController::OnAppeared() {
  UIViewController::OnAppeared();
  if (_interstitialAdsManager) {
    // Removed before it is added, so the handler is on the list once however often the calendar
    // appears. It is added before PlayVideo so that this advert's state changes reach it.
    _interstitialAdsManager->OnVideoAdsStateUpdate.Remove(VideoStateHandler());
    _interstitialAdsManager->OnVideoAdsStateUpdate.Add(VideoStateHandler());
    _interstitialAdsManager->PlayVideo(AdsSource::PushLevelEnd,
                                       static_cast<int32_t>(BoardModel::GameType::NONE), 0);
  }
  if (_canvas) {
    // Both popups are ordered from the calendar's own canvas: with that at 10, the monthly reward
    // gets 11 and the missing-video notice 12, which puts the notice on top.
    if (_canvasMonthlyReward) _canvasMonthlyReward->SetSortingOrder(_canvas->SortingOrder() + 1);
    if (_canvasNoVideoAvailable) _canvasNoVideoAvailable->SetSortingOrder(_canvas->SortingOrder() + 2);
  }
}

void CalendarController::OnVideoAdsStateUpdated(AdState oldState, AdState) {
  // Only a change away from SHOWING counts, which is when an advert has just left the screen.
  if (oldState != AdState::SHOWING) return;
  // Looked up: a static handler on the adverts' list, kept across calendars, with none to read.
  if (auto reminder = RootServices::TryResolve<IAdsReminderManager>()) reminder->TryShowAdsReminder(nullptr);
}

void CalendarController::OnDisappeared() {
  UIViewController::OnDisappeared();
  UnsubscribeRewarded();
  if (_interstitialAdsManager) _interstitialAdsManager->OnVideoAdsStateUpdate.Remove(VideoStateHandler());
}

// Handlers and the running fade are let go before the base class tears down, so none of them is
// left pointing at a destroyed calendar.
void CalendarController::OnDestroy() {
  UnsubscribeRewarded();
  _daySelected = {};
  if (_interstitialAdsManager) _interstitialAdsManager->OnVideoAdsStateUpdate.Remove(VideoStateHandler());
  if (_calendarCanvas) Engyn::tween::Kill(_calendarCanvas.Get());
  UIViewController::OnDestroy();
}
