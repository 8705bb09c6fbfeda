/*
 * Drives the popup shown when a daily puzzle is completed. Init fetches the services, hides the
 * top bar, draws a reward and fills the star and reward areas while input is off. OnAppeared
 * starts the stars and, if a reward is due, flies it into the bar; with or without a reward,
 * OnAnimationsComplete then shows the next button and turns input on. OnNextLevel puts the top bar
 * back, takes the popup off the stack and quits the level.
 */
#include "game/modes/daily/ui/DailyPuzzleEndLevelPopupController.hpp"

#include <exception>

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/InterstitialAdsManager.hpp"
#include "game/ads-notifications/ui/GameAppRaterHelper.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/ui/RewardWidgetAnimationHelper.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/store/OfferManager.hpp"

using Lanternfold::GUIControl::UIStackController;

void DailyPuzzleEndLevelPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<DailyPuzzleEndLevelPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&DailyPuzzleEndLevelPopupController::_trackingManager, RequiredDependency());
  d.Field(&DailyPuzzleEndLevelPopupController::_offerManager, RequiredDependency());
  d.Field(&DailyPuzzleEndLevelPopupController::_interstitialAdsManager, RequiredDependency());
  // These two may be absent: without the game model no reward is drawn, and without the stack the
  // popup is not popped but the level is still quit.
  d.Field(&DailyPuzzleEndLevelPopupController::_gameModel, OptionalDependency());
  d.WeakField(&DailyPuzzleEndLevelPopupController::_stack, OptionalDependency());
}

namespace {

// One of the daily pools drawn by weight; none when there is nothing to draw from (no pool, or
// every weight 0), where the draw itself would throw.
std::shared_ptr<ResourcePool> DrawDailyReward(const GameModel* game) {
  if (!game || !game->DailyPuzzles()) return nullptr;
  const DailyPuzzleCollection& puzzles = *game->DailyPuzzles();
  // Only positive weights are added, and null entries are skipped. Weights of 0, 2 and 3 total 5,
  // so a draw is made; weights of 0 and 0 total 0, so none is.
  double total = 0;
  for (const auto& reward : puzzles.DailyRewardsList())
    if (reward && reward->Weight > 0) total += reward->Weight;
  if (total <= 0) return nullptr;
  // A draw that still throws is logged and counts as no reward, so the popup opens all the same.
  try {
    return std::make_shared<ResourcePool>(puzzles.GetRandomDailyPuzzleResourcePool());
  } catch (const std::exception& e) {
    Lanternfold::Base::Log::e(e.what());
    return nullptr;
  }
}

}  // namespace

void DailyPuzzleEndLevelPopupController::Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle, int32_t stars,
                                              Engyn::Ref<IBoardTopBar> topBar, BaseBoardController* baseBoard,
                                              GameModeScreen* eventModeHandlers) {
  // Each Init takes the root's services of now (a restart makes new ones).
  _trackingManager = nullptr;
  _offerManager = nullptr;
  _interstitialAdsManager = nullptr;
  _gameModel = nullptr;
  _stack = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  _dailyPuzzleModel = std::move(dailyPuzzle);
  _baseBoard = baseBoard;
  _dailyPuzzleStars = stars;
  _levelModel = _dailyPuzzleModel ? _dailyPuzzleModel->LevelModel() : nullptr;
  _topBar = Engyn::RefCast<::TopBarView>(topBar);
  _eventModeHandlers = eventModeHandlers;
  _dictionaryButton = (_topBar && _topBar->DictionaryButton)
                          ? _topBar->DictionaryButton->GetSceneObject().GetComponent<ParentSwaper>()
                          : Engyn::Ref<ParentSwaper>();
  // The bar stays hidden until OnNextLevel activates it again.
  if (_topBar) _topBar->GetSceneObject().SetActive(false);
  if (_interstitialAdsManager) _interstitialAdsManager->OnLevelEnded(AdsSource::PushLevelEnd);
  // Must come before RewardSetUp, since HasReward tests the drawn pool. The draw is made even for
  // a puzzle finished earlier; HasReward then decides whether the pool is used.
  _dailyReward = DrawDailyReward(_gameModel.get());
  BasicSetUp();
  StarSetUp();
  RewardSetUp(HasReward());
}

// Asked in Init to show or hide the container and again in OnAppeared to choose the animation, so
// the handler's answer has to stay the same between the two.
bool DailyPuzzleEndLevelPopupController::HasReward() const {
  // A first completion with nothing to draw has no reward to show either.
  return _eventModeHandlers && _dailyPuzzleModel && _dailyReward &&
         _eventModeHandlers->Definition().EndLevelPopupHandler().DoesLevelHasReward(*_dailyPuzzleModel);
}

void DailyPuzzleEndLevelPopupController::BasicSetUp() {
  // Moves the button out of the real top bar, which Init has just switched off. OnNextLevel moves
  // it back.
  if (_dictionaryButton && _fakeTopBar) _dictionaryButton->SwapToParent(_fakeTopBar.Get(), false, false);
  // The button stays hidden and the bars take no input until OnAnimationsComplete, so the player
  // cannot leave while the reward is still flying.
  if (_nextButton) _nextButton->GetSceneObject().SetActive(false);
  TopBarActive(false);
}

void DailyPuzzleEndLevelPopupController::StarSetUp() {
  if (!_achievedStarsController) return;
  _achievedStarsController->GetSceneObject().SetActive(true);
  _achievedStarsController->Init(_dailyPuzzleStars);
}

void DailyPuzzleEndLevelPopupController::RewardSetUp(bool isActive) {
  if (_rewardsContainer) _rewardsContainer->SetActive(isActive);
  // The widget is filled only for a due reward, when HasReward has already made sure that the pool
  // is not null.
  if (isActive && _rewardsWidget) _rewardsWidget->Init(_dailyReward, 1, false, nullptr);
}

void DailyPuzzleEndLevelPopupController::TopBarActive(bool topBarEnabled) {
  if (_fakeTopBarRaycaster) _fakeTopBarRaycaster->SetEnabled(topBarEnabled);
  if (_topBar) _topBar->SetInteractable(topBarEnabled);
}

void DailyPuzzleEndLevelPopupController::OnAppeared() {
  SoundPlayer::Play("stg_victory");
  UIViewController::OnAppeared();
  if (_achievedStarsController) _achievedStarsController->StartAnimation();
  // Without a reward the completion step runs at once, so the next button does not wait for the
  // stars' animation.
  if (HasReward())
    RewardsAnimations();
  else
    OnAnimationsComplete();
}

void DailyPuzzleEndLevelPopupController::RewardsAnimations() {
  // Completion has to run even with no widget to animate, or the next button would stay hidden and
  // the popup could not be left. In that case no reward is tracked.
  if (!_rewardsWidget) {
    OnAnimationsComplete();
    return;
  }
  // The callback may run after the popup is gone, so it holds a weak reference and does nothing if
  // the lock fails. Capturing this directly could reach a destroyed popup.
  Engyn::WeakRef<DailyPuzzleEndLevelPopupController> self(
      Engyn::Ref<DailyPuzzleEndLevelPopupController>(this));
  RewardsAnimations(_dailyReward, *_rewardsWidget, [self] {
    if (auto popup = self.Lock()) {
      popup->TrackLevelRewards();
      popup->OnAnimationsComplete();
    }
  });
}

void DailyPuzzleEndLevelPopupController::RewardsAnimations(const std::shared_ptr<ResourcePool>& rewards,
                                                           RewardsWidget& rewardsWidget,
                                                           std::function<void()> onFinishAction) {
  RewardWidgetAnimationHelper::Animate(rewardsWidget, rewards, _topBar, _fakeTopBar,
                                       std::move(onFinishAction));
}

void DailyPuzzleEndLevelPopupController::TrackLevelRewards() {
  if (!_trackingManager || !_dailyReward) return;
  const std::string category =
      _eventModeHandlers ? _eventModeHandlers->Definition().LevelTrackingHandler().TrackingCategory()
                         : std::string();
  // Sends one event for each resource in the pool, so a reward of two resources gives two events.
  // This runs when the animation ends, so a popup destroyed before then reports nothing.
  for (const auto& entry : *_dailyReward)
    _trackingManager->Economy.EconomyTrack({QPResourcesUtils::ResourceNameToType(entry.first), entry.first,
                                            entry.second, _baseBoard, category, RewardSubcategory, ""});
}

void DailyPuzzleEndLevelPopupController::OnAnimationsComplete() {
  if (_alreadyComplete) return;
  _alreadyComplete = true;
  if (_nextButton) _nextButton->GetSceneObject().SetActive(true);
  TopBarActive(true);
}

void DailyPuzzleEndLevelPopupController::OnNextLevel() {
  // In any other state the tap is dropped before it has an effect, so the offer and the exit are
  // not triggered while the popup is still appearing or already closing.
  if (State() != ViewState::Shown) return;
  SoundPlayer::Play("btn_main");
  if (_dictionaryButton) _dictionaryButton->RestoreParent(false);
  if (_topBar) {
    _topBar->RestoreAllContainersParent();
    _topBar->GetSceneObject().SetActive(true);
  }
  if (_baseBoard) {
    // The daily board's Init marks its level as repeating, so the rater receives false: a daily
    // puzzle is not reported as a first completion.
    if (const auto& rater = _baseBoard->Given().Rater)
      rater->OnLevelCompleted(!_baseBoard->Model().IsRepeatingLevel());
  }
  if (_offerManager) _offerManager->TryTriggerOffer();
  SoundPlayer::Play("btn_close");
  // The popup comes off the stack before the level is quit, so the exit does not start with it
  // still there.
  if (auto stack = _stack.Lock()) stack->PopImmediate();
  if (_baseBoard && _baseBoard->BoardSceneController())
    _baseBoard->BoardSceneController()->Exits.QuitLevelWithVictoryCheck();
}
