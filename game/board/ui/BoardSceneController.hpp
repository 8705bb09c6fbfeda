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
#include "game/board/ui/BoardSceneParts.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/IBoardTopBarHolder.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/GameModeTraits.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/shell/ui/ITopBarBackTarget.hpp"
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
namespace Lanternfold::GUIControl {
class UIStackController;
}
namespace Lanternfold::Utils {
class ICoroutineRunner;
}
class BaseBoardController;
class GameModeScreen;
class GameModel;
class HintManager;
class IBoardDataTracker;
class VanityManager;
class ILivesManager;
class ILivesUIFlowHelper;
class LevelModel;
class MapModel;
class PlayerModel;
class TrackingManager;

// The level screen: one board (a campaign level, a duel, the puzzle of the day or a trivia
// question) with its wheel, top bar, power-up buttons and popups. Init takes the mode, which makes
// its board kind, before the screen starts; the screen loads the level into it when it starts, relays
// the power-up buttons, shows or hides the input blocker, ticks its listeners every frame and
// runs the ways out (next level, replay, back to the map).
//
// The screen wires the parts it owns; each keeps its own state and is held by value under its
// name, so `screen.Exits.GoToNodeMap()`:
//   PowerUpActions  the power-up buttons' actions and the select power-up's letter selection,
//                   OnPowerUpUsed (the template's HintPowerUp, SuperHintPowerUp and
//                   SelectLetterPowerUp stay here and forward to it)
//   Blocker         the input blocker over the board (BlockBoard, UnblockBoard)
//   Exits           the ways out: PlayNextLevel, ReplayCurrentLevel, GoToNodeMap, the QuitLevel
//                   forms, FailLevel, OnExitBoard
//   Background      the board's background and its blur
//   Overlays        the external popups (TryAddExternalPopup) and the screenshot (the template's
//                   OnShareScreenShoot stays here and forwards to it)
class BoardSceneController : public Lanternfold::GUIControl::UIViewController, public ITopBarBackTarget {
  ENGYN_TYPE(BoardSceneController, (Lanternfold::GUIControl::UIViewController))
 public:
  using UIViewController = Lanternfold::GUIControl::UIViewController;
  using PushExternalPopup = BoardSceneOverlays::PushExternalPopup;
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

  // Entry, once before the screen starts: the hint manager, and the board kind the mode makes
  // for it (GameModeScreen::MakeBoard), then CommonInit. The screen keeps the mode for as long as
  // it lives.
  void Init(int32_t level, Engyn::Ref<Engyn::Sprite> oldBackground,
            std::shared_ptr<GameModeScreen> eventModeHandlers, bool isInfiniteContent);
  void CommonInit(Engyn::Ref<Engyn::Sprite> oldBackground, std::shared_ptr<GameModeScreen> eventModeHandlers);

  // Builds the board's settings and loads the current level into the board controller.
  void LoadLevel(bool onStart);
  void InitStartLevelPopups();
  std::shared_ptr<LevelModel> GetCurrentLevelModel();

  // The template's buttons (Methods).
  void HintPowerUp() { PowerUpActions.HintPowerUp(); }
  void SuperHintPowerUp() { PowerUpActions.SuperHintPowerUp(); }
  void SelectLetterPowerUp() { PowerUpActions.SelectLetterPowerUp(); }
  void OnShareScreenShoot() { Overlays.ShareScreenShot(); }

  // What the screen asks of the mode its board plays (the board kind's, taken at Init).
  const GameModeTraits& ModeTraits() const { return _modeTraits; }

  int32_t CurrentLevel = 0;
  const std::shared_ptr<::BaseBoardController>& BaseBoardController() const { return _baseBoardController; }
  int32_t CurrentLevelModelIndex() const { return _currentLevelModelIndex; }
  const std::shared_ptr<GameModeScreen>& Handlers() const { return _eventModeHandlers; }
  const std::shared_ptr<::HintManager>& GetHintManager() const { return _hintManager; }

  // The scene parts set on the template, grouped by the part of the screen they belong to; the
  // template names each by its own field name (Fields), whatever record holds it.
  // The top bar and what shows over the board's top: time, messages, feedback, the level label.
  struct TopBarParts {
    Engyn::Ref<IBoardTopBarHolder> TopBar;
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

  // Every frame.
  Engyn::Event<>& OnSceneUpdate() { return _onSceneUpdate; }

  // The parts (see above), made with the screen and gone with it.
  BoardScenePowerUps PowerUpActions;
  BoardSceneBlocker Blocker;
  BoardSceneExits Exits;
  BoardSceneBackground Background;
  BoardSceneOverlays Overlays;

  void OnAwake() override;
  void OnStart() override;
  void OnDestroyed() override;
  void OnAppeared() override;
  void OnDisappearing() override;
  bool OnBeforeClose() override;
  // The back key: the top bar's back button.
  void Close() override;
  void OnTopBarBack() override { Exits.BackPressed(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  friend class BoardScenePowerUps;
  friend class BoardSceneBlocker;
  friend class BoardSceneExits;
  friend class BoardSceneBackground;
  friend class BoardSceneOverlays;

  Engyn::Ref<BoardSceneController> SelfRef();

  // Services and state.
  std::shared_ptr<::BaseBoardController> _baseBoardController;
  int32_t _currentLevelModelIndex = 0;
  GameModeTraits _modeTraits;
  std::shared_ptr<GameModeScreen> _eventModeHandlers;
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
  // The app's runner, for the routines that outlive the screen.
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _appRunner;
  // The player's chosen tile; none: the board's own look.
  std::shared_ptr<VanityManager> _vanityManager;
  std::shared_ptr<LevelModel> _levelModel;
  Engyn::Subscription _introComplete;
  Engyn::Event<> _onSceneUpdate;
};
