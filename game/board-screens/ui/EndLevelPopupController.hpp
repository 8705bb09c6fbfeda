#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "framework/base/Liveness.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/board-screens/ui/EndLevelProgressBarWidget.hpp"
#include "game/events/ui/EventsButtonController.hpp"
#include "game/store/ui/PiggyBankContributionController.hpp"
#include "platform/engyn/anim/Director.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/events/EventHandlers.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Renderer.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class BaseBoardController;
class GameModeScreen;
class InterstitialAdsManager;
class LevelModel;
class OfferManager;
class PlayerModel;
class ResourcePool;
class RewardsWidget;
class IBoardTopBar;
class TopBarView;
class TrackingManager;
class BundlePreloadManager;
class IEndLevelInfoIconDataProvider;
class InGameNotificationManager;
class IPiggyBankFeatureStatus;
class IPiggyBankManager;
class IPiggyBankScheduleManager;
class RegionManager;
namespace Lanternfold::AssetBundlesClient {
class AssetBundleManager;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}

// The popup's other services, each optional, given with the popup's own at each Init.
struct EndLevelServices {
  std::shared_ptr<InGameNotificationManager> Notifications;
  std::shared_ptr<IPiggyBankFeatureStatus> PiggyStatus;
  std::shared_ptr<IPiggyBankManager> PiggyBank;
  std::shared_ptr<IPiggyBankScheduleManager> PiggySchedule;
  std::vector<std::shared_ptr<IEndLevelInfoIconDataProvider>> InfoIcons;
  std::shared_ptr<RegionManager> Regions;
  std::shared_ptr<Lanternfold::AssetBundlesClient::AssetBundleManager> Bundles;
  std::shared_ptr<BundlePreloadManager> Preload;
  // It holds this popup.
  Engyn::WeakRef<Lanternfold::GUIControl::UIStackController> Stack;
};

// The popup of a won level: the level's travel points counted into the player's total, the
// chapter bar with its reward, the piggy bank's share and the mode's own animation, then the
// next-level button. Closing it goes on to the next level in the same board screen (through
// the get-animal popup when an animal was rescued), or out of the board when the mode has no
// next level. The appear timeline calls its two signal handlers.
class EndLevelPopupController : public Lanternfold::GUIControl::UIViewController,
                                public Engyn::IPointerClickHandler {
  ENGYN_TYPE(EndLevelPopupController, (Lanternfold::GUIControl::UIViewController))
 public:
  static constexpr int MaxScoreTextAnimDuration = 7;
  static constexpr float ScoreGrowDuration = 0.4f;
  static constexpr float ElementAppearAnimDuration = 0.2f;
  static constexpr float kInfoIconsAppearAnimDuration = 0.2f;
  static constexpr float kScoreSoundInterval = 0.1f;
  static constexpr float kScoreHold = 1.f;
  static constexpr float kAppearWait = 0.6f;
  static constexpr float kAppearWaitWithoutChapter = 0.4f;
  static constexpr const char* MarkerTrackName = "MarkerTrack";
  static constexpr const char* NotInactiveText = "To apply appear animation, object should be inactive";
  static constexpr const char* NoCanvasGroupText =
      "To apply appear animation, object should have a 'CanvasGroup' component";
  static constexpr const char* NoRewardPerChapterText = "At least we should have one reward per chapter";

  EndLevelPopupController();

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_nextButton", _nextButton);
    v("_fakeTopBar", _fakeTopBar);
    v("_foreground", _foreground);
    v("_levelTitle", _levelTitle);
    v("_chapterRewardWidget", _chapterRewardWidget);
    v("_introAnimation", _introAnimation);
    v("_director", _director);
    v("_fakeTopBarRaycaster", _fakeTopBarRaycaster);
    v("_fakeTopBarCanvas", _fakeTopBarCanvas);
    v("_canvasMainArea", _canvasMainArea);
    v("_canvas", _canvas);
    v("_eventButtonController", _eventButtonController);
    v("_scoreFx", _scoreFx);
    v("_scoreWidget", _scoreWidget);
    v("_scoreText", _scoreText);
    v("_canvasGroupRescuePoint", _canvasGroupRescuePoint);
    v("_piggyContributionController", _piggyContributionController);
    v("_leftIconsContainer", _leftIconsContainer);
    v("_rightIconsContainer", _rightIconsContainer);
    v("_rendererGlowVFX", _rendererGlowVFX);
    v("_rendererImpactVFX", _rendererImpactVFX);
    v("_rendererRescueVFX", _rendererRescueVFX);
    v("_rendererRescue2VFX", _rendererRescue2VFX);
  }
  template <class M>
  static void Methods(M& m) {
    m("OnNextLevel", &EndLevelPopupController::OnNextLevel);
    m("OnClickRescuePoint", &EndLevelPopupController::OnClickRescuePoint);
    m("OnSignalStartScoreAnimation", &EndLevelPopupController::OnSignalStartScoreAnimation);
    m("OnIntroFinished", &EndLevelPopupController::OnIntroFinished);
  }

  // Called once, right after the popup is pushed; the board hands over its bar as it knows it.
  void Init(std::shared_ptr<LevelModel> level, Engyn::Ref<IBoardTopBar> topBar,
            BaseBoardController* baseBoard, GameModeScreen* eventModeHandlers);

  // The appear timeline's signals.
  void OnSignalStartScoreAnimation();
  void OnIntroFinished();
  // The next-level button.
  void OnNextLevel();
  // A tap on the rescue points: the score tutorial, once the sequence is complete.
  void OnClickRescuePoint();
  // After the popup has left: the next level, or out of the board.
  void GoOnNextLevel();
  // The fake top bar's input and the real top bar's together.
  void TopBarActive(bool enabled);
  // Flies a widget's rewards to the top bar through the popup's top bars.
  void RewardsAnimations(const std::shared_ptr<ResourcePool>& rewards, RewardsWidget& rewardsWidget,
                         std::function<void()> onFinish);
  // The end of the sequence, at most once: the chapter reward granted, the next button shown.
  void OnAnimationsComplete();
  // A tap on the popup before the next button: the counting ends at once, the points and the
  // chapter reward are the same as after waiting, and the next button shows (after the reward's
  // flight, when the level carries one).
  void FinishCounting();
  void OnPointerClick(Engyn::PointerEventData& eventData) override;

  void OnAppeared() override;
  void OnDisappeared() override;
  // The back key: the next-level button while it shows.
  void Close() override;

  // Offered to the mode's end-level animation.
  BaseBoardController* BaseBoard() const { return _baseBoard; }
  const Engyn::Ref<::EventsButtonController>& EventsButtonController() const {
    return _eventButtonController;
  }
  const Engyn::Ref<Engyn::Transform>& Foreground() const { return _foreground; }
  const Engyn::Ref<Engyn::Transform>& FakeTopBar() const { return _fakeTopBar; }
  bool AlreadyComplete = false;

  const Engyn::Ref<::TopBarView>& TopBar() const { return _topBar; }
  const std::shared_ptr<LevelModel>& Level() const { return _levelModel; }
  GameModeScreen* Handlers() const { return _eventModeHandlers; }
  bool Initialized() const { return _initialized; }
  bool SkipChapterRewards() const { return _skipChapterRewards; }
  bool IntroFinished() const { return _isIntroFinished; }
  const Engyn::Ref<Engyn::Button>& NextButton() const { return _nextButton; }
  const Engyn::Ref<EndLevelProgressBarWidget>& ChapterRewardWidget() const { return _chapterRewardWidget; }
  const Engyn::Ref<Engyn::Director>& IntroAnimation() const { return _introAnimation; }
  const Engyn::Ref<Engyn::Director>& ScoreDirector() const { return _director; }
  const Engyn::Ref<Engyn::TextLabel>& ScoreText() const { return _scoreText; }
  const Engyn::Ref<Engyn::CanvasGroup>& LeftIconsContainer() const { return _leftIconsContainer; }
  const Engyn::Ref<Engyn::CanvasGroup>& RightIconsContainer() const { return _rightIconsContainer; }
  // The end-level routine is running or has run.
  bool SequenceStarted() const { return _sequenceStarted; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  static Engyn::Routine EndLevelRoutine(Engyn::Ref<EndLevelPopupController> self);
  static Engyn::Routine ScoreRoutine(Engyn::Ref<EndLevelPopupController> self);
  // The element set up for its appearance and its tweens added to the sequence; false (logged)
  // when it cannot appear.
  bool AppendAppear(Engyn::tween::Sequence& sequence, Engyn::SceneObject* element);
  bool HasToShowPiggyContribution() const;
  void ShowInfoIcons();
  void PreDownloadRegions();
  // The chapter reward's flight was under way when the popup went: what it owes is credited by
  // the rewards widget, and the reward is marked here so it is not granted again.
  void SettleChapterReward();

  Engyn::Ref<Engyn::Button> _nextButton;
  Engyn::Ref<Engyn::Transform> _fakeTopBar;
  Engyn::Ref<Engyn::Transform> _foreground;
  Engyn::Ref<Lanternfold::Locale::LocalizedTextMesh> _levelTitle;
  Engyn::Ref<EndLevelProgressBarWidget> _chapterRewardWidget;
  Engyn::Ref<Engyn::Director> _introAnimation;
  Engyn::Ref<Engyn::Director> _director;
  Engyn::Ref<Engyn::GraphicRaycaster> _fakeTopBarRaycaster;
  Engyn::Ref<Engyn::Canvas> _fakeTopBarCanvas;
  Engyn::Ref<Engyn::Canvas> _canvasMainArea;
  Engyn::Ref<Engyn::Canvas> _canvas;
  Engyn::Ref<::EventsButtonController> _eventButtonController;
  Engyn::Ref<Engyn::SceneObject> _scoreFx;
  Engyn::Ref<Engyn::SceneObject> _scoreWidget;
  Engyn::Ref<Engyn::TextLabel> _scoreText;
  Engyn::Ref<Engyn::CanvasGroup> _canvasGroupRescuePoint;
  Engyn::Ref<PiggyBankContributionController> _piggyContributionController;
  Engyn::Ref<Engyn::CanvasGroup> _leftIconsContainer;
  Engyn::Ref<Engyn::CanvasGroup> _rightIconsContainer;
  Engyn::Ref<Engyn::Renderer> _rendererGlowVFX;
  Engyn::Ref<Engyn::Renderer> _rendererImpactVFX;
  Engyn::Ref<Engyn::Renderer> _rendererRescueVFX;
  Engyn::Ref<Engyn::Renderer> _rendererRescue2VFX;

  std::shared_ptr<LevelModel> _levelModel;
  Engyn::Ref<::TopBarView> _topBar;
  Guarded<::BaseBoardController> _baseBoard;
  Guarded<GameModeScreen> _eventModeHandlers;
  std::shared_ptr<GameModeScreen> _handlersUntilComplete;

 public:
  // The services the popup is given at each Init (Services::Inject); those the game always binds
  // (its defaults: tracking, offers, adverts) are required.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<EndLevelPopupController>& d);

 private:
  std::shared_ptr<PlayerModel> _player;
  EndLevelServices _services;
  std::shared_ptr<TrackingManager> _trackingManager;
  std::shared_ptr<OfferManager> _offerManager;
  std::shared_ptr<InterstitialAdsManager> _interstitialAdsManager;
  const float Wait100Milliseconds;
  bool _initialized = false;
  bool _firstAppeared = true;
  bool _skipChapterRewards = false;
  bool _tapToContinue = false;
  bool _isIntroFinished = false;
  bool _sequenceStarted = false;
  bool _rewardSettled = false;
  // The travel points the score step moved into the total, and whether it tracked them.
  int64_t _movedPoints = 0;
  bool _movedPointsTracked = false;
  bool _finishingNow = false;
  bool _finishWhenStarted = false;
  Engyn::Routine _endLevelRoutine;
  std::vector<Engyn::Ref<Engyn::SceneObject>> _infoIcons;
};
