/*
 * Carries out what the player does on the level screen besides forming words: using power-ups,
 * covering the board, leaving it, and laying backgrounds, popups and screenshots around it. The
 * parts work on the board, stack, player and scene objects held by the one screen they share, and
 * since many of those can be null they are tested before use. Work that finishes later holds the
 * screen weakly or runs under WhileAlive. Letter selection borrows the blocker while it is active.
 * A quit runs from BackPressed through QuitLevel and ExitBoard to GoToNodeMapCoroutine, which
 * hides the screen and raises the exit event.
 */
#include "game/board/ui/BoardSceneParts.hpp"

#include <filesystem>

#include "framework/base/Liveness.hpp"
#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board-screens/ui/PowerUpButtonController.hpp"
#include "game/board-screens/ui/ShareScreenShotHintPopupController.hpp"
#include "game/board/ui/BaseBoardAnimationManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardBackgroundLoader.hpp"
#include "game/board/ui/BoardConfigData.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/board/ui/BoardTextFeedbackController.hpp"
#include "game/board/ui/IBoardReturnScreen.hpp"
#include "game/board/ui/LetterSelector.hpp"
#include "game/board/ui/Tile.hpp"
#include "game/map/ILivesManager.hpp"
#include "game/map/ILivesUIFlowHelper.hpp"
#include "game/map/LivesChangeSource.hpp"
#include "game/map/MapModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcesCost.hpp"
#include "game/modes/ui/GameModeScreen.hpp"
#include "game/shell/BlurBackgroundDataModel.hpp"
#include "game/shell/ScreenShotFile.hpp"
#include "game/shell/ui/ConfirmQuitLevelPopupController.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/tutorials/ui/BoardTutorialManager.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/app/AtomicFile.hpp"
#include "platform/engyn/assets/ScreenCapture.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"

namespace {

// A missing button gives an empty handle, so a power-up can still be asked of the board on a
// screen without that button.
Engyn::Ref<Engyn::SceneObject> ButtonObject(const Engyn::Ref<PowerUpButtonController>& button) {
  return button ? Engyn::Ref<Engyn::SceneObject>(&button->GetSceneObject())
                : Engyn::Ref<Engyn::SceneObject>{};
}

}  // namespace

// Power-ups.

void BoardScenePowerUps::Start() {
  // The board controller must exist by now: without it the tile-revealed subscription below is
  // skipped, and nothing else here turns the hint buttons back on after PowerUpUsed has turned
  // them off.
  auto& buttons = _screen.PowerUps;
  if (buttons.SelectPowerUpButton)
    _selectPowerUpCanvas = buttons.SelectPowerUpButton->GetSceneObject().GetComponent<Engyn::Canvas>();
  // Weakly: the buttons and the board are the screen's own, so a strong handle would keep the
  // screen alive through them once it is destroyed.
  Engyn::WeakRef<BoardSceneController> weak = _screen.SelfRef();
  // A button absent from the template yields an empty subscription, so the three calls below need
  // no checks of their own.
  auto subscribeSpend = [weak](const Engyn::Ref<PowerUpButtonController>& button) {
    if (!button) return Engyn::Subscription{};
    return button->OnSpend().Subscribe(
        [weak](const ResourcesCost& cost, bool usedItem, QPResourcesUtils::ResourceType type) {
          if (auto self = weak.Lock()) self->PowerUpActions.OnPowerUpSpent(cost, usedItem, type);
        });
  };
  _hintSpent = subscribeSpend(buttons.HintPowerUpButton);
  _superHintSpent = subscribeSpend(buttons.SuperHintPowerUpButton);
  _selectSpent = subscribeSpend(buttons.SelectPowerUpButton);
  // Closes the loop that PowerUpUsed opens: the hint buttons go off when a hint is used and come
  // back once its tile is revealed.
  if (_screen._baseBoardController)
    _tileRevealed = _screen._baseBoardController->Hints.OnTileRevealed().Subscribe([weak] {
      if (auto self = weak.Lock()) self->PowerUpActions.SetHintButtonsInteractable(true);
    });
}

// Drops the four handles taken in Start, so later spends and reveals no longer reach this part.
void BoardScenePowerUps::Stop() {
  _hintSpent = {};
  _superHintSpent = {};
  _selectSpent = {};
  _tileRevealed = {};
}

// Besides refusing power-ups during the finish animation, a true result proves that the board
// controller exists; the callers dereference it on the strength of this check.
bool BoardScenePowerUps::CanUsePowerUp() const {
  if (!_screen._baseBoardController) return false;
  const auto& animations = _screen._baseBoardController->BaseBoardAnimationManager();
  return !(animations && animations->IsPlayingFinishLevel());
}

// The common tail of both hints, run only after the board has accepted the request. Spend leads to
// OnPowerUpSpent through the button's event, which is where the cost is charged.
void BoardScenePowerUps::PowerUpUsed(const Engyn::Ref<PowerUpButtonController>& button, const char* sound,
                                     QPResourcesUtils::ResourceType type) {
  if (button) button->Spend();
  SoundPlayer::Play(sound);
  _onPowerUpUsed.Raise(type);
  SetHintButtonsInteractable(false);
}

void BoardScenePowerUps::HintPowerUp() {
  if (!CanUsePowerUp()) return;
  const auto& button = _screen.PowerUps.HintPowerUpButton;
  // The board is asked first and the button spends afterwards, so a hint the board turns down
  // costs nothing, plays no sound and leaves the buttons enabled.
  if (!_screen._baseBoardController->HintPowerUp(ButtonObject(button))) return;
  PowerUpUsed(button, "sfx_tip_01", QPResourcesUtils::ResourceType::POWER_UP_HINT);
}

void BoardScenePowerUps::SuperHintPowerUp() {
  if (!CanUsePowerUp()) return;
  const auto& button = _screen.PowerUps.SuperHintPowerUpButton;
  if (!_screen._baseBoardController->Hints.SuperHintPowerUp(ButtonObject(button))) return;
  PowerUpUsed(button, "sfx_tip_02", QPResourcesUtils::ResourceType::POWER_UP_SUPER_HINT);
}

// Puts back the order saved when the selection began, so it belongs after a start that filled the
// backup. With a saved order of 2 and a blocker at 5, the button sits at 6 during the selection
// and returns to 2 here.
void BoardScenePowerUps::RestoreSelectCanvasOrder() {
  if (_selectPowerUpCanvas) _selectPowerUpCanvas->SetSortingOrder(_selectPowerUpCanvasLayerBackup);
}

void BoardScenePowerUps::ShowSelectTileMessage(bool show) {
  const auto& feedback = _screen.TopBarArea.BoardTextFeedbackController;
  if (!feedback) return;
  if (show)
    feedback->ShowSelectPowerUpMessage();
  else
    feedback->HideSelectPowerUpMessage();
}

// Works as a toggle: the first press starts picking a tile, a second press cancels. Nothing is
// spent on either press; the cost falls in OnLetterSelected, once a tile has been chosen.
void BoardScenePowerUps::SelectLetterPowerUp() {
  if (!CanUsePowerUp()) return;
  auto lists = _screen._baseBoardController->Hints.BuildTilesSelectableByPowerUps();
  if (lists.empty()) return;
  if (_selectLetterPowerUpActive) {
    StopSelectingLetter();
    _selectLetterPowerUpActive = false;
    ShowSelectTileMessage(false);
    RestoreSelectCanvasOrder();
    // Listeners get true when the press cancels a selection and false when it starts one.
    _onSelectLetterPowerUpPressed.Raise(true);
  } else {
    Engyn::WeakRef<BoardSceneController> weak = _screen.SelfRef();
    _screen._baseBoardController->Hints.StartLetterSelection(
        [weak](Tile& tile) {
          if (auto self = weak.Lock()) self->PowerUpActions.OnLetterSelected(tile);
        },
        lists);
    // The wheel's selector is off while a tile is being picked; StopSelectingLetter turns it on
    // again for both the cancelled and the completed selection.
    if (_screen.BoardArea.LetterSelector) _screen.BoardArea.LetterSelector->Enabled = false;
    _selectLetterPowerUpActive = true;
    _screen.Blocker.BlockBoard(BoardSceneBlocker::kFadeTime);
    ShowSelectTileMessage(true);
    if (_selectPowerUpCanvas) {
      // Saved before the order is overwritten below, since RestoreSelectCanvasOrder has no other
      // source for the old value.
      _selectPowerUpCanvasLayerBackup = _selectPowerUpCanvas->SortingOrder();
      int blockerOrder = 0;
      if (const auto& blocker = _screen.BoardArea.BlockingImage) {
        if (auto canvas = blocker->GetSceneObject().GetComponentInParent<Engyn::Canvas>())
          blockerOrder = canvas->SortingOrder();
      }
      _selectPowerUpCanvas->SetOverrideSorting(true);
      // One above the blocker's canvas keeps the button drawn over the cover, where it can be
      // pressed again to cancel. With no blocker canvas the base is 0 and the button gets 1.
      _selectPowerUpCanvas->SetSortingOrder(blockerOrder + 1);
    }
    _onSelectLetterPowerUpPressed.Raise(false);
  }
  SoundPlayer::Play("sfx_tip_02");
}

// Called through the callback given to StartLetterSelection. Unlike the two hints it does not go
// through PowerUpUsed, so it plays no sound here and leaves the hint buttons enabled.
void BoardScenePowerUps::OnLetterSelected(Tile& tile) {
  _onSelectLetterWithPowerUpActive.Raise();
  const auto& button = _screen.PowerUps.SelectPowerUpButton;
  if (_screen._baseBoardController)
    _screen._baseBoardController->Hints.HintTileFromLetterSelection(tile, ButtonObject(button), 0.f);
  // The selection is taken down before the button spends, so whatever the spend sets off finds the
  // wheel enabled and the selection flag cleared.
  StopSelectingLetter();
  _selectLetterPowerUpActive = false;
  RestoreSelectCanvasOrder();
  if (button) button->Spend();
  ShowSelectTileMessage(false);
  _onPowerUpUsed.Raise(QPResourcesUtils::ResourceType::POWER_UP_SELECT);
}

// Undoes the board, wheel and blocker side of a selection only. The active flag, the message and
// the button's canvas order are left to the caller, and both callers reset them.
void BoardScenePowerUps::StopSelectingLetter() {
  if (_screen._baseBoardController) _screen._baseBoardController->Hints.StopLetterSelection();
  if (_screen.BoardArea.LetterSelector) _screen.BoardArea.LetterSelector->Enabled = true;
  _screen.Blocker.UnblockBoard(BoardSceneBlocker::kFadeTime);
}

// Charges the cost the button reports. Paying with an owned item and paying with currency differ
// in how they are tracked: only the second is labelled as a booster purchase and followed by the
// two entries below.
void BoardScenePowerUps::OnPowerUpSpent(const ResourcesCost& cost, bool usedItem,
                                        QPResourcesUtils::ResourceType resourceType) {
  if (!_screen._playerModel) return;
  PlayerModel& player = *_screen._playerModel;
  const auto& handlers = _screen._eventModeHandlers;
  // Without a mode the tracking category is an empty string; the cost is still charged.
  const std::string category =
      handlers ? handlers->Definition().LevelTrackingHandler().TrackingCategory() : std::string();
  IBoardTrackingInfoHelper* board = _screen._baseBoardController.get();
  if (usedItem) {
    QPResourcesUtils::GiveRewardOrPayCost(player, cost.CostPool, false, EconomyTracking::FromRoot(board),
                                          category, "", "", true);
    return;
  }
  QPResourcesUtils::GiveRewardOrPayCost(player, cost.CostPool, false, EconomyTracking::FromRoot(board),
                                        category, "booster",
                                        QPResourcesUtils::ResourceTypeToName(resourceType), false);
  if (const auto& tracking = _screen._trackingManager) {
    // A power-up bought on the spot is used at once, so it is recorded as one gained and then one
    // spent: +1 and -1 leave the tracked stock unchanged.
    tracking->Economy.EconomyTrack(
        {.ResourceType = resourceType, .Amount = 1, .BaseBoard = board, .Category = category});
    tracking->Economy.EconomyTrack(
        {.ResourceType = resourceType, .Amount = -1, .BaseBoard = board, .Category = category});
  }
}

// Covers the two hint buttons and not the select button. In modes without this switch, calls with
// either value leave the buttons as they are.
void BoardScenePowerUps::SetHintButtonsInteractable(bool interactable) {
  if (!_screen.ModeTraits().HasHintButtonsSwitch) return;
  if (const auto& hint = _screen.PowerUps.HintPowerUpButton) hint->SetInteractable(interactable);
  if (const auto& superHint = _screen.PowerUps.SuperHintPowerUpButton)
    superHint->SetInteractable(interactable);
}

// The blocker.

void BoardSceneBlocker::KillUnblocking() {
  if (_unblockingBoard) {
    _unblockingBoard->Kill();
    _unblockingBoard.reset();
  }
}

// Reads the colour back and changes its alpha alone, so the tint set on the template is kept.
void BoardSceneBlocker::SetAlpha(float alpha) {
  const auto& blocker = _screen.BoardArea.BlockingImage;
  if (!blocker) return;
  Engyn::Color color = blocker->GetColor();
  color.a = alpha;
  blocker->SetColor(color);
}

void BoardSceneBlocker::BlockBoard() {
  KillUnblocking();
  if (!_screen.BoardArea.BlockingImage) return;
  _screen.BoardArea.BlockingImage->GetSceneObject().SetActive(true);
  SetAlpha(kMaxAlpha);
}

// The object is made active before the fade starts, so the blocker is in place from the first
// frame and only its opacity grows to kMaxAlpha.
void BoardSceneBlocker::BlockBoard(float duration) {
  KillUnblocking();
  const auto& blocker = _screen.BoardArea.BlockingImage;
  if (!blocker) return;
  blocker->GetSceneObject().SetActive(true);
  Engyn::tween::Fade(*blocker, kMaxAlpha, duration);
}

// The duration is ignored: BlockBoard(0.5f, 0.3f) shows the blocker at alpha 0.3 immediately. Use
// the one-argument form for a fade.
void BoardSceneBlocker::BlockBoard(float /*duration*/, float alpha) {
  KillUnblocking();
  if (!_screen.BoardArea.BlockingImage) return;
  _screen.BoardArea.BlockingImage->GetSceneObject().SetActive(true);
  SetAlpha(alpha);
}

// Hides the blocker at once and leaves its alpha untouched, so a later fade-in starts from that
// value.
void BoardSceneBlocker::UnblockBoard() {
  KillUnblocking();
  if (const auto& blocker = _screen.BoardArea.BlockingImage) blocker->GetSceneObject().SetActive(false);
}

void BoardSceneBlocker::UnblockBoard(float duration) {
  // A copy of the handle, not a reference to the screen's field, because the completion callback
  // keeps it past this call.
  Engyn::Ref<Engyn::Image> blocker = _screen.BoardArea.BlockingImage;
  if (!blocker) return;
  KillUnblocking();
  _unblockingBoard = Engyn::tween::Fade(*blocker, 0.f, duration);
  // The blocker stays active until the fade has ended, so the board is still covered while the
  // image is turning transparent.
  _unblockingBoard->OnComplete([blocker] {
    if (blocker) blocker->GetSceneObject().SetActive(false);
  });
}

// Ways out.

void BoardSceneExits::PlayNextLevel() {
  // In modes that continue on the board, the level number goes up and the model index returns to 0
  // before the model is looked up, because the lookup works on the screen's current values. From
  // level 12, level 13 is loaded if it has a model; if not, the player goes to the map.
  if (_screen.ModeTraits().ContinuesOnBoard) {
    _screen.CurrentLevel += 1;
    _screen._currentLevelModelIndex = 0;
    if (_screen.GetCurrentLevelModel()) {
      _screen.LoadLevel(true);
      return;
    }
  }
  GoToNodeMap(false);
}

// The mode may pick another model of the same level for the new attempt. The index is updated and
// the saved level deleted before LoadLevel, so the load starts from the new choice.
void BoardSceneExits::ReplayCurrentLevel() {
  if (!_screen.ModeTraits().ContinuesOnBoard) {
    GoToNodeMap(false);
    return;
  }
  if (const auto& handlers = _screen._eventModeHandlers)
    _screen._currentLevelModelIndex = handlers->Definition().LevelProvider().GetNextModelIndexToPlay(
        _screen.CurrentLevel, _screen._currentLevelModelIndex);
  if (_screen._playerModel) _screen._playerModel->DeleteSavedLevel();
  _screen.LoadLevel(false);
}

// The lives flow decides between the two callbacks; with no lives helper the replay starts
// directly. Both hold the screen weakly because the flow may answer after the screen has gone.
void BoardSceneExits::TryToReplayCurrentLevel() {
  Engyn::WeakRef<BoardSceneController> weak = _screen.SelfRef();
  auto replay = [weak] {
    if (auto self = weak.Lock()) self->Exits.ReplayCurrentLevel();
  };
  auto toMap = [weak] {
    if (auto self = weak.Lock()) self->Exits.GoToNodeMap();
  };
  if (_screen._livesFlowHelper)
    _screen._livesFlowHelper->HandleFlowWithLivesPopup(replay, toMap);
  else
    replay();
}

// The map is prepared while this screen still covers it. ExitBoard skips this method and starts
// the coroutine itself, so a quit has neither the close sound nor the SetUpMapView call.
void BoardSceneExits::GoToNodeMap(bool unlockingWorld) {
  SoundPlayer::Play("btn_close");
  SetUpMapView(unlockingWorld);
  Engyn::Ref<BoardSceneController> self = _screen.SelfRef();
  _screen.StartCoroutine(WhileAlive(self, GoToNodeMapCoroutine(self)));
}

// Passes the board's loaded background to the screen beneath, or null when there is no loader. The
// search looks under the top controller, so it relies on this screen's place in the stack.
void BoardSceneExits::SetUpMapView(bool unlockingWorld) {
  if (!_screen._stackController) return;
  const auto& loader = _screen.BoardArea.BackgroundLoader;
  if (auto map =
          UIStackControllerExtension::FindUnderTopController<IBoardReturnScreen>(*_screen._stackController))
    map->SetupView(unlockingWorld, loader ? loader->GetLoadedSprite() : nullptr, false);
}

// The first checker that reports a reward settles the answer. A level being repeated is passed as
// not first time, so checkers can tell a replay from a first win.
bool BoardSceneExits::HasPendingMapReward() {
  const auto& handlers = _screen._eventModeHandlers;
  const auto& board = _screen._baseBoardController;
  if (!handlers || !board) return false;
  const bool firstTime = !board->Model().IsRepeatingLevel();
  for (const auto& checker : handlers->Definition().ReturnToMapCheckers())
    if (checker && checker->HasRewardForMap(_screen.CurrentLevel, firstTime)) return true;
  return false;
}

void BoardSceneExits::SetupMapForRewards() {
  if (!HasPendingMapReward() || !_screen._stackController) return;
  auto map =
      UIStackControllerExtension::FindUnderTopController<IBoardReturnScreen>(*_screen._stackController);
  if (!map) return;
  // Level -1 turns the map's level checks off instead of naming a level to it. In the other branch
  // the board is read without a test because HasPendingMapReward returns true only when there is
  // one.
  if (_screen.CurrentLevel == -1)
    map->SetupDisableComingFromLevelChecks();
  else
    map->SetupEnableComingFromLevelChecks(_screen.CurrentLevel,
                                          !_screen._baseBoardController->Model().IsRepeatingLevel());
}

// Waits until this screen is on top of the stack, so a popup still above it holds the exit back.
// The screen handle is not tested in here; both places that start the routine wrap it in
// WhileAlive.
Engyn::Routine BoardSceneExits::GoToNodeMapCoroutine(Engyn::Ref<BoardSceneController> self) {
  while (true) {
    const auto& stack = self.Get()->_stackController;
    // Sampled before the yield and acted on after it, so the screen hides one frame after it was
    // seen on top.
    const bool onTop = stack && stack->Top() && stack->Top()->Controller.Get() == self.Get();
    co_yield nullptr;
    if (onTop) break;
  }
  BoardSceneController& screen = *self.Get();
  // QuitLevel turned the back button off for the exit; it is turned on again before the screen
  // hides.
  screen.Exits.SetBackButtonEnabled(true);
  screen.Hide();
  screen.Exits._onExitBoard.Raise();
}

// Ignored without a board or while the win animation plays. The confirmation appears only when the
// mode charges a life for quitting and the board's configuration has the life system; otherwise
// the level is quit without asking.
void BoardSceneExits::BackPressed() {
  const auto& board = _screen._baseBoardController;
  if (!board || board->LevelEnd.WinAnimationPlaying) return;
  if (!_screen.ModeTraits().CostsALifeOnQuit || !board->Config() || !board->Config()->HasLifeSystem) {
    QuitLevelPlayerDriven();
    return;
  }
  // The screen's stack, taken at its start.
  const auto& stack = _screen._stackController;
  if (!stack) return;
  Engyn::WeakRef<BoardSceneController> weak = _screen.SelfRef();
  UIStackControllerExtension::InstantiateAndPushView<ConfirmQuitLevelPopupController>(
      *stack, ConfirmQuitLevelPopupController::LoadTemplate(),
      [weak](ConfirmQuitLevelPopupController& popup) {
        popup.AddConfirmAction([weak] {
          if (auto s = weak.Lock()) s->Exits.QuitLevelAndRemoveLife();
        });
      });
}

// The board quits first and the rest runs in its callback, which may come later, hence the weak
// handle and the flags captured by value.
void BoardSceneExits::QuitLevel(bool removeLife, bool checkForRewards, bool playerDriven) {
  if (!_screen._baseBoardController) return;
  Engyn::WeakRef<BoardSceneController> weak = _screen.SelfRef();
  _screen._baseBoardController->QuitLevel(playerDriven, [weak, removeLife, checkForRewards] {
    Engyn::Ref<BoardSceneController> self = weak.Lock();
    if (!self) return;
    BoardSceneController& screen = *self.Get();
    // Turned off before the exit animations, so a second press cannot start another exit during
    // them.
    screen.Exits.SetBackButtonEnabled(false);
    // Both conditions count: removeLife set to true takes nothing in a mode where quitting is
    // free.
    if (screen.ModeTraits().CostsALifeOnQuit && removeLife)
      screen.Exits.LoseLiveAndDeleteData(LivesChangeSource::QuitLevel);
    // On the app's runner: the screen is about to be hidden.
    screen.Exits.StartOnAppRunner(WhileAlive(self, ExitBoard(self, checkForRewards)));
  });
}

// Without an app runner the routine falls back to the screen's own coroutines.
void BoardSceneExits::StartOnAppRunner(Engyn::Routine routine) {
  if (const auto& runner = _screen._appRunner)
    runner->StartCoroutine(std::move(routine));
  else
    _screen.StartCoroutine(std::move(routine));
}

// Plays the exit in order: running animations finish, the top bar and label leave, the board
// disappears, then the map is told of rewards. The local copies of the board and its animation
// manager keep them held across each wait.
Engyn::Routine BoardSceneExits::ExitBoard(Engyn::Ref<BoardSceneController> self, bool checkForRewards) {
  // The board's animations end first.
  if (auto board = self.Get()->_baseBoardController) {
    if (auto animations = board->BaseBoardAnimationManager()) co_yield animations->WaitForBoardAnimations();
  }
  // The bar and the label leave.
  if (auto bar = self.Get()->TopBarArea.TopBar) {
    if (auto view = bar->BoardTopBar()) view->OnDisappear();
  }
  if (auto board = self.Get()->_baseBoardController) {
    board->Popups.LabelDisappear();
    if (auto animations = board->BaseBoardAnimationManager())
      co_yield animations->DisappearAnimationSequence(0.2f);
  }
  // The map, told of the rewards to show.
  if (checkForRewards) self.Get()->Exits.SetupMapForRewards();
  // The animations take time, and the services may have been shut down meanwhile; in that case the
  // routine ends without starting another one.
  if (!Lanternfold::Dependency::Services::IsAwakened() || Lanternfold::Dependency::Services::IsDestroyed())
    co_return;
  self.Get()->Exits.StartOnAppRunner(WhileAlive(self, GoToNodeMapCoroutine(self)));
}

// Looks only at the board's configuration, not at CostsALifeOnQuit, so a mode with free quitting
// can still charge a life for a failure. The saved level is deleted in both cases.
void BoardSceneExits::FailLevel() {
  const auto& board = _screen._baseBoardController;
  if (board && board->Config() && board->Config()->HasLifeSystem) {
    LoseLiveAndDeleteData(LivesChangeSource::FailLevel);
    return;
  }
  if (_screen._playerModel) _screen._playerModel->DeleteSavedLevel();
}

void BoardSceneExits::LoseLiveAndDeleteData(LivesChangeSource source) {
  if (_screen._livesManager) _screen._livesManager->SubtractLive(source);
  if (_screen._playerModel) _screen._playerModel->DeleteSavedLevel();
}

void BoardSceneExits::SetBackButtonEnabled(bool enabled) {
  if (!_screen.TopBarArea.TopBar) return;
  if (auto view = _screen.TopBarArea.TopBar->BoardTopBar()) view->SetBackButtonEnabled(enabled);
}

// Background.

void BoardSceneBackground::LoadBackground(const std::shared_ptr<CustomBackground>& customBackground) {
  const auto& loader = _screen.BoardArea.BackgroundLoader;
  if (!loader) return;
  // The loader gets the map model before any of the load calls below.
  loader->Init(_screen._mapModel.get());
  const auto& board = _screen._baseBoardController;
  const bool own = board && board->HasOwnBackground();
  // A custom background wins over the board's own, and the level's is used when there is neither.
  if (customBackground)
    loader->LoadCustomBackground(*customBackground);
  else if (own)
    board->LoadOwnBackground(*loader);
  else
    loader->LoadLevelBackground(_screen.CurrentLevel);
  // A board with its own background keeps it from the mode's modifier, even when a custom one was
  // loaded above.
  if (!own && _screen._eventModeHandlers)
    _screen._eventModeHandlers->Definition().BoardModifier().SetLevelBackground(loader->LoadedTexture());
}

void BoardSceneBackground::BlurBackground(bool active) {
  if (const auto& loader = _screen.BoardArea.BackgroundLoader) loader->SetBlur(active);
}

void BoardSceneBackground::SetupBlurBackground(std::shared_ptr<BlurBackgroundDataModel> blur) {
  // The loader receives a plain pointer, so the shared handle is kept in this part to hold the
  // data alive.
  _blurBackgroundData = std::move(blur);
  if (const auto& loader = _screen.BoardArea.BackgroundLoader)
    loader->SetupBlurBackground(_blurBackgroundData.get());
}

void BoardSceneBackground::LoadRegionBackground(const std::string& backgroundBundle) {
  if (const auto& loader = _screen.BoardArea.BackgroundLoader) loader->LoadRegionBackground(backgroundBundle);
}

// External popups.

bool BoardSceneOverlays::CanAddExternalPopup() const {
  // A popup that has left the stack (or is gone) no longer counts, whether or not its watch has
  // run yet.
  const auto& stack = _screen._stackController;
  // The list is pruned even though the method is const. Without a stack every entry is dropped,
  // since none can be shown to be still open.
  std::erase_if(_externalPopups, [&stack](const Engyn::Ref<UIViewController>& popup) {
    if (!popup || !stack) return true;
    for (const auto& node : stack->Stack())
      if (node && node->Controller.Get() == popup.Get()) return false;
    return true;
  });
  // One external popup at a time, and none while a tutorial is running.
  if (!_externalPopups.empty()) return false;
  const auto& tutorial = _screen.BoardArea.BoardTutorialManager;
  return !(tutorial && tutorial->IsTutorialRunning());
}

bool BoardSceneOverlays::TryAddExternalPopup(const PushExternalPopup& pushExternalPopup) {
  // Tested before the callback runs, because calling it is what pushes the popup; a refusal
  // therefore leaves the stack untouched.
  if (!CanAddExternalPopup() || !pushExternalPopup) return false;
  Engyn::Ref<UIViewController> popup = pushExternalPopup();
  if (!popup) return false;
  _externalPopups.push_back(popup);
  if (_screen._stackController) {
    Engyn::WeakRef<BoardSceneController> weak = _screen.SelfRef();
    _screen.StartCoroutine(UIStackControllerExtension::InvokeWhenViewLeavesStackCoroutine(
        *_screen._stackController, popup, [weak, popup] {
          auto self = weak.Lock();
          if (!self) return;
          auto& list = self->Overlays._externalPopups;
          // The entry may already have been pruned by CanAddExternalPopup; the search then finds
          // nothing and changes nothing.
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

void BoardSceneOverlays::ShareScreenShot() {
  _screen.StartCoroutine(CaptureScreenShot());
  SoundPlayer::Play("sfx_screenshot");
}

Engyn::Routine BoardSceneOverlays::CaptureScreenShot() {
  Engyn::Ref<BoardSceneController> self = _screen.SelfRef();
  return WhileAlive(self, CaptureScreenShotRoutine(self));
}

Engyn::Routine BoardSceneOverlays::CaptureScreenShotRoutine(Engyn::Ref<BoardSceneController> self) {
  // The previous file goes; the new one is the other of the two.
  std::error_code ignored;
  // A failed removal, such as when no earlier screenshot exists, is ignored.
  std::filesystem::remove(ScreenShotFile::GetScreenShotPath(true), ignored);
  // The index alternates between 0 and 1, and the path is asked for again afterwards: with index 0
  // the old file is removed and the new one is written under index 1.
  if (auto player = self.Get()->_playerModel)
    player->Profile.SetScreenShotIndex(player->Profile.ScreenShotIndex() == 0 ? 1 : 0);
  const std::string path = ScreenShotFile::GetScreenShotPath(true);
  // The capture waits for the end of the frame, when everything has been drawn.
  co_yield Engyn::EndOfFrame{};
  // Written whole or not at all: the share popup decodes this file while it may be written.
  {
    Engyn::Ref<Engyn::Texture2D> frame = Engyn::ScreenCapture::FrameAsTexture();
    const std::vector<uint8_t> png = frame->EncodeToPNG();
    try {
      Engyn::AtomicFile::Write(path, std::string_view(reinterpret_cast<const char*>(png.data()), png.size()));
    } catch (const std::exception& e) {
      // A failed write is logged and the routine goes on, so the texture is still destroyed and
      // the share popup still opens.
      Lanternfold::Base::Log::e("BoardSceneController", e.what());
    }
    // The frame is needed only for the encoding, and a full-screen texture would otherwise stay in
    // memory after each screenshot.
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
