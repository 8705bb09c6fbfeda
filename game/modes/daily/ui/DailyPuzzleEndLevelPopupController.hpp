#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "game/ads-notifications/AdsSource.hpp"
#include "game/board-screens/ui/EndLevelStarWidgetController.hpp"
#include "game/shell/ui/ParentSwaper.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

class BaseBoardController;
class GameModel;
class DailyPuzzleModel;
class GameModeScreen;
class InterstitialAdsManager;
class LevelModel;
class OfferManager;
class ResourcePool;
class IBoardTopBar;
class TopBarView;
class TrackingManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The popup of a completed daily puzzle: the stars won and, on the puzzle's first completion, a
// reward drawn from the daily pools that flies into the wallet; its next button leaves the board.
class DailyPuzzleEndLevelPopupController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(DailyPuzzleEndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr AdsSource _kAdSource = AdsSource::DailyPuzzle;
  static constexpr const char* RewardSubcategory = "level_complete_reward";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_nextButton", _nextButton);
    v("_fakeTopBar", _fakeTopBar);
    v("_fakeTopBarRaycaster", _fakeTopBarRaycaster);
    v("_rewardsContainer", _rewardsContainer);
    v("_rewardsWidget", _rewardsWidget);
    v("_achievedStarsController", _achievedStarsController);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnNextLevel", &DailyPuzzleEndLevelPopupController::OnNextLevel);
  }

  // Right after the board has credited the stars and recorded the finished puzzle.
  void Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle, int32_t stars, Engyn::Ref<IBoardTopBar> topBar,
            BaseBoardController* baseBoard, GameModeScreen* eventModeHandlers);
  void OnAppeared() override;
  // The popup closes only through its next button.
  void Close() override {}
  // Only while the popup is shown: the top bar back, out of the board.
  void OnNextLevel();

  void BasicSetUp();
  void StarSetUp();
  void RewardSetUp(bool isActive);
  // The fake top bar's input and the real top bar's together.
  void TopBarActive(bool topBarEnabled);
  void RewardsAnimations();
  // Flies any pool into the given widget through the popup's top bars.
  void RewardsAnimations(const std::shared_ptr<ResourcePool>& rewards, RewardsWidget& rewardsWidget,
                         std::function<void()> onFinishAction);
  // At most once: the next button shown, the top bars live.
  void OnAnimationsComplete();
  void TrackLevelRewards();

  const std::shared_ptr<DailyPuzzleModel>& DailyPuzzle() const { return _dailyPuzzleModel; }
  int32_t Stars() const { return _dailyPuzzleStars; }
  BaseBoardController* BaseBoard() const { return _baseBoard; }
  GameModeScreen* Handlers() const { return _eventModeHandlers; }
  bool AlreadyComplete() const { return _alreadyComplete; }
  // The reward drawn for this popup; none when the daily pools offer none.
  const std::shared_ptr<ResourcePool>& DailyReward() const { return _dailyReward; }
  const Engyn::Ref<Engyn::Button>& NextButton() const { return _nextButton; }
  const Engyn::Ref<Engyn::SceneObject>& RewardsContainer() const { return _rewardsContainer; }
  const Engyn::Ref<::RewardsWidget>& Rewards() const { return _rewardsWidget; }
  const Engyn::Ref<EndLevelStarWidgetController>& AchievedStars() const { return _achievedStarsController; }

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<DailyPuzzleEndLevelPopupController>& d);

 private:
  bool HasReward() const;

  Engyn::Ref<Engyn::Button> _nextButton;
  Engyn::Ref<Engyn::Transform> _fakeTopBar;
  Engyn::Ref<Engyn::GraphicRaycaster> _fakeTopBarRaycaster;
  Engyn::Ref<Engyn::SceneObject> _rewardsContainer;
  Engyn::Ref<::RewardsWidget> _rewardsWidget;
  Engyn::Ref<EndLevelStarWidgetController> _achievedStarsController;

  bool _alreadyComplete = false;
  std::shared_ptr<DailyPuzzleModel> _dailyPuzzleModel;
  int32_t _dailyPuzzleStars = 0;
  Engyn::Ref<ParentSwaper> _dictionaryButton;
  Guarded<GameModeScreen> _eventModeHandlers;
  std::shared_ptr<InterstitialAdsManager> _interstitialAdsManager;
  std::shared_ptr<::LevelModel> _levelModel;
  std::shared_ptr<OfferManager> _offerManager;
  Engyn::Ref<::TopBarView> _topBar;
  std::shared_ptr<TrackingManager> _trackingManager;
  Guarded<::BaseBoardController> _baseBoard;
  std::shared_ptr<ResourcePool> _dailyReward;
  std::shared_ptr<GameModel> _gameModel;
  // It holds this popup.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> _stack;
};
