#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "framework/dependency/ServiceDependency.hpp"
#include "framework/gui/UIViewController.hpp"
// The scene parts' types, complete: a screen made by code (AddComponent) reads its fields.
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace Engyn {
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace Engyn
namespace Engyn::tween {
class Tween;
}
namespace Lanternfold::GUIControl {
class UIStackController;
}
class BaseBoardController;
class BlurBackgroundDataModel;
class CustomBackground;
class DailyPuzzleModel;
class EventModeScreenHandlers;
class GameModel;
class HintManager;
class IBoardDataTracker;
class ILivesManager;
class ILivesUIFlowHelper;
class LevelModel;
class MapModel;
class MatchInfo;
class PlayerModel;
class ResourcesCost;
class ShareScreenShotHintPopupController;
class TrackingManager;
class TriviaModeHandlers;
enum class LivesChangeSource : int32_t;

// The level screen: one board (a campaign level, a duel, the puzzle of the day or a trivia
// question) with its wheel, top bar, power-up buttons and popups. An Init picks the board
// controller before the screen starts; the screen loads the level into it when it starts, relays
// the power-up buttons, shows or hides the input blocker, ticks its listeners every frame and
// runs the ways out (next level, replay, back to the map).
class BoardSceneController : public Lanternfold::GUIControl::UIViewController {
  ENGYN_TYPE(BoardSceneController, (Lanternfold::GUIControl::UIViewController))
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;
  using PushExternalPopup = std::function<Engyn::Ref<UIViewController>()>;
  // The blocker's full opacity (100 of 255) and the time of its fades.
  static constexpr float kBlockerMaxAlpha = 100.f / 255.f;
  static constexpr float kBlockerFadeTime = 0.1f;
  static constexpr int32_t kDailyPuzzleLevel = -10;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_topBar", TopBarArea.TopBar);
    v("_boardTextFeedbackController", TopBarArea.BoardTextFeedbackController);
    v("_backgroundLoader", BoardArea.BackgroundLoader);
    v("_blockingImage", BoardArea.BlockingImage);
    v("_shareScreenShotHintPopupPrefab", Popups.ShareScreenShotHintPopupPrefab);
    v("_timeLeftController", TopBarArea.TimeLeftController);
    v("_hintPowerUp", PowerUps.HintPowerUpButton);
    v("_selectPowerUp", PowerUps.SelectPowerUpButton);
    v("_superHintPowerUp", PowerUps.SuperHintPowerUpButton);
    v("_hintArrowPrefab", PowerUps.HintArrowPrefab);
    v("_hintLayer", PowerUps.HintLayer);
    v("_tilePrefab", BoardArea.TilePrefab);
    v("_defaultBackBoard", BoardArea.DefaultBackBoard);
    v("_fronBoard", BoardArea.FronBoard);
    v("_boardFxContainer", BoardArea.BoardFxContainer);
    v("_outScreenLeft", BoardArea.OutScreenLeft);
    v("_outScreenRight", BoardArea.OutScreenRight);
    v("_outScreenTop", BoardArea.OutScreenTop);
    v("_outScreenBot", BoardArea.OutScreenBot);
    v("_boardAnimator", BoardArea.BoardAnimator);
    v("_bottomLabelAnimation", TopBarArea.BottomLabelAnimation);
    v("_boardTutorialManager", BoardArea.BoardTutorialManager);
    v("_collectibleSpawner", BoardArea.CollectibleSpawner);
    v("_collectiblesRoot", BoardArea.CollectiblesRoot);
    v("_comboController", BoardArea.ComboController);
    v("_multiplayerComboController", BoardArea.MultiplayerCombo);
    v("_letterSelector", BoardArea.LetterSelector);
    v("_messageSystemController", TopBarArea.MessageSystemController);
    v("_giantPanelController", BoardArea.GiantPanelController);
    v("_gotItPopupController", Popups.GotItPopupController);
    v("_replayLevelPopup", Popups.ReplayLevelPopup);
    v("_endLevelPopupPrefab", Popups.EndLevelPopupPrefab);
    v("_dailyPuzzleEndLevelPopupPrefab", Popups.DailyPuzzleEndLevelPopupPrefab);
    v("multiplayerEndLevelPopupController", Popups.MultiplayerEndLevelPopupPrefab);
    v("_losePopupPrefab", Popups.LosePopupPrefab);
    v("_getAnimalPopupPrefab", Popups.GetAnimalPopupPrefab);
    v("_dailyGoalProgressPopup", Popups.DailyGoalProgressPopup);
    v("_dailyGoalPopup", Popups.DailyGoalPopup);
    v("_dictionaryPopupPrefab", Popups.DictionaryPopupPrefab);
    v("multiplayerIngameController", BoardArea.MultiplayerIngameController);
    v("_travelingLetterMultiplayer", BoardArea.TravelingLetterMultiplayer);
    v("_travelingExtraScoreMultiplayer", BoardArea.TravelingExtraScoreMultiplayer);
    v("_travelingLetterPrefab", BoardArea.TravelingLetterPrefab);
    v("_travelingLetterHintPrefab", BoardArea.TravelingLetterHintPrefab);
    v("_travelingLetterForLetterSelection", BoardArea.TravelingLetterForLetterSelection);
    v("_triviaQuestionsPanelController", BoardArea.TriviaQuestionsPanel);
  }
  template <class M>
  static void Methods(M& m) {
    m("HintPowerUp", &BoardSceneController::HintPowerUp);
    m("SuperHintPowerUp", &BoardSceneController::SuperHintPowerUp);
    m("SelectLetterPowerUp", &BoardSceneController::SelectLetterPowerUp);
    m("OnShareScreenShoot", &BoardSceneController::OnShareScreenShoot);
  }

  BoardSceneController();
  ~BoardSceneController() override;

  // Entry, once before the screen starts. The screen keeps the bundle for as long as it lives.
  void Init(int32_t level, Engyn::Ref<Engyn::Sprite> oldBackground,
            std::shared_ptr<EventModeScreenHandlers> eventModeHandlers, bool isInfiniteContent);
  void Init(std::shared_ptr<MatchInfo> matchInfo, int32_t level, Engyn::Ref<Engyn::Sprite> oldBackground,
            std::shared_ptr<EventModeScreenHandlers> eventModeHandlers);
  void Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle, Engyn::Ref<Engyn::Sprite> oldBackground,
            std::shared_ptr<EventModeScreenHandlers> eventModeHandlers);
  // A trivia run: question 0 first, no previous background.
  void Init(std::shared_ptr<TriviaModeHandlers> eventModeHandlers);
  // Builds the hint manager and the board controller `make` gives for it, then CommonInit.
  void InitWith(
      int32_t level, Engyn::Ref<Engyn::Sprite> oldBackground,
      std::shared_ptr<EventModeScreenHandlers> eventModeHandlers,
      const std::function<std::shared_ptr<::BaseBoardController>(std::shared_ptr<HintManager>)>& make);
  void CommonInit(Engyn::Ref<Engyn::Sprite> oldBackground,
                  std::shared_ptr<EventModeScreenHandlers> eventModeHandlers);

  // Builds the board's settings and loads the current level into the board controller.
  void LoadLevel(bool onStart);
  void LoadBackground(bool onStart, const std::shared_ptr<CustomBackground>& customBackground);
  void InitStartLevelPopups();
  std::shared_ptr<LevelModel> GetCurrentLevelModel();

  // After a level.
  void PlayNextLevel();
  void ReplayCurrentLevel();
  void TryToReplayCurrentLevel();
  void GoToNodeMap() { GoToNodeMap(false); }
  void GoToNodeMap(bool unlockingWorld);
  void SetUpMapView(bool unlockingWorld);
  void SetupMapForRewards();
  bool HasPendingMapReward();

  // Ways out: (removeLife, checkForRewards, playerDriven) as (false, true, false), (false, false,
  // false), (true, false, false) and (false, false, true).
  void QuitLevelWithVictoryCheck() { QuitLevel(false, true, false); }
  void QuitLevelWithoutRemovingLives() { QuitLevel(false, false, false); }
  void QuitLevelAndRemoveLife() { QuitLevel(true, false, false); }
  void QuitLevelPlayerDriven() { QuitLevel(false, false, true); }
  virtual void QuitLevel(bool removeLife, bool checkForRewards, bool playerDriven);

  // The board controller's failure: deletes the saved level (a life too with a life system).
  void FailLevel();
  void LoseLiveAndDeleteData(LivesChangeSource source);

  // Power-up buttons' success actions.
  void HintPowerUp();
  void SuperHintPowerUp();
  void SelectLetterPowerUp();
  bool CanUsePowerUp() const;
  void OnLetterSelected(Tile& tile);
  void StopSelectingLetter();
  void OnPowerUpSpent(const ResourcesCost& cost, bool usedItem, QPResourcesUtils::ResourceType resourceType);
  // Only the daily puzzle switches its hint buttons.
  void SetHintButtonsInteractable(bool interactable);
  void OnLetterAnimationEnded() { SetHintButtonsInteractable(true); }

  // The blocker over the board: at full opacity at once, fading in over `duration`, or at
  // `alpha` at once (`duration` unused). Each at once form stops a running fade-out.
  void BlockBoard();
  void BlockBoard(float duration);
  void BlockBoard(float duration, float alpha);
  // Hidden at once, or faded out over `duration` and hidden at the end.
  void UnblockBoard();
  void UnblockBoard(float duration);

  void BlurBackground(bool active);
  void SetupBlurBackground();
  void LoadRegionBackground(const std::string& backgroundBundle);

  // One external popup at a time over the board, none during a board tutorial. The function
  // creates and pushes the popup and returns it (or none).
  bool TryAddExternalPopup(const PushExternalPopup& pushExternalPopup);
  bool CanAddExternalPopup() const;

  // The screenshot button: captures the screen into the other of the two screenshot files,
  // then opens the share popup.
  void OnShareScreenShoot();
  Engyn::Routine CaptureScreenShot();

  bool IsDailyPuzzle() const { return _dailyPuzzle != nullptr; }
  // The board controller is the trivia board.
  bool IsTrivialMode() const;

  int32_t CurrentLevel = 0;
  const std::shared_ptr<::BaseBoardController>& BaseBoardController() const { return _baseBoardController; }
  int32_t CurrentLevelModelIndex() const { return _currentLevelModelIndex; }
  const std::shared_ptr<EventModeScreenHandlers>& Handlers() const { return _eventModeHandlers; }
  const std::shared_ptr<::HintManager>& GetHintManager() const { return _hintManager; }
  const std::shared_ptr<DailyPuzzleModel>& DailyPuzzle() const { return _dailyPuzzle; }
  bool SelectLetterPowerUpActive() const { return _selectLetterPowerUpActive; }
  const std::vector<Engyn::Ref<UIViewController>>& ExternalPopups() const { return _externalPopups; }

  // The scene parts set on the template, grouped by the part of the screen they belong to; the
  // template names each by its own field name (Fields), whatever record holds it.
  // The top bar and what shows over the board's top: time, messages, feedback, the level label.
  struct TopBarParts {
    Engyn::Ref<::TopBarController> TopBar;
    Engyn::Ref<::TimeLeftController> TimeLeftController;
    Engyn::Ref<::MessageSystemController> MessageSystemController;
    Engyn::Ref<::BoardTextFeedbackController> BoardTextFeedbackController;
    Engyn::Ref<Engyn::LegacyAnimation> BottomLabelAnimation;
  };
  // The power-up buttons and the hint arrow's layer.
  struct PowerUpParts {
    Engyn::Ref<PowerUpButtonController> HintPowerUpButton;
    Engyn::Ref<PowerUpButtonController> SelectPowerUpButton;
    Engyn::Ref<PowerUpButtonController> SuperHintPowerUpButton;
    Engyn::Ref<Engyn::SceneObject> HintArrowPrefab;
    Engyn::Ref<Engyn::SceneObject> HintLayer;
  };
  // The board, its tiles, wheel, items, flying letters and the boards of the other modes.
  struct BoardAreaParts {
    Engyn::Ref<::BoardBackgroundLoader> BackgroundLoader;
    Engyn::Ref<Engyn::Image> BlockingImage;
    Engyn::Ref<Tile> TilePrefab;
    Engyn::Ref<Engyn::RectTransform> DefaultBackBoard;
    Engyn::Ref<Engyn::RectTransform> FronBoard;
    Engyn::Ref<Engyn::RectTransform> BoardFxContainer;
    Engyn::Ref<Engyn::RectTransform> OutScreenLeft;
    Engyn::Ref<Engyn::RectTransform> OutScreenRight;
    Engyn::Ref<Engyn::RectTransform> OutScreenTop;
    Engyn::Ref<Engyn::RectTransform> OutScreenBot;
    Engyn::Ref<::BoardAnimator> BoardAnimator;
    Engyn::Ref<::BoardTutorialManager> BoardTutorialManager;
    Engyn::Ref<::CollectibleSpawner> CollectibleSpawner;
    Engyn::Ref<Engyn::SceneObject> CollectiblesRoot;
    Engyn::Ref<::ComboController> ComboController;
    Engyn::Ref<MultiplayerComboController> MultiplayerCombo;
    Engyn::Ref<::LetterSelector> LetterSelector;
    Engyn::Ref<::GiantPanelController> GiantPanelController;
    Engyn::Ref<::MultiplayerIngameController> MultiplayerIngameController;
    Engyn::Ref<Engyn::SceneObject> TravelingLetterMultiplayer;
    Engyn::Ref<Engyn::SceneObject> TravelingExtraScoreMultiplayer;
    Engyn::Ref<Engyn::SceneObject> TravelingLetterPrefab;
    Engyn::Ref<Engyn::SceneObject> TravelingLetterHintPrefab;
    Engyn::Ref<Engyn::SceneObject> TravelingLetterForLetterSelection;
    Engyn::Ref<TriviaQuestionsPanelController> TriviaQuestionsPanel;
  };
  // The popups' templates and the popups on the screen.
  struct PopupParts {
    Engyn::Ref<Engyn::SceneObject> ShareScreenShotHintPopupPrefab;
    Engyn::Ref<::GotItPopupController> GotItPopupController;
    Engyn::Ref<::ReplayLevelPopup> ReplayLevelPopup;
    Engyn::Ref<Engyn::SceneObject> EndLevelPopupPrefab;
    Engyn::Ref<Engyn::SceneObject> DailyPuzzleEndLevelPopupPrefab;
    Engyn::Ref<Engyn::SceneObject> MultiplayerEndLevelPopupPrefab;
    Engyn::Ref<Engyn::SceneObject> LosePopupPrefab;
    Engyn::Ref<Engyn::SceneObject> GetAnimalPopupPrefab;
    Engyn::Ref<Engyn::SceneObject> DailyGoalProgressPopup;
    Engyn::Ref<Engyn::SceneObject> DailyGoalPopup;
    Engyn::Ref<Engyn::SceneObject> DictionaryPopupPrefab;
  };
  TopBarParts TopBarArea;
  PowerUpParts PowerUps;
  BoardAreaParts BoardArea;
  PopupParts Popups;

  // The map's board modifiers read it there.
  const Engyn::Ref<BoardBackgroundLoader>& BackgroundLoader() const { return BoardArea.BackgroundLoader; }

  // The power-up used (its openers and the hint manager listen).
  Engyn::Event<QPResourcesUtils::ResourceType>& OnPowerUpUsed() { return _onPowerUpUsed; }
  // Every frame.
  Engyn::Event<>& OnSceneUpdate() { return _onSceneUpdate; }
  // The screen was left.
  Engyn::Event<>& OnExitBoard() { return _onExitBoard; }
  // True when select mode was cancelled, false when it was switched on.
  Engyn::Event<bool>& OnSelectLetterPowerUpPressed() { return _onSelectLetterPowerUpPressed; }
  Engyn::Event<>& OnSelectLetterWithPowerUpActive() { return _onSelectLetterWithPowerUpActive; }

  void OnAwake() override;
  void OnStart() override;
  void OnDestroyed() override;
  void OnAppeared() override;
  void OnDisappearing() override;
  bool OnBeforeClose() override;
  // The back key: the top bar's back button.
  void Close() override;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  Engyn::Ref<BoardSceneController> SelfRef();
  void KillUnblocking();
  void SetBlockerAlpha(float alpha);
  // Each waits across frames; `self` ends them once the screen is gone.
  static Engyn::Routine ExitBoard(Engyn::Ref<BoardSceneController> self, bool checkForRewards);
  static Engyn::Routine GoToNodeMapCoroutine(Engyn::Ref<BoardSceneController> self);
  static Engyn::Routine CaptureScreenShotRoutine(Engyn::Ref<BoardSceneController> self);
  void StartOnAppRunner(Engyn::Routine routine);
  void SetBackButtonEnabled(bool enabled);
  void RestoreSelectCanvasOrder();
  void ShowSelectTileMessage(bool show);
  void PowerUpUsed(const Engyn::Ref<PowerUpButtonController>& button, const char* sound,
                   QPResourcesUtils::ResourceType type);

  // Services and state.
  std::shared_ptr<::BaseBoardController> _baseBoardController;
  int32_t _currentLevelModelIndex = 0;
  std::shared_ptr<DailyPuzzleModel> _dailyPuzzle;
  std::shared_ptr<EventModeScreenHandlers> _eventModeHandlers;
  std::shared_ptr<::HintManager> _hintManager;
  std::shared_ptr<MapModel> _mapModel;
  Engyn::Ref<Lanternfold::GUIControl::UIStackController> _stackController;

 public:
  // The services the screen is given at its start (Services::Inject); the tracking, which the
  // game always binds, is required.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BoardSceneController>& d);

 private:
  std::shared_ptr<PlayerModel> _playerModel;
  std::shared_ptr<GameModel> _gameModel;
  std::shared_ptr<TrackingManager> _trackingManager;
  std::shared_ptr<ILivesManager> _livesManager;
  std::shared_ptr<ILivesUIFlowHelper> _livesFlowHelper;
  std::vector<std::shared_ptr<IBoardDataTracker>> _boardDataTrackers;
  mutable std::vector<Engyn::Ref<UIViewController>> _externalPopups;
  bool _selectLetterPowerUpActive = false;
  Engyn::Ref<Engyn::Canvas> _selectPowerUpCanvas;
  int _selectPowerUpCanvasLayerBackup = 0;
  // The running fade-out of the blocker.
  std::shared_ptr<Engyn::tween::Tween> _unblockingBoard;
  std::shared_ptr<BlurBackgroundDataModel> _blurBackgroundData;
  std::shared_ptr<LevelModel> _levelModel;

  Engyn::Subscription _hintSpent;
  Engyn::Subscription _superHintSpent;
  Engyn::Subscription _selectSpent;
  Engyn::Subscription _tileRevealed;
  Engyn::Subscription _introComplete;
  Engyn::Event<QPResourcesUtils::ResourceType> _onPowerUpUsed;
  Engyn::Event<> _onSceneUpdate;
  Engyn::Event<> _onExitBoard;
  Engyn::Event<bool> _onSelectLetterPowerUpPressed;
  Engyn::Event<> _onSelectLetterWithPowerUpActive;
};
