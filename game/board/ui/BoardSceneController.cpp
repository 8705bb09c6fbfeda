/*
 * Runs the screen around a board: it has the mode make the board controller, gathers the scene's
 * parts into a settings object for each load, and links the board with the tutorials, timer, top
 * bar, combo views and data trackers. Init comes first, as the start and the load work on the
 * controller it makes. The start then takes its services, settles which variant of the level to
 * use and loads it. The end of the board's intro, heard through an event, brings the start-level
 * popups. On leaving, the board is closed first, and the trackers and power-up actions are let go
 * when the screen is destroyed.
 */
#include "game/board/ui/BoardSceneController.hpp"

#include "framework/base/Format.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/CollectibleSpawner.hpp"
#include "game/board-screens/ui/MessageSystemController.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/ReplayLevelPopup.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IBoardDataTracker.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/progression/VanityConfig.hpp"
#include "game/progression/VanityManager.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::GUIControl::UIStackController;

// The parts get a reference to a screen still under construction, so their constructors may store
// it but not use the screen's other members yet.
BoardSceneController::BoardSceneController()
    : PowerUpActions(*this), Blocker(*this), Exits(*this), Background(*this), Overlays(*this) {}
// Repeats the call made in OnDestroyed, because a screen destroyed together with its scene is not
// given that call.
BoardSceneController::~BoardSceneController() {
  Blocker.KillUnblocking();
}

Engyn::Ref<BoardSceneController> BoardSceneController::SelfRef() {
  return Engyn::Ref<BoardSceneController>(this);
}

// These traits stand in until Init replaces them with those of the board's model.
void BoardSceneController::OnAwake() {
  UIViewController::OnAwake();
  _modeTraits = GameModeTraits();
  if (BoardArea.TriviaQuestionsPanel) BoardArea.TriviaQuestionsPanel->GetSceneObject().SetActive(false);
}

// Entry.

void BoardSceneController::Init(int32_t level, Engyn::Ref<Engyn::Sprite> oldBackground,
                                std::shared_ptr<GameModeScreen> eventModeHandlers, bool isInfiniteContent) {
  // The mode makes the board, so Init cannot go on without one; it throws before any member has
  // changed.
  if (!eventModeHandlers) throw Engyn::ArgumentError("BoardSceneController: no mode");
  // Has to exist before MakeBoard, which is handed it. The screen and the board controller use the
  // same hint manager.
  _hintManager = std::make_shared<::HintManager>(PowerUps.HintPowerUpButton, PowerUps.SelectPowerUpButton,
                                                 PowerUps.SuperHintPowerUpButton, PowerUps.HintArrowPrefab,
                                                 this, PowerUps.HintLayer);
  CurrentLevel = level;
  _baseBoardController = eventModeHandlers->MakeBoard(_hintManager, *this, isInfiniteContent);
  // Read from the new board's model, so this must follow MakeBoard.
  _modeTraits = _baseBoardController->Model().ModeTraits();
  CommonInit(std::move(oldBackground), std::move(eventModeHandlers));
}

// Expects the board controller to be in place already, as the combo views and the tutorials are
// given it here. Each scene part is optional and skipped when absent.
void BoardSceneController::CommonInit(Engyn::Ref<Engyn::Sprite> oldBackground,
                                      std::shared_ptr<GameModeScreen> eventModeHandlers) {
  _eventModeHandlers = std::move(eventModeHandlers);
  if (BoardArea.BackgroundLoader) BoardArea.BackgroundLoader->SetOldBackground(oldBackground);
  if (BoardArea.ComboController) BoardArea.ComboController->SetBaseBoardController(_baseBoardController);
  if (BoardArea.MultiplayerCombo) BoardArea.MultiplayerCombo->SetBaseBoardController(_baseBoardController);
  // The tutorials get a plain pointer to the board, unlike the combo views, which are passed the
  // shared one.
  if (BoardArea.BoardTutorialManager)
    BoardArea.BoardTutorialManager->Init(_baseBoardController.get(), Engyn::Ref<BoardSceneController>(this));
}

// Start.

void BoardSceneController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BoardSceneController>& d) {
  using namespace Lanternfold::Dependency;
  // Optional services may be missing after injection, which leaves their fields null, so code that
  // uses one checks it first. The tracking manager is the one service declared as required.
  d.Field(&BoardSceneController::_playerModel, OptionalDependency());
  d.Field(&BoardSceneController::_gameModel, OptionalDependency());
  d.Field(&BoardSceneController::_trackingManager, RequiredDependency());
  d.Field(&BoardSceneController::_livesManager, OptionalDependency());
  d.Field(&BoardSceneController::_livesFlowHelper, OptionalDependency());
  // Collects every registered tracker instead of a single service, so the list may be empty.
  d.Field(&BoardSceneController::_boardDataTrackers, {.AsList = true});
  d.Field(&BoardSceneController::_appRunner, OptionalDependency());
  d.Field(&BoardSceneController::_vanityManager, OptionalDependency());
}

// The order matters: services are injected before the trackers, the saved variant and the blur
// settings are read from them, and the variant is chosen before LoadLevel asks for the level's
// model.
void BoardSceneController::OnStart() {
  UIViewController::OnStart();
  // The map, the services, the board data trackers and the select button's canvas.
  if (_eventModeHandlers) _mapModel = _eventModeHandlers->Definition().MapModelProvider().MapModel();
  // The stack holds this screen: kept as a reference to it, taken again at each start.
  if (auto stack = Lanternfold::Dependency::Services::Find<UIStackController>())
    _stackController = Engyn::Ref<UIStackController>(stack.get());
  // Each start takes the root's services of now (a restart makes new ones).
  _playerModel = nullptr;
  _gameModel = nullptr;
  _trackingManager = nullptr;
  _livesManager = nullptr;
  _livesFlowHelper = nullptr;
  // Emptied like the single services above, so that no tracker from an earlier start is still in
  // the list when injection fills it.
  _boardDataTrackers.clear();
  _appRunner = nullptr;
  _vanityManager = nullptr;
  Lanternfold::Dependency::Services::Inject(*this);
  Overlays.Clear();

  // The board controller is the source of the trackers' board fields.
  for (auto& tracker : _boardDataTrackers) tracker->SetBoardTracker(_baseBoardController);

  // The word texts follow the board's word checks.
  if (TopBarArea.BoardTextFeedbackController && _baseBoardController)
    TopBarArea.BoardTextFeedbackController->Init(_baseBoardController->Reveal.WordValidationManager().get());

  // The variant of the level in progress.
  _currentLevelModelIndex = 0;
  // The saved variant counts only for the same level. With CurrentLevel 12, a save of level 12 at
  // index 2 gives variant 2, while a save of level 11 leaves index 0.
  if (_playerModel && _playerModel->SavedLevel() && _playerModel->SavedLevel()->Level == CurrentLevel)
    _currentLevelModelIndex = _playerModel->SavedLevel()->LevelModelIndex;

  // The blur settings.
  Background.SetupBlurBackground(_gameModel ? BlurBackgroundDataModel::FromConfig(*_gameModel)
                                            : Background.BlurData());

  // The first level, and the board opened for play.
  LoadLevel(true);
  Blocker.UnblockBoard();

  // The spends of the three buttons and the board's reveals.
  PowerUpActions.Start();

  // The message system hidden, the tutorials ready.
  if (TopBarArea.MessageSystemController)
    TopBarArea.MessageSystemController->GetSceneObject().SetActive(false);
  if (BoardArea.BoardTutorialManager) BoardArea.BoardTutorialManager->GetSceneObject().SetActive(true);
}

// Looks the level up by number and variant at each call. The result may be null, without a mode or
// when the provider has no such level, and callers have to allow for that.
std::shared_ptr<LevelModel> BoardSceneController::GetCurrentLevelModel() {
  if (!_eventModeHandlers) return nullptr;
  return _eventModeHandlers->Definition().LevelProvider().GetLevel(CurrentLevel, _currentLevelModelIndex);
}

// Builds new settings for each load and hands them to the board controller, so they must be
// complete before its Init. The background and the unblocking come before the early returns, so a
// screen with no level to play still has an open board and its background.
void BoardSceneController::LoadLevel(bool onStart) {
  (void)onStart;
  // The board's settings from the scene parts.
  auto config = std::make_shared<BoardConfigData>();
  // From here on scene parts are copied over as they are, including absent ones; whoever reads the
  // settings has to check for those.
  config->TilePrefab = BoardArea.TilePrefab;
  config->TileSeparation = 8;  // the board's tiles stand 8 apart
  config->DefaultBackBoard = BoardArea.DefaultBackBoard;
  config->FronBoard = BoardArea.FronBoard;
  config->BoardFxContainer = BoardArea.BoardFxContainer;
  config->OutScreenLeft = BoardArea.OutScreenLeft;
  config->OutScreenRight = BoardArea.OutScreenRight;
  config->OutScreenTop = BoardArea.OutScreenTop;
  config->OutScreenBot = BoardArea.OutScreenBot;
  config->LetterSelector = BoardArea.LetterSelector;
  config->EndLevelPopupPrefab = Popups.EndLevelPopupPrefab;
  config->DailyPuzzleEndLevelPopupPrefab = Popups.DailyPuzzleEndLevelPopupPrefab;
  config->MultiplayerEndLevelPopupPrefab = Popups.MultiplayerEndLevelPopupPrefab;
  config->GiantPanelController = BoardArea.GiantPanelController;
  config->LosePopupPrefab = Popups.LosePopupPrefab;
  config->ComboController = BoardArea.ComboController;
  config->MultiplayerComboController = BoardArea.MultiplayerCombo;
  config->MultiplayerIngameController = BoardArea.MultiplayerIngameController;
  config->TopBarController = TopBarArea.TopBar;
  config->DictionaryViewControllerPrefab = Popups.DictionaryPopupPrefab;
  config->TravelingLetterPrefab = BoardArea.TravelingLetterPrefab;
  config->TravelingLetterHintPrefab = BoardArea.TravelingLetterHintPrefab;
  config->TravelingLetterForLetterSelection = BoardArea.TravelingLetterForLetterSelection;
  config->TravelingLetterMultiplayer = BoardArea.TravelingLetterMultiplayer;
  config->TravelingExtraScoreMultiplayer = BoardArea.TravelingExtraScoreMultiplayer;
  config->ReplayLevelPopup = Popups.ReplayLevelPopup;
  config->MessageSystemController = TopBarArea.MessageSystemController;
  config->BottomLabelAnimation = TopBarArea.BottomLabelAnimation;
  config->CollectibleSpawner = BoardArea.CollectibleSpawner;
  config->GetAnimalPopupPrefab = Popups.GetAnimalPopupPrefab;
  config->DailyGoalProgressPopupPrefab = Popups.DailyGoalProgressPopup;
  config->DailyGoalPopupPrefab = Popups.DailyGoalPopup;
  config->TriviaQuestionsPanelController = BoardArea.TriviaQuestionsPanel;
  // The player's chosen tile; the default one keeps the board's own look.
  if (auto tile = _vanityManager ? _vanityManager->ActiveTile() : nullptr;
      tile && tile->Id != _vanityManager->Config()->DefaultTileId)
    config->CustomTile = tile;

  // A tutorial level in a saving mode starts fresh.
  _levelModel = GetCurrentLevelModel();
  // Dropping the save here, ahead of the board controller's Init, keeps an old board state from
  // being restored under the tutorial. The variant index read from that save at the start stays in
  // use.
  if (BoardArea.BoardTutorialManager && BoardArea.BoardTutorialManager->HasTutorial(_levelModel.get()) &&
      _eventModeHandlers && _eventModeHandlers->Definition().SaveLevelHander().CanSaveLoadLevel() &&
      _playerModel)
    _playerModel->SetSavedLevel(nullptr);

  // The board open and the level's background.
  Blocker.UnblockBoard();
  Background.LoadBackground(config->CustomBackground);
  // A screen no Init set up has nothing to load.
  if (!_eventModeHandlers || !_baseBoardController) return;
  // A missing level is logged and ends the load before any music plays and before the board
  // controller is touched.
  if (!_levelModel) {
    Lanternfold::Base::Log::e("BoardSceneController",
                              Lanternfold::Utils::Format("No level {0} to load", CurrentLevel));
    return;
  }

  // The mode's music.
  _eventModeHandlers->Definition().MusicHandler().PlayLevelMusic(
      _eventModeHandlers->Definition().BoardModifier().AmbianceMusic());

  // Once per load: the start-level popups and the board's intro end.
  config->BoardAnimator = BoardArea.BoardAnimator;
  // Subscribed before the board controller takes the level, so an intro that ends during that call
  // is still heard. Without an animator the event never comes, and neither the start-level popups
  // nor the intro's end are triggered from here.
  if (BoardArea.BoardAnimator) {
    // Weak references, because the intro may end after the screen or the board is gone, and
    // because a strong one held by the screen's own subscription would keep the screen alive.
    Engyn::WeakRef<BoardSceneController> weak = SelfRef();
    std::weak_ptr<::BaseBoardController> board = _baseBoardController;
    // Stored over the previous load's subscription, so one handler is held at a time.
    _introComplete = BoardArea.BoardAnimator->OnLevelIntroComplete().Subscribe([weak, board] {
      auto self = weak.Lock();
      if (!self) return;
      // The popups are set up before the board is told that its intro has ended.
      self->InitStartLevelPopups();
      if (auto b = board.lock()) b->SetIntroAnimationsEnded();
    });
  }

  // The board controller takes the level; the top bar follows it.
  _baseBoardController->Init(config, _levelModel, *_eventModeHandlers);
  // Done after the controller's Init, so the top bar is given a board that already has its level.
  if (auto bar = TopBarArea.TopBar ? TopBarArea.TopBar->BoardTopBar() : nullptr)
    bar->SetBoard(_baseBoardController.get());
  // The tutorial, the timer and the board hear of the loaded level.
  if (BoardArea.BoardTutorialManager) BoardArea.BoardTutorialManager->OnLevelLoaded();
  // The timer hears of the level before the board controller does, and both only after the
  // controller has been initialised with it.
  if (TopBarArea.TimeLeftController) TopBarArea.TimeLeftController->OnLevelLoaded(_baseBoardController);
  _baseBoardController->OnLevelLoaded();
  // The background blurred as configured.
  Background.BlurBackground(Background.BlurData() ? Background.BlurData()->Enable : true);
}

// The tutorial manager is told of the level in either case, but the mode's start-level popups are
// held back when the level has a tutorial, so the two don't appear together.
void BoardSceneController::InitStartLevelPopups() {
  auto level = GetCurrentLevelModel();
  const bool hasTutorial =
      BoardArea.BoardTutorialManager && BoardArea.BoardTutorialManager->HasTutorial(level.get());
  if (BoardArea.BoardTutorialManager) BoardArea.BoardTutorialManager->OnLevelInitialized(level.get());
  if (!hasTutorial && _eventModeHandlers) _eventModeHandlers->StartLevelPopupHandler().OnLevelStart(*this);
}

// Frames and life cycle.

void BoardSceneController::Update() {
  // There is no hint manager before Init, hence the check. Hints are updated ahead of the
  // listeners of the scene's update, which therefore see this frame's hint state.
  if (_hintManager) _hintManager->Update();
  _onSceneUpdate.Raise();
}

// The letter selector needs the canvas camera and the top bar's bonus-words button. Either may be
// missing, in which case it is given an empty reference.
void BoardSceneController::OnAppeared() {
  UIViewController::OnAppeared();
  if (!BoardArea.LetterSelector) return;
  Engyn::Ref<Engyn::Camera> camera;
  if (auto canvas = GetSceneObject().GetComponent<Engyn::Canvas>()) camera = canvas->WorldCamera();
  Engyn::Ref<IBoardTopBar> view = TopBarArea.TopBar ? TopBarArea.TopBar->BoardTopBar() : nullptr;
  BoardArea.LetterSelector->OnAppeared(
      camera, view ? view->GetBonusWordsButton() : Engyn::Ref<Engyn::Button>{}, view);
}

// Music and board are shut down while the screen is still in place, before the base class does its
// own part.
void BoardSceneController::OnDisappearing() {
  if (_eventModeHandlers) _eventModeHandlers->Definition().MusicHandler().StopAmbianceMusic();
  if (_baseBoardController) _baseBoardController->Close();
  UIViewController::OnDisappearing();
}

// The base class is asked first, so its handling runs even when a running tutorial then refuses
// the close. A tutorial can turn a yes into a no, never the reverse.
bool BoardSceneController::OnBeforeClose() {
  const bool answer = UIViewController::OnBeforeClose();
  if (BoardArea.BoardTutorialManager && BoardArea.BoardTutorialManager->IsTutorialRunning()) return false;
  return answer;
}

// Acts as a press of the back button, so leaving follows the top bar's own path. Without a top bar
// the call does nothing.
void BoardSceneController::Close() {
  if (!TopBarArea.TopBar) return;
  if (auto view = TopBarArea.TopBar->BoardTopBar()) view->OnBackPressed();
}

// Undoes what the start set up: the power-up actions stop and the trackers lose their board, so
// they no longer report on a level that has been left.
void BoardSceneController::OnDestroyed() {
  UIViewController::OnDestroyed();
  PowerUpActions.Stop();
  for (auto& tracker : _boardDataTrackers) tracker->SetBoardTracker({});
  Blocker.KillUnblocking();
}

// Separate from OnDestroyed, which belongs to leaving the stack; this one also covers a screen
// that goes down with its scene.
void BoardSceneController::OnDestroy() {
  UIViewController::OnDestroy();
  // The stack holds the screen while it is stacked, and popups opened over it may hold the screen;
  // a screen destroyed with the scene, not popped, gets no OnDestroyed.
  _stackController = {};
  // Lets go of the overlays, whose references could otherwise keep this screen and its popups
  // holding each other.
  Overlays.Clear();
}
