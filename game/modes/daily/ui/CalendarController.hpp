#pragma once
#include <cstdint>
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/map/ui/MonthRewardBarController.hpp"
#include "game/modes/daily/ui/CalendarViewFiller.hpp"
#include "game/shell/ui/CostWidget.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/GameNotificationSpawner.hpp"
#include "game/shell/ui/ITopBarBackTarget.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "platform/engyn/assets/AssetRef.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"

class BoardSceneController;
class DailyPuzzleModel;
class GameModel;
class InterstitialAdsManager;
class PlayerModel;
class ResourcesCost;
class RewardedAdsManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The daily puzzle's calendar: the month's grid, the selected day's stars, the month chests and
// what can be done with the selected day's puzzle (play it, replay it for a price or a video, or
// nothing). Its play pushes the board screen with a daily bundle for that puzzle.
class CalendarController : public Lanternfold::GUIControl::UIViewController, public ITopBarBackTarget {
  ENGYN_TYPE(CalendarController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr const char* kTemplateName = "CalendarController";
  static constexpr float kFadeDuration = 0.3f;
  static constexpr const char* RepeatCostKey = "daily_puzzle_repeat_cost";
  static constexpr const char* OldRepeatCostKey = "daily_puzzle_old_repeat_cost";
  static constexpr const char* CanRepeatKey = "can_repeat_daily_puzzle";
  static constexpr const char* NoVideoKey = "no_video_ad_available";
  static constexpr const char* MissingCostText = "CalendarController: the economy has no entry \"{0}\"";

  enum class SelectedPuzzleState : int32_t { Free = 0, Replay = 1, PlayOldPuzzle = 2, UnReplayable = 3 };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_activePuzzleVisual", _activePuzzleVisual);
    v("_background", _background);
    v("_boardScenePrefab", _boardScenePrefab);
    v("_calendarCanvas", _calendarCanvas);
    v("_calendarFiller", _calendarFiller);
    v("_costWidget", _costWidget);
    v("_gameNotificationSpawner", _gameNotificationSpawner);
    v("_inactivePuzzleVisual", _inactivePuzzleVisual);
    v("_monthLabel", _monthLabel);
    v("_monthRewardBarController", _monthRewardBarController);
    v("_payedRepeatPuzzleVisual", _payedRepeatPuzzleVisual);
    v("_playButton", _playButton);
    v("_buttonWatchAds", _buttonWatchAds);
    v("_repeatPuzzleVisual", _repeatPuzzleVisual);
    v("_star1", _star1);
    v("_star2", _star2);
    v("_star3", _star3);
    v("_topBarController", _topBarController);
    v("_withoutSelectedPuzzle", _withoutSelectedPuzzle);
    v("_withSelectedPuzzle", _withSelectedPuzzle);
    v("_canvas", _canvas);
    v("_canvasMonthlyReward", _canvasMonthlyReward);
    v("_canvasNoVideoAvailable", _canvasNoVideoAvailable);
  }

  // The calendar template from the resources; none when it or its screen is missing.
  static Engyn::Ref<CalendarController> LoadPrefab();

  // The picture of the screen it was opened from: handed on to the board, and blurred behind.
  void Init(Engyn::Ref<Engyn::Sprite> oldBackground);

  void OnAwake() override;
  void OnStart() override;
  void OnAppearing() override;
  void OnAppeared() override;
  void OnDisappeared() override;

  // The top bar's back button.
  void BackPressed();
  void OnTopBarBack() override { BackPressed(); }
  // The whole screen again: the month, the selected day's action, the chests.
  void UpdateView();
  void PlayPuzzle();
  void PlayVideoAd();
  void BuyRepeatSuccess();
  void BuyRepeatFail();
  void GiveReward();
  void RewardFail();
  void OnNewDaySelected(CalendarDayController& day);
  static void OnVideoAdsStateUpdated(AdState oldState, AdState newState);

  // What can be done with a puzzle of the day given, stars as recorded.
  SelectedPuzzleState PuzzleState(const DailyPuzzleModel& puzzle, bool& isToday, int32_t& stars) const;
  SelectedPuzzleState CurrentState() const { return _state; }
  const Engyn::Ref<Engyn::Sprite>& PuzzleBackground() const { return _puzzleBackground; }
  const std::shared_ptr<ResourcesCost>& RepeatCost() const { return _repeatCost; }
  const std::shared_ptr<ResourcesCost>& OldRepeatCost() const { return _oldRepeatCost; }
  bool CanRepeatPuzzle() const { return _canRepeatPuzzle; }
  bool Ready() const { return _ready; }
  const Lanternfold::Utils::DateTime& DisplayDate() const { return _displayDate; }
  const Engyn::Ref<CalendarViewFiller>& Filler() const { return _calendarFiller; }
  const Engyn::Ref<CostWidget>& Cost() const { return _costWidget; }
  const Engyn::Ref<Engyn::SceneObject>& ActivePuzzleVisual() const { return _activePuzzleVisual; }
  const Engyn::Ref<Engyn::SceneObject>& InactivePuzzleVisual() const { return _inactivePuzzleVisual; }
  const Engyn::Ref<Engyn::SceneObject>& RepeatPuzzleVisual() const { return _repeatPuzzleVisual; }
  const Engyn::Ref<Engyn::SceneObject>& PayedRepeatPuzzleVisual() const { return _payedRepeatPuzzleVisual; }
  const Engyn::Ref<Engyn::SceneObject>& WithSelectedPuzzle() const { return _withSelectedPuzzle; }
  const Engyn::Ref<Engyn::SceneObject>& WithoutSelectedPuzzle() const { return _withoutSelectedPuzzle; }
  const Engyn::Ref<Engyn::SceneObject>& Star(int index) const {
    return index == 0 ? _star1 : index == 1 ? _star2 : _star3;
  }
  const Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh>& MonthLabel() const { return _monthLabel; }
  const Engyn::Ref<MonthRewardBarController>& MonthRewardBar() const { return _monthRewardBarController; }
  const Engyn::Ref<Engyn::CanvasGroup>& CalendarCanvas() const { return _calendarCanvas; }
  const Engyn::Ref<::TopBarController>& TopBarController() const { return _topBarController; }
  const Engyn::Ref<GameNotificationSpawner>& NotificationSpawner() const { return _gameNotificationSpawner; }
  // The template of the board screen it pushes.
  void SetBoardScenePrefab(Engyn::Ref<Engyn::SceneObject> prefab) { _boardScenePrefab = std::move(prefab); }
  // The services the calendar is given when it wakes (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<CalendarController>& d);

 protected:
  void OnDestroy() override;

 private:
  void DisplayMonth();
  void CheckPuzzleActiveState();
  void CreateRepeatCost(int32_t stars, const DailyPuzzleModel& puzzle);
  void ShowTutorialPopup();
  void LoadPuzzle();
  void SetUpButtons();
  void UnsubscribeRewarded();
  void FadeCanvas(float from, float to, std::function<void()> onEnd);
  ::TopBarView* TopBar() const;
  // The read cost of an economy entry; none (with an error naming it) when the entry is missing.
  std::shared_ptr<ResourcesCost> ReadCost(const char* key) const;

  Engyn::Ref<Engyn::SceneObject> _activePuzzleVisual;
  Engyn::Ref<CustomBlurImage> _background;
  // Read when a level is played: the board's templates are no part of the start.
  Engyn::AssetRef<Engyn::SceneObject> _boardScenePrefab;
  Engyn::Ref<Engyn::CanvasGroup> _calendarCanvas;
  Engyn::Ref<CalendarViewFiller> _calendarFiller;
  Engyn::Ref<CostWidget> _costWidget;
  Engyn::Ref<GameNotificationSpawner> _gameNotificationSpawner;
  Engyn::Ref<Engyn::SceneObject> _inactivePuzzleVisual;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _monthLabel;
  Engyn::Ref<MonthRewardBarController> _monthRewardBarController;
  Engyn::Ref<Engyn::SceneObject> _payedRepeatPuzzleVisual;
  Engyn::Ref<Engyn::Button> _playButton;
  Engyn::Ref<Engyn::Button> _buttonWatchAds;
  Engyn::Ref<Engyn::SceneObject> _repeatPuzzleVisual;
  Engyn::Ref<Engyn::SceneObject> _star1;
  Engyn::Ref<Engyn::SceneObject> _star2;
  Engyn::Ref<Engyn::SceneObject> _star3;
  Engyn::Ref<::TopBarController> _topBarController;
  Engyn::Ref<Engyn::SceneObject> _withoutSelectedPuzzle;
  Engyn::Ref<Engyn::SceneObject> _withSelectedPuzzle;
  Engyn::Ref<Engyn::Canvas> _canvas;
  Engyn::Ref<Engyn::Canvas> _canvasMonthlyReward;
  Engyn::Ref<Engyn::Canvas> _canvasNoVideoAvailable;

  std::shared_ptr<RewardedAdsManager> _rewardedAdsManager;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<InterstitialAdsManager> _interstitialAdsManager;
  std::shared_ptr<GameModel> _gameModel;
  Engyn::Ref<Engyn::Sprite> _puzzleBackground;
  bool _ready = false;
  std::shared_ptr<ResourcesCost> _repeatCost;
  std::shared_ptr<ResourcesCost> _oldRepeatCost;
  bool _canRepeatPuzzle = false;
  Lanternfold::Utils::DateTime _currentDate;
  Lanternfold::Utils::DateTime _displayDate;
  SelectedPuzzleState _state = SelectedPuzzleState::UnReplayable;
  Engyn::Subscription _daySelected;
  Engyn::Subscription _rewardGiven;
  Engyn::Subscription _rewardFailed;
  bool _loadingPuzzle = false;
  // From a play on until the calendar appears again: its price and replays are spent.
  bool _leaving = false;
};
