#include "game/board-screens/ui/EndLevelPopupController.hpp"

#include "framework/base/Log.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/locale/LocalizedTextMesh.hpp"
#include "game/ads-notifications/GameAppRaterHelper.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/EventModeHandlers.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/controls/Button.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

void EndLevelPopupController::Init(std::shared_ptr<LevelModel> level, Engyn::Ref<::TopBarView> topBar,
                                   BaseBoardController* baseBoard, EventModeHandlers* eventModeHandlers) {
  _levelModel = std::move(level);
  _topBar = std::move(topBar);
  _baseBoard = baseBoard;
  _eventModeHandlers = eventModeHandlers;
  _initialized = true;
  if (_eventModeHandlers && _levelTitle && _levelModel)
    _eventModeHandlers->EndLevelPopupHandler().SetEndLevelTitle(*_levelTitle, *_levelModel);
  if (_nextButton) _nextButton->GetSceneObject().SetActive(false);
  TopBarActive(false);
}

void EndLevelPopupController::TopBarActive(bool active) {
  if (_topBar) _topBar->GetSceneObject().SetActive(active);
}

void EndLevelPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  if (_appeared) return;
  _appeared = true;
  SoundPlayer::Play("stg_mp_win");
  // Nothing to count yet: the level's sequence is complete at once.
  AlreadyComplete = true;
  if (_nextButton) _nextButton->GetSceneObject().SetActive(true);
}

void EndLevelPopupController::OnNextLevel() {
  if (_tapToContinue) return;
  _tapToContinue = true;
  auto player = RootServices::TryResolve<PlayerModel>();
  if (player && player->HighestLevelNotCompleted() == 2) {
    if (auto tracking = RootServices::TryResolve<TrackingManager>())
      tracking->TrackFunnelStep(FunnelStep::TAP_TO_CONTINUE_LEVEL_1);
  }
  Hide();
  SoundPlayer::Play("btn_close");
}

void EndLevelPopupController::Close() {
  if (_nextButton && _nextButton->GetSceneObject().ActiveSelf()) OnNextLevel();
}

void EndLevelPopupController::OnDisappeared() {
  UIViewController::OnDisappeared();
  if (!_tapToContinue) return;
  TopBarActive(true);
  auto player = RootServices::TryResolve<PlayerModel>();
  if (player && player->JustSavedAnimal() && _eventModeHandlers && _baseBoard) {
    Engyn::Ref<EndLevelPopupController> self{this};
    _eventModeHandlers->EndLevelPopupHandler().ShowGetAnimalPopup(
        [self] {
          if (self) self.Get()->GoOnNextLevel();
        },
        *_baseBoard);
  } else {
    GoOnNextLevel();
  }
  _tapToContinue = false;
}

void EndLevelPopupController::GoOnNextLevel() {
  if (!_baseBoard) return;
  ::BoardSceneController* screen = _baseBoard->BoardSceneController();
  // 1.
  if (screen) screen->BlurBackground(false);
  SoundPlayer::Play("btn_main");
  TopBarActive(true);
  // 2.
  const bool firstTime = !_baseBoard->IsRepeatingLevel();
  if (const auto& rater = _baseBoard->GameRater()) rater->OnLevelCompleted(firstTime);
  // 3.
  if (_eventModeHandlers && _levelModel &&
      _eventModeHandlers->EndLevelPopupHandler().CanPlayNextLevel(*_levelModel, firstTime)) {
    try {
      if (screen) {
        screen->GetSceneObject().SetActive(true);
        screen->PlayNextLevel();
      }
    } catch (const std::exception& e) {
      Lanternfold::Base::Log::e(e.what());
    }
    return;
  }
  // 4.
  SoundPlayer::Play("btn_close");
  if (auto stack = RootServices::TryResolve<UIStackController>()) stack->PopImmediate();
  if (screen) screen->QuitLevelWithVictoryCheck();
}
