#include "game/board/ui/BoardSceneController.hpp"

#include <filesystem>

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
#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"
#include "game/board-screens/ui/TimeLeftController.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardAnimator.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/ComboController.hpp"
#include "game/board/ui/DailyPuzzleBoardController.hpp"
#include "game/board/ui/GiantPanelController.hpp"
#include "game/board/ui/HintManager.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/board/ui/WordValidationManager.hpp"
#include "game/events/ui/GotItPopupController.hpp"
#include "game/features/ui/TriviaBoardController.hpp"
#include "game/features/ui/TriviaModeHandlers.hpp"
#include "game/features/ui/TriviaQuestionsPanelController.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "game/map/LivesChangeSource.hpp"
#include "game/map/MapModel.hpp"
#include "game/map/ui/EventModeScreenHandlers.hpp"
#include "game/map/ui/MapViewController.hpp"
#include "game/model/DailyPuzzleModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IBoardDataTracker.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/ui/MultiplayerBoardController.hpp"
#include "game/multiplayer/ui/MultiplayerComboController.hpp"
#include "game/multiplayer/ui/MultiplayerIngameController.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "game/shell/QPUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarController.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "platform/engyn/anim/LegacyAnimation.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/assets/ScreenCapture.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

using Lanternfold::GUIControl::UIStackController;

BoardSceneController::BoardSceneController() = default;
BoardSceneController::~BoardSceneController() {
  KillUnblocking();
}

Engyn::Ref<BoardSceneController> BoardSceneController::SelfRef() {
  return Engyn::Ref<BoardSceneController>(this);
}

void BoardSceneController::OnAwake() {
  UIViewController::OnAwake();
  // A daily puzzle's Init runs after this and sets the puzzle again.
  _dailyPuzzle = nullptr;
  if (BoardArea.TriviaQuestionsPanel) BoardArea.TriviaQuestionsPanel->GetSceneObject().SetActive(false);
}

// Entry.

void BoardSceneController::InitWith(
    int32_t level, Engyn::Ref<Engyn::Sprite> oldBackground,
    std::shared_ptr<EventModeScreenHandlers> eventModeHandlers,
    const std::function<std::shared_ptr<::BaseBoardController>(std::shared_ptr<HintManager>)>& make) {
  _hintManager = std::make_shared<::HintManager>(PowerUps.HintPowerUpButton, PowerUps.SelectPowerUpButton,
                                                 PowerUps.SuperHintPowerUpButton, PowerUps.HintArrowPrefab,
                                                 this, PowerUps.HintLayer);
  CurrentLevel = level;
  _baseBoardController = make(_hintManager);
  CommonInit(std::move(oldBackground), std::move(eventModeHandlers));
}

void BoardSceneController::Init(int32_t level, Engyn::Ref<Engyn::Sprite> oldBackground,
                                std::shared_ptr<EventModeScreenHandlers> eventModeHandlers,
                                bool isInfiniteContent) {
  InitWith(level, std::move(oldBackground), std::move(eventModeHandlers),
           [this, isInfiniteContent](std::shared_ptr<HintManager> hints) {
             return std::make_shared<NormalBoardController>(std::move(hints), this, isInfiniteContent);
           });
}

void BoardSceneController::Init(std::shared_ptr<MatchInfo> matchInfo, int32_t level,
                                Engyn::Ref<Engyn::Sprite> oldBackground,
                                std::shared_ptr<EventModeScreenHandlers> eventModeHandlers) {
  InitWith(level, std::move(oldBackground), std::move(eventModeHandlers),
           [this, matchInfo](std::shared_ptr<HintManager> hints) {
             return std::make_shared<MultiplayerBoardController>(matchInfo, std::move(hints), this);
           });
}

void BoardSceneController::Init(std::shared_ptr<TriviaModeHandlers> eventModeHandlers) {
  InitWith(0, {}, std::move(eventModeHandlers), [this](std::shared_ptr<HintManager> hints) {
    return std::make_shared<TriviaBoardController>(std::move(hints), this);
  });
}

void BoardSceneController::Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle,
                                Engyn::Ref<Engyn::Sprite> oldBackground,
                                std::shared_ptr<EventModeScreenHandlers> eventModeHandlers) {
  _dailyPuzzle = dailyPuzzle;
  InitWith(kDailyPuzzleLevel, std::move(oldBackground), std::move(eventModeHandlers),
           [this, dailyPuzzle](std::shared_ptr<HintManager> hints) {
             return std::make_shared<DailyPuzzleBoardController>(dailyPuzzle, std::move(hints), this);
           });
}

void BoardSceneController::CommonInit(Engyn::Ref<Engyn::Sprite> oldBackground,
                                      std::shared_ptr<EventModeScreenHandlers> eventModeHandlers) {
  _eventModeHandlers = std::move(eventModeHandlers);
  if (BoardArea.BackgroundLoader) BoardArea.BackgroundLoader->SetOldBackground(oldBackground);
  if (BoardArea.ComboController) BoardArea.ComboController->SetBaseBoardController(_baseBoardController);
  if (BoardArea.MultiplayerCombo) BoardArea.MultiplayerCombo->SetBaseBoardController(_baseBoardController);
  if (BoardArea.BoardTutorialManager)
    BoardArea.BoardTutorialManager->Init(_baseBoardController.get(), Engyn::Ref<BoardSceneController>(this));
}

// Start.

void BoardSceneController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BoardSceneController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&BoardSceneController::_playerModel, OptionalDependency());
  d.Field(&BoardSceneController::_gameModel, OptionalDependency());
  d.Field(&BoardSceneController::_trackingManager, RequiredDependency());
  d.Field(&BoardSceneController::_livesManager, OptionalDependency());
  d.Field(&BoardSceneController::_livesFlowHelper, OptionalDependency());
  d.Field(&BoardSceneController::_boardDataTrackers, {.AsList = true});
}

void BoardSceneController::OnStart() {
  UIViewController::OnStart();
  // The map, the services, the board data trackers and the select button's canvas.
  if (_eventModeHandlers) _mapModel = _eventModeHandlers->MapModelProvider().MapModel();
  if (auto stack = Lanternfold::Dependency::Services::Find<UIStackController>())
    _stackController = Engyn::Ref<UIStackController>(stack.get());
  // Each start takes the root's services of now (a restart makes new ones).
  _playerModel = nullptr;
  _gameModel = nullptr;
  _trackingManager = nullptr;
  _livesManager = nullptr;
  _livesFlowHelper = nullptr;
  _boardDataTrackers.clear();
  Lanternfold::Dependency::Services::Inject(*this);
  if (PowerUps.SelectPowerUpButton)
    _selectPowerUpCanvas = PowerUps.SelectPowerUpButton->GetSceneObject().GetComponent<Engyn::Canvas>();
  _externalPopups.clear();

  // The board controller is the source of the trackers' board fields.
  for (auto& tracker : _boardDataTrackers) tracker->SetBoardTracker(_baseBoardController);

  // The word texts follow the board's word checks.
  if (TopBarArea.BoardTextFeedbackController && _baseBoardController)
    TopBarArea.BoardTextFeedbackController->Init(_baseBoardController->Reveal.WordValidationManager().get());

  // The variant of the level in progress.
  _currentLevelModelIndex = 0;
  if (_playerModel && _playerModel->SavedLevel() && _playerModel->SavedLevel()->Level == CurrentLevel)
    _currentLevelModelIndex = _playerModel->SavedLevel()->LevelModelIndex;

  // The blur settings.
  if (_gameModel) _blurBackgroundData = BlurBackgroundDataModel::FromConfig(*_gameModel);
  SetupBlurBackground();

  // The first level, and the board opened for play.
  LoadLevel(true);
  UnblockBoard();

  // The spends of the three buttons and the board's reveals.
  // Weakly: the buttons and the board are the screen's own, so a strong handle would keep the
  // screen alive through them once it is destroyed.
  Engyn::WeakRef<BoardSceneController> weak = SelfRef();
  auto subscribeSpend = [weak](const Engyn::Ref<PowerUpButtonController>& button) {
    if (!button) return Engyn::Subscription{};
    return button->OnSpend().Subscribe(
        [weak](const ResourcesCost& cost, bool usedItem, QPResourcesUtils::ResourceType type) {
          if (auto self = weak.Lock()) self->OnPowerUpSpent(cost, usedItem, type);
        });
  };
  _hintSpent = subscribeSpend(PowerUps.HintPowerUpButton);
  _superHintSpent = subscribeSpend(PowerUps.SuperHintPowerUpButton);
  _selectSpent = subscribeSpend(PowerUps.SelectPowerUpButton);
  if (_baseBoardController)
    _tileRevealed = _baseBoardController->Hints.OnTileRevealed().Subscribe([weak] {
      if (auto self = weak.Lock()) self->OnLetterAnimationEnded();
    });

  // The message system hidden, the tutorials ready.
  if (TopBarArea.MessageSystemController)
    TopBarArea.MessageSystemController->GetSceneObject().SetActive(false);
  if (BoardArea.BoardTutorialManager) BoardArea.BoardTutorialManager->GetSceneObject().SetActive(true);
}

std::shared_ptr<LevelModel> BoardSceneController::GetCurrentLevelModel() {
  if (!_eventModeHandlers) return nullptr;
  return _eventModeHandlers->LevelProvider().GetLevel(CurrentLevel, _currentLevelModelIndex);
}

void BoardSceneController::LoadLevel(bool onStart) {
  (void)onStart;
  // The board's settings from the scene parts.
  auto config = std::make_shared<BoardConfigData>();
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

  // A tutorial level in a saving mode starts fresh.
  _levelModel = GetCurrentLevelModel();
  if (BoardArea.BoardTutorialManager && BoardArea.BoardTutorialManager->HasTutorial(_levelModel.get()) &&
      _eventModeHandlers && _eventModeHandlers->SaveLevelHander().CanSaveLoadLevel() && _playerModel)
    _playerModel->SetSavedLevel(nullptr);

  // The board open and the level's background.
  UnblockBoard();
  LoadBackground(false, config->CustomBackground);
  // A screen no Init set up has nothing to load.
  if (!_eventModeHandlers || !_baseBoardController) return;
  if (!_levelModel) {
    Lanternfold::Base::Log::e("BoardSceneController",
                              Lanternfold::Utils::Format("No level {0} to load", CurrentLevel));
    return;
  }

  // The mode's music.
  _eventModeHandlers->MusicHandler().PlayLevelMusic(_eventModeHandlers->BoardModifier().AmbianceMusic());

  // Once per load: the start-level popups and the board's intro end.
  config->BoardAnimator = BoardArea.BoardAnimator;
  if (BoardArea.BoardAnimator) {
    Engyn::WeakRef<BoardSceneController> weak = SelfRef();
    std::weak_ptr<::BaseBoardController> board = _baseBoardController;
    _introComplete = BoardArea.BoardAnimator->OnLevelIntroComplete().Subscribe([weak, board] {
      auto self = weak.Lock();
      if (!self) return;
      self->InitStartLevelPopups();
      if (auto b = board.lock()) b->SetIntroAnimationsEnded();
    });
  }

  // The board controller takes the level; the top bar follows it.
  _baseBoardController->Init(config, _levelModel, *_eventModeHandlers);
  if (TopBarArea.TopBar && TopBarArea.TopBar->TopBarView())
    TopBarArea.TopBar->TopBarView()->BaseBoard = _baseBoardController.get();
  // The tutorial, the timer and the board hear of the loaded level.
  if (BoardArea.BoardTutorialManager) BoardArea.BoardTutorialManager->OnLevelLoaded();
  if (TopBarArea.TimeLeftController) TopBarArea.TimeLeftController->OnLevelLoaded(_baseBoardController);
  _baseBoardController->OnLevelLoaded();
  // The background blurred as configured.
  BlurBackground(_blurBackgroundData ? _blurBackgroundData->Enable : true);
}

void BoardSceneController::LoadBackground(bool /*onStart*/,
                                          const std::shared_ptr<CustomBackground>& customBackground) {
  if (!BoardArea.BackgroundLoader) return;
  BoardArea.BackgroundLoader->Init(_mapModel.get());
  if (customBackground)
    BoardArea.BackgroundLoader->LoadCustomBackground(*customBackground);
  else if (_dailyPuzzle)
    BoardArea.BackgroundLoader->LoadDailyBackground(_dailyPuzzle->Date());
  else
    BoardArea.BackgroundLoader->LoadLevelBackground(CurrentLevel);
  if (!_dailyPuzzle && _eventModeHandlers)
    _eventModeHandlers->BoardModifier().SetLevelBackground(BoardArea.BackgroundLoader->LoadedTexture());
}

void BoardSceneController::InitStartLevelPopups() {
  auto level = GetCurrentLevelModel();
  const bool hasTutorial =
      BoardArea.BoardTutorialManager && BoardArea.BoardTutorialManager->HasTutorial(level.get());
  if (BoardArea.BoardTutorialManager) BoardArea.BoardTutorialManager->OnLevelInitialized(level.get());
  if (!hasTutorial && _eventModeHandlers) _eventModeHandlers->StartLevelPopupHandler().OnLevelStart(*this);
}

// After a level.

void BoardSceneController::PlayNextLevel() {
  if (!IsDailyPuzzle()) {
    CurrentLevel += 1;
    _currentLevelModelIndex = 0;
    if (GetCurrentLevelModel()) {
      LoadLevel(true);
      return;
    }
  }
  GoToNodeMap(false);
}

void BoardSceneController::ReplayCurrentLevel() {
  if (IsDailyPuzzle()) {
    GoToNodeMap(false);
    return;
  }
  if (_eventModeHandlers)
    _currentLevelModelIndex =
        _eventModeHandlers->LevelProvider().GetNextModelIndexToPlay(CurrentLevel, _currentLevelModelIndex);
  if (_playerModel) _playerModel->DeleteSavedLevel();
  LoadLevel(false);
}

void BoardSceneController::TryToReplayCurrentLevel() {
  Engyn::WeakRef<BoardSceneController> weak = SelfRef();
  auto replay = [weak] {
    if (auto self = weak.Lock()) self->ReplayCurrentLevel();
  };
  auto toMap = [weak] {
    if (auto self = weak.Lock()) self->GoToNodeMap();
  };
  if (_livesFlowHelper)
    _livesFlowHelper->HandleFlowWithLivesPopup(replay, toMap);
  else
    replay();
}

void BoardSceneController::GoToNodeMap(bool unlockingWorld) {
  SoundPlayer::Play("btn_close");
  SetUpMapView(unlockingWorld);
  Engyn::Ref<BoardSceneController> self(this);
  StartCoroutine(WhileAlive(self, GoToNodeMapCoroutine(self)));
}

void BoardSceneController::SetUpMapView(bool unlockingWorld) {
  if (!_stackController) return;
  if (auto map = UIStackControllerExtension::FindUnderTopController<MapViewController>(*_stackController))
    map->SetupView(unlockingWorld,
                   BoardArea.BackgroundLoader ? BoardArea.BackgroundLoader->GetLoadedSprite() : nullptr,
                   false);
}

bool BoardSceneController::HasPendingMapReward() {
  if (!_eventModeHandlers || !_baseBoardController) return false;
  const bool firstTime = !_baseBoardController->Model().IsRepeatingLevel();
  for (const auto& checker : _eventModeHandlers->ReturnToMapCheckers())
    if (checker && checker->HasRewardForMap(CurrentLevel, firstTime)) return true;
  return false;
}

void BoardSceneController::SetupMapForRewards() {
  if (!HasPendingMapReward() || !_stackController) return;
  auto map = UIStackControllerExtension::FindUnderTopController<MapViewController>(*_stackController);
  if (!map) return;
  if (CurrentLevel == -1)
    map->SetupDisableComingFromLevelChecks();
  else
    map->SetupEnableComingFromLevelChecks(CurrentLevel, !_baseBoardController->Model().IsRepeatingLevel());
}

Engyn::Routine BoardSceneController::GoToNodeMapCoroutine(Engyn::Ref<BoardSceneController> self) {
  while (true) {
    const bool onTop = self.Get()->_stackController && self.Get()->_stackController->Top() &&
                       self.Get()->_stackController->Top()->Controller.Get() == self.Get();
    co_yield nullptr;
    if (onTop) break;
  }
  BoardSceneController& screen = *self.Get();
  screen.SetBackButtonEnabled(true);
  screen.Hide();
  screen._onExitBoard.Raise();
}

// Quitting.

void BoardSceneController::QuitLevel(bool removeLife, bool checkForRewards, bool playerDriven) {
  if (!_baseBoardController) return;
  Engyn::WeakRef<BoardSceneController> weak = SelfRef();
  _baseBoardController->QuitLevel(playerDriven, [weak, removeLife, checkForRewards] {
    Engyn::Ref<BoardSceneController> self = weak.Lock();
    if (!self) return;
    BoardSceneController& screen = *self.Get();
    screen.SetBackButtonEnabled(false);
    if (!screen.IsDailyPuzzle() && removeLife) screen.LoseLiveAndDeleteData(LivesChangeSource::QuitLevel);
    // On the app's runner: the screen is about to be hidden.
    screen.StartOnAppRunner(WhileAlive(self, ExitBoard(self, checkForRewards)));
  });
}

void BoardSceneController::StartOnAppRunner(Engyn::Routine routine) {
  if (auto runner = Lanternfold::Dependency::Services::Find<Lanternfold::Utils::ICoroutineRunner>())
    runner->StartCoroutine(std::move(routine));
  else
    StartCoroutine(std::move(routine));
}

Engyn::Routine BoardSceneController::ExitBoard(Engyn::Ref<BoardSceneController> self, bool checkForRewards) {
  // The board's animations end first.
  if (auto board = self.Get()->_baseBoardController) {
    if (auto animations = board->BaseBoardAnimationManager()) co_yield animations->WaitForBoardAnimations();
  }
  // The bar and the label leave.
  if (auto bar = self.Get()->TopBarArea.TopBar) {
    if (auto view = bar->TopBarView()) view->OnDisappear();
  }
  if (auto board = self.Get()->_baseBoardController) {
    board->Popups.LabelDisappear();
    if (auto animations = board->BaseBoardAnimationManager())
      co_yield animations->DisappearAnimationSequence(0.2f);
  }
  // The map, told of the rewards to show.
  if (checkForRewards) self.Get()->SetupMapForRewards();
  if (!Lanternfold::Dependency::Services::IsAwakened() || Lanternfold::Dependency::Services::IsDestroyed())
    co_return;
  self.Get()->StartOnAppRunner(WhileAlive(self, GoToNodeMapCoroutine(self)));
}

void BoardSceneController::FailLevel() {
  if (_baseBoardController && _baseBoardController->Config() &&
      _baseBoardController->Config()->HasLifeSystem) {
    LoseLiveAndDeleteData(LivesChangeSource::FailLevel);
    return;
  }
  if (_playerModel) _playerModel->DeleteSavedLevel();
}

void BoardSceneController::LoseLiveAndDeleteData(LivesChangeSource source) {
  if (_livesManager) _livesManager->SubtractLive(source);
  if (_playerModel) _playerModel->DeleteSavedLevel();
}

void BoardSceneController::SetBackButtonEnabled(bool enabled) {
  if (!TopBarArea.TopBar) return;
  if (auto view = TopBarArea.TopBar->TopBarView()) view->BackButtonEnabled = enabled;
}

// Power-ups.

bool BoardSceneController::CanUsePowerUp() const {
  if (!_baseBoardController) return false;
  const auto& animations = _baseBoardController->BaseBoardAnimationManager();
  return !(animations && animations->IsPlayingFinishLevel());
}

void BoardSceneController::PowerUpUsed(const Engyn::Ref<PowerUpButtonController>& button, const char* sound,
                                       QPResourcesUtils::ResourceType type) {
  if (button) button->Spend();
  SoundPlayer::Play(sound);
  _onPowerUpUsed.Raise(type);
  SetHintButtonsInteractable(false);
}

void BoardSceneController::HintPowerUp() {
  if (!CanUsePowerUp()) return;
  Engyn::Ref<Engyn::SceneObject> origin =
      PowerUps.HintPowerUpButton
          ? Engyn::Ref<Engyn::SceneObject>(&PowerUps.HintPowerUpButton->GetSceneObject())
          : Engyn::Ref<Engyn::SceneObject>{};
  if (!_baseBoardController->Hints.HintPowerUp(origin)) return;
  PowerUpUsed(PowerUps.HintPowerUpButton, "sfx_tip_01", QPResourcesUtils::ResourceType::POWER_UP_HINT);
}

void BoardSceneController::SuperHintPowerUp() {
  if (!CanUsePowerUp()) return;
  Engyn::Ref<Engyn::SceneObject> origin =
      PowerUps.SuperHintPowerUpButton
          ? Engyn::Ref<Engyn::SceneObject>(&PowerUps.SuperHintPowerUpButton->GetSceneObject())
          : Engyn::Ref<Engyn::SceneObject>{};
  if (!_baseBoardController->Hints.SuperHintPowerUp(origin)) return;
  PowerUpUsed(PowerUps.SuperHintPowerUpButton, "sfx_tip_02",
              QPResourcesUtils::ResourceType::POWER_UP_SUPER_HINT);
}

void BoardSceneController::RestoreSelectCanvasOrder() {
  if (_selectPowerUpCanvas) _selectPowerUpCanvas->SetSortingOrder(_selectPowerUpCanvasLayerBackup);
}

void BoardSceneController::ShowSelectTileMessage(bool show) {
  if (!TopBarArea.BoardTextFeedbackController) return;
  if (show)
    TopBarArea.BoardTextFeedbackController->ShowSelectPowerUpMessage();
  else
    TopBarArea.BoardTextFeedbackController->HideSelectPowerUpMessage();
}

void BoardSceneController::SelectLetterPowerUp() {
  if (!CanUsePowerUp()) return;
  auto lists = _baseBoardController->Hints.BuildTilesSelectableByPowerUps();
  if (lists.empty()) return;
  if (_selectLetterPowerUpActive) {
    StopSelectingLetter();
    _selectLetterPowerUpActive = false;
    ShowSelectTileMessage(false);
    RestoreSelectCanvasOrder();
    _onSelectLetterPowerUpPressed.Raise(true);
  } else {
    Engyn::WeakRef<BoardSceneController> weak = SelfRef();
    _baseBoardController->Hints.StartLetterSelection(
        [weak](Tile& tile) {
          if (auto self = weak.Lock()) self->OnLetterSelected(tile);
        },
        lists);
    if (BoardArea.LetterSelector) BoardArea.LetterSelector->Enabled = false;
    _selectLetterPowerUpActive = true;
    BlockBoard(kBlockerFadeTime);
    ShowSelectTileMessage(true);
    if (_selectPowerUpCanvas) {
      _selectPowerUpCanvasLayerBackup = _selectPowerUpCanvas->SortingOrder();
      int blockerOrder = 0;
      if (BoardArea.BlockingImage) {
        if (auto canvas = BoardArea.BlockingImage->GetSceneObject().GetComponentInParent<Engyn::Canvas>())
          blockerOrder = canvas->SortingOrder();
      }
      _selectPowerUpCanvas->SetOverrideSorting(true);
      _selectPowerUpCanvas->SetSortingOrder(blockerOrder + 1);
    }
    _onSelectLetterPowerUpPressed.Raise(false);
  }
  SoundPlayer::Play("sfx_tip_02");
}

void BoardSceneController::OnLetterSelected(Tile& tile) {
  _onSelectLetterWithPowerUpActive.Raise();
  Engyn::Ref<Engyn::SceneObject> origin =
      PowerUps.SelectPowerUpButton
          ? Engyn::Ref<Engyn::SceneObject>(&PowerUps.SelectPowerUpButton->GetSceneObject())
          : Engyn::Ref<Engyn::SceneObject>{};
  if (_baseBoardController) _baseBoardController->Hints.HintTileFromLetterSelection(tile, origin, 0.f);
  StopSelectingLetter();
  _selectLetterPowerUpActive = false;
  RestoreSelectCanvasOrder();
  if (PowerUps.SelectPowerUpButton) PowerUps.SelectPowerUpButton->Spend();
  ShowSelectTileMessage(false);
  _onPowerUpUsed.Raise(QPResourcesUtils::ResourceType::POWER_UP_SELECT);
}

void BoardSceneController::StopSelectingLetter() {
  if (_baseBoardController) _baseBoardController->Hints.StopLetterSelection();
  if (BoardArea.LetterSelector) BoardArea.LetterSelector->Enabled = true;
  UnblockBoard(kBlockerFadeTime);
}

void BoardSceneController::OnPowerUpSpent(const ResourcesCost& cost, bool usedItem,
                                          QPResourcesUtils::ResourceType resourceType) {
  if (!_playerModel) return;
  const std::string category =
      _eventModeHandlers ? _eventModeHandlers->LevelTrackingHandler().TrackingCategory() : std::string();
  IBoardTrackingInfoHelper* board = _baseBoardController.get();
  if (usedItem) {
    QPResourcesUtils::GiveRewardOrPayCost(*_playerModel, cost.CostPool, false, board, category, "", "", true);
    return;
  }
  QPResourcesUtils::GiveRewardOrPayCost(*_playerModel, cost.CostPool, false, board, category, "booster",
                                        QPResourcesUtils::ResourceTypeToName(resourceType), false);
  if (_trackingManager) {
    _trackingManager->EconomyTrack(resourceType, 1, board, category, "", "");
    _trackingManager->EconomyTrack(resourceType, -1, board, category, "", "");
  }
}

void BoardSceneController::SetHintButtonsInteractable(bool interactable) {
  if (!IsDailyPuzzle()) return;
  if (PowerUps.HintPowerUpButton) PowerUps.HintPowerUpButton->SetInteractable(interactable);
  if (PowerUps.SuperHintPowerUpButton) PowerUps.SuperHintPowerUpButton->SetInteractable(interactable);
}

// The blocker.

void BoardSceneController::KillUnblocking() {
  if (_unblockingBoard) {
    _unblockingBoard->Kill();
    _unblockingBoard.reset();
  }
}

void BoardSceneController::SetBlockerAlpha(float alpha) {
  if (!BoardArea.BlockingImage) return;
  Engyn::Color color = BoardArea.BlockingImage->GetColor();
  color.a = alpha;
  BoardArea.BlockingImage->SetColor(color);
}

void BoardSceneController::BlockBoard() {
  KillUnblocking();
  if (!BoardArea.BlockingImage) return;
  BoardArea.BlockingImage->GetSceneObject().SetActive(true);
  SetBlockerAlpha(kBlockerMaxAlpha);
}

void BoardSceneController::BlockBoard(float duration) {
  KillUnblocking();
  if (!BoardArea.BlockingImage) return;
  BoardArea.BlockingImage->GetSceneObject().SetActive(true);
  Engyn::tween::Fade(*BoardArea.BlockingImage, kBlockerMaxAlpha, duration);
}

void BoardSceneController::BlockBoard(float /*duration*/, float alpha) {
  KillUnblocking();
  if (!BoardArea.BlockingImage) return;
  BoardArea.BlockingImage->GetSceneObject().SetActive(true);
  SetBlockerAlpha(alpha);
}

void BoardSceneController::UnblockBoard() {
  KillUnblocking();
  if (BoardArea.BlockingImage) BoardArea.BlockingImage->GetSceneObject().SetActive(false);
}

void BoardSceneController::UnblockBoard(float duration) {
  if (!BoardArea.BlockingImage) return;
  KillUnblocking();
  Engyn::Ref<Engyn::Image> blocker = BoardArea.BlockingImage;
  _unblockingBoard = Engyn::tween::Fade(*BoardArea.BlockingImage, 0.f, duration);
  _unblockingBoard->OnComplete([blocker] {
    if (blocker) blocker->GetSceneObject().SetActive(false);
  });
}

// Background.

void BoardSceneController::BlurBackground(bool active) {
  if (BoardArea.BackgroundLoader) BoardArea.BackgroundLoader->SetBlur(active);
}

void BoardSceneController::SetupBlurBackground() {
  if (BoardArea.BackgroundLoader) BoardArea.BackgroundLoader->SetupBlurBackground(_blurBackgroundData.get());
}

void BoardSceneController::LoadRegionBackground(const std::string& backgroundBundle) {
  if (BoardArea.BackgroundLoader) BoardArea.BackgroundLoader->LoadRegionBackground(backgroundBundle);
}

// External popups.

bool BoardSceneController::CanAddExternalPopup() const {
  // A popup that has left the stack (or is gone) no longer counts, whether or not its watch has
  // run yet.
  std::erase_if(_externalPopups, [this](const Engyn::Ref<UIViewController>& popup) {
    if (!popup || !_stackController) return true;
    for (const auto& node : _stackController->Stack())
      if (node && node->Controller.Get() == popup.Get()) return false;
    return true;
  });
  if (!_externalPopups.empty()) return false;
  return !(BoardArea.BoardTutorialManager && BoardArea.BoardTutorialManager->IsTutorialRunning());
}

bool BoardSceneController::TryAddExternalPopup(const PushExternalPopup& pushExternalPopup) {
  if (!CanAddExternalPopup() || !pushExternalPopup) return false;
  Engyn::Ref<UIViewController> popup = pushExternalPopup();
  if (!popup) return false;
  _externalPopups.push_back(popup);
  if (_stackController) {
    Engyn::WeakRef<BoardSceneController> weak = SelfRef();
    StartCoroutine(UIStackControllerExtension::InvokeWhenViewLeavesStackCoroutine(
        *_stackController, popup, [weak, popup] {
          auto self = weak.Lock();
          if (!self) return;
          auto& list = self->_externalPopups;
          for (auto it = list.begin(); it != list.end(); ++it)
            if (it->Get() == popup.Get()) {
              list.erase(it);
              break;
            }
        }));
  }
  return true;
}

// Screenshots.

void BoardSceneController::OnShareScreenShoot() {
  StartCoroutine(CaptureScreenShot());
  SoundPlayer::Play("sfx_screenshot");
}

Engyn::Routine BoardSceneController::CaptureScreenShot() {
  Engyn::Ref<BoardSceneController> self(this);
  return WhileAlive(self, CaptureScreenShotRoutine(self));
}

Engyn::Routine BoardSceneController::CaptureScreenShotRoutine(Engyn::Ref<BoardSceneController> self) {
  // The previous file goes; the new one is the other of the two.
  std::error_code ignored;
  std::filesystem::remove(QPUtils::GetScreenShotPath(true), ignored);
  if (auto player = self.Get()->_playerModel)
    player->Profile.SetScreenShotIndex(player->Profile.ScreenShotIndex() == 0 ? 1 : 0);
  const std::string path = QPUtils::GetScreenShotPath(true);
  co_yield Engyn::EndOfFrame{};
  // Written whole or not at all: the share popup decodes this file while it may be written.
  {
    Engyn::Ref<Engyn::Texture2D> frame = Engyn::ScreenCapture::FrameAsTexture();
    const std::vector<uint8_t> png = frame->EncodeToPNG();
    try {
      Engyn::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const std::exception& e) {
      Lanternfold::Base::Log::e("BoardSceneController", e.what());
    }
    Engyn::Destroy(frame);
  }
  co_yield nullptr;
  // The share popup.
  BoardSceneController& screen = *self.Get();
  if (screen._stackController && screen.Popups.ShareScreenShotHintPopupPrefab) {
    auto prefab =
        screen.Popups.ShareScreenShotHintPopupPrefab->GetComponent<ShareScreenShotHintPopupController>();
    ::BaseBoardController* board = screen._baseBoardController.get();
    if (prefab)
      UIStackControllerExtension::InstantiateAndPushView<ShareScreenShotHintPopupController>(
          *screen._stackController, prefab,
          [board](ShareScreenShotHintPopupController& popup) { popup.SetUp(board); }, false);
  }
}

bool BoardSceneController::IsTrivialMode() const {
  return dynamic_cast<const TriviaBoardController*>(_baseBoardController.get()) != nullptr;
}

// Frames and life cycle.

void BoardSceneController::Update() {
  if (_hintManager) _hintManager->Update();
  _onSceneUpdate.Raise();
}

void BoardSceneController::OnAppeared() {
  UIViewController::OnAppeared();
  if (!BoardArea.LetterSelector) return;
  Engyn::Ref<Engyn::Camera> camera;
  if (auto canvas = GetSceneObject().GetComponent<Engyn::Canvas>()) camera = canvas->WorldCamera();
  Engyn::Ref<TopBarView> view =
      TopBarArea.TopBar ? TopBarArea.TopBar->TopBarView() : Engyn::Ref<TopBarView>{};
  BoardArea.LetterSelector->OnAppeared(camera, view ? view->BonusWordsButton : Engyn::Ref<Engyn::Button>{},
                                       view);
}

void BoardSceneController::OnDisappearing() {
  if (_eventModeHandlers) _eventModeHandlers->MusicHandler().StopAmbianceMusic();
  if (_baseBoardController) _baseBoardController->Close();
  UIViewController::OnDisappearing();
}

bool BoardSceneController::OnBeforeClose() {
  const bool answer = UIViewController::OnBeforeClose();
  if (BoardArea.BoardTutorialManager && BoardArea.BoardTutorialManager->IsTutorialRunning()) return false;
  return answer;
}

void BoardSceneController::Close() {
  if (!TopBarArea.TopBar) return;
  if (auto view = TopBarArea.TopBar->TopBarView()) view->OnBackPressed();
}

void BoardSceneController::OnDestroyed() {
  UIViewController::OnDestroyed();
  _hintSpent = {};
  _superHintSpent = {};
  _selectSpent = {};
  _tileRevealed = {};
  for (auto& tracker : _boardDataTrackers) tracker->SetBoardTracker({});
  KillUnblocking();
}

void BoardSceneController::OnDestroy() {
  UIViewController::OnDestroy();
  // The stack holds the screen while it is stacked, and popups opened over it may hold the screen;
  // a screen destroyed with the scene, not popped, gets no OnDestroyed.
  _stackController = {};
  _externalPopups.clear();
}
