#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/features/FeatureMilestoneData.hpp"
#include "game/features/TriviaScreenState.hpp"
#include "game/features/ui/FeatureMilestonesBarController.hpp"
#include "game/shell/ui/DownloadableUiAssetController.hpp"
#include "game/shell/ui/LockController.hpp"
#include "game/shell/ui/UIGrayscaleController.hpp"
#include "game/store/SpinningWheelModel.hpp"
#include "game/store/ui/SpinningWheelController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class FeatureMilestonesManager;
class GameModel;
class IAdsReminderManager;
class ISpinningWheelManager;
class InterstitialAdsManager;
class PlayerModel;
class TriviaBucketManager;
class TriviaFeature;
class TriviaFeatureActiveEventModel;
class TriviaTrackingManager;
class TriviaTutorialComponent;
template <class T>
class FeatureScheduleManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}

std::span<const Engyn::EnumName> EngynEnumNames(TriviaScreenState*);

// The waits of the trivia main screen, in game time.
namespace TriviaMainScreenTiming {
inline constexpr float kBarDelay = 0.5f;
inline constexpr float kInterstitialDelay = 1.f;
}  // namespace TriviaMainScreenTiming

// The trivia event's home: the time left, the milestones bar, the wheel (or the next milestone's
// big reward), the questions button that starts a run and the tutorial's info button. Back from
// a run, reached milestones are claimed one per call, each with the bar's fill and a reward popup.
class TriviaMainScreenController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(TriviaMainScreenController, (Lanternfold::GUIControl::UIViewController))
 public:
  using ScreenState = TriviaScreenState;
  using LocalizedTextMesh = Lanternfold::Locale::LocalizedTextMesh;
  using MilestonePtr = std::shared_ptr<FeatureMilestoneData>;
  static constexpr const char* kTemplateName = "Trivia/TriviaMainScreen";
  static constexpr const char* kUndefinedStateText =
      "Trying to update current Trivia Screen state but it's undefined";
  static constexpr const char* kNoQuestionsText = "Trivia questions pressed without questions: no run starts";
  static constexpr const char* kNextMilestoneKey = "trivia_main_screen_next_milestone";
  static constexpr const char* kDescKey = "trivia_main_screen_desc";
  static constexpr const char* kCompletedDescKey = "trivia_main_screen_completed_desc";
  static constexpr const char* kMainSound = "btn_main";
  static constexpr const char* kCloseSound = "btn_close";
  static constexpr int32_t kInterstitialLevel = 1;

  // One layout of the screen: shown, and its timeline played, while the screen is in its state.
  struct TimelineState {
    ScreenState State = ScreenState::Undefined;
    Engyn::Ref<Engyn::Director> Director;
    template <class V>
    void Fields(V& v) {
      v("State", State);
      v("Director", Director);
    }
  };

  // The view objects set on the template.
  struct Parts {
    Engyn::Ref<Engyn::Canvas> _screenContainer;
    Engyn::Ref<Engyn::TextLabel> _timeLeftText;
    Engyn::Ref<LocalizedTextMesh> _milestoneRemaining;
    Engyn::Ref<Engyn::Button> _closeButton;
    Engyn::Ref<Engyn::Button> _infoButton;
    Engyn::Ref<Engyn::Button> _previewOkButton;
    Engyn::Ref<SpinningWheelController> _spinningWheelController;
    Engyn::Ref<BoardSceneController> _boardScenePrefab;
    Engyn::Ref<FeatureMilestonesBarController> _featureMilestonesBarController;
    Engyn::Ref<Engyn::Button> _questionsButton;
    Engyn::Ref<DownloadableUiAssetController> _bigIconAsset;
    Engyn::Ref<LockController> _bigIconLockController;
    Engyn::Ref<UIGrayscaleController> _bigIconGrayscaleController;
    Engyn::Ref<Engyn::Button> _spinButton;
    std::vector<TimelineState> _stateTimelines;
    Engyn::Ref<LocalizedTextMesh> _topDesc;
    // The wheel's visuals: kept for the template, not used by the screen.
    Engyn::Ref<Engyn::SceneObject> _visualsModifiers;
    int32_t _visualState = 0;
  };

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_screenContainer", _view._screenContainer);
    v("_timeLeftText", _view._timeLeftText);
    v("_milestoneRemaining", _view._milestoneRemaining);
    v("_closeButton", _view._closeButton);
    v("_infoButton", _view._infoButton);
    v("_previewOkButton", _view._previewOkButton);
    v("_spinningWheelController", _view._spinningWheelController);
    v("_boardScenePrefab", _view._boardScenePrefab);
    v("_featureMilestonesBarController", _view._featureMilestonesBarController);
    v("_questionsButton", _view._questionsButton);
    v("_bigIconAsset", _view._bigIconAsset);
    v("_bigIconLockController", _view._bigIconLockController);
    v("_bigIconGrayscaleController", _view._bigIconGrayscaleController);
    v("_spinButton", _view._spinButton);
    v("_stateTimelines", _view._stateTimelines);
    v("_topDesc", _view._topDesc);
    v("_visualsModifiers", _view._visualsModifiers);
    v("_visualState", _view._visualState);
  }
  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<TriviaMainScreenController>& d);

  // The template of the built-in resources; none when missing.
  static Engyn::Ref<TriviaMainScreenController> LoadPrefab();

  // Before the push: the services, the wheel's theme (locked), the big icon's lock, the first claim.
  void Init();
  // Claims one reached milestone and starts its progress; false (the bar still follows the
  // points) when none was reached or while in preview.
  bool TryClaimCurrentMilestone();
  void UpdateState();
  ScreenState GetScreenState() const;
  void SetBigReward();
  void SpinButtonOnClick();
  void OnQuestionsPressed();
  void OnInfoPressed();
  void OnExitBoard();
  void Close() override;

  ScreenState CurrentState() const { return _currentState; }
  bool ButtonsEnabled() const { return _buttonsEnabled; }
  bool PlayingBoard() const { return _playingBoard; }
  const Parts& View() const { return _view; }
  const SpinningWheelThemePtr& Theme() const { return _theme; }
  const Liveness& Life() const { return _life; }

 protected:
  void OnLoad() override;
  void OnAppeared() override;
  void OnDestroyed() override;
  void Update() override;

 private:
  friend class TriviaMainScreenFlow;

  Parts _view;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stackController;
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<FeatureScheduleManager<TriviaFeature>> _scheduleManager;
  std::shared_ptr<TriviaBucketManager> _bucketManager;
  std::shared_ptr<TriviaFeatureActiveEventModel> _triviaFeatureActiveEventModel;
  std::shared_ptr<TriviaTrackingManager> _trackingManager;
  std::shared_ptr<InterstitialAdsManager> _interstitialManager;
  std::shared_ptr<ISpinningWheelManager> _spinningWheelManager;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<IAdsReminderManager> _adsReminderManager;
  std::shared_ptr<TriviaTutorialComponent> _tutorialComponent;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  SpinningWheelThemePtr _theme;
  ScreenState _currentState = ScreenState::Undefined;
  bool _playingBoard = false;
  bool _showNoAdsPopup = false;
  bool _buttonsEnabled = false;
  bool _noQuestionsLogged = false;
  bool _claimRunning = false;
  std::vector<Engyn::Subscription> _subscriptions;
  std::vector<Engyn::Subscription> _boardSubscriptions;
  Engyn::Subscription _interstitialState;
  Liveness _life;
};
