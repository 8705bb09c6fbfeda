/*
 * Keeps what the board hands over, hides the top bar and, on the next button, brings the bar back,
 * reports the level to the rater, pops the popup and quits the level. Init has to come first: a
 * step whose object is null is passed over.
 */
#include "game/board-screens/ui/DailyPuzzleEndLevelPopupController.hpp"

#include "framework/gui/UIStackController.hpp"
#include "game/ads-notifications/GameAppRaterHelper.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/map/ui/EventModeScreenHandlers.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

using Lanternfold::GUIControl::UIStackController;

void DailyPuzzleEndLevelPopupController::Init(std::shared_ptr<DailyPuzzleModel> dailyPuzzle, int32_t stars,
                                              Engyn::Ref<::TopBarView> topBar, BaseBoardController* baseBoard,
                                              EventModeScreenHandlers* eventModeHandlers) {
  _dailyPuzzleModel = std::move(dailyPuzzle);
  _dailyPuzzleStars = stars;
  _topBar = std::move(topBar);
  _baseBoard = baseBoard;
  _eventModeHandlers = eventModeHandlers;
  if (_topBar) _topBar->GetSceneObject().SetActive(false);
}

void DailyPuzzleEndLevelPopupController::OnNextLevel() {
  // A press in any other state is dropped before anything is reported or popped.
  if (State() != ViewState::Shown) return;
  SoundPlayer::Play("btn_main");
  if (_topBar) {
    _topBar->RestoreAllContainersParent();
    _topBar->GetSceneObject().SetActive(true);
  }
  if (_baseBoard) {
    // The rater hears true for a first completion and false for a repeated level.
    if (const auto& rater = _baseBoard->Given().Rater)
      rater->OnLevelCompleted(!_baseBoard->Model().IsRepeatingLevel());
  }
  SoundPlayer::Play("btn_close");
  if (auto stack = RootServices::TryResolve<UIStackController>()) stack->PopImmediate();
  // The pop comes before the quit, so the level is left with the popup already off the stack.
  if (_baseBoard && _baseBoard->BoardSceneController())
    _baseBoard->BoardSceneController()->Exits.QuitLevelWithVictoryCheck();
}
