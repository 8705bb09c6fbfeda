/*
 * Routes the end of a trivia question. ShowPopup hands the result to the trivia board, which keeps
 * the run going and decides what follows; Finish closes the run, with the completed popup on
 * success or by quitting directly. The reward calls just log an error, since no level here reports
 * a reward.
 */
#include "game/modes/trivia/ui/TriviaEndLevelPopupHandler.hpp"

#include "framework/base/Log.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/BoardSceneController.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/modes/trivia/ui/TriviaBoardController.hpp"
#include "game/modes/trivia/ui/TriviaEndLevelPopupController.hpp"

std::shared_ptr<ResourcePool> TriviaEndLevelPopupHandler::GetReward(const LevelModel&) {
  Lanternfold::Base::Log::e("Trying to give level reward in a Trivia");
  // An empty pool instead of null, so the result can be read without a check.
  return std::make_shared<ResourcePool>();
}

void TriviaEndLevelPopupHandler::OnRewarded(const LevelModel&) {
  Lanternfold::Base::Log::e("OnRewarded in Trivia mode");
}

void TriviaEndLevelPopupView::ShowPopup(BaseBoardController& baseBoardController,
                                        const std::shared_ptr<BoardConfigData>& config, BoardResult result) {
  _boardController = &baseBoardController;
  _boardConfig = config;
  if (auto* trivia = dynamic_cast<TriviaBoardController*>(&baseBoardController)) {
    trivia->ShowQuestionEnd(result);
    return;
  }
  // Another kind of board has no run to continue, so its result ends it at once.
  Finish(baseBoardController, result);
}

void TriviaEndLevelPopupView::Finish(BaseBoardController& board, BoardResult result) {
  if (result == BoardResult::Success) {
    const auto* trivia = dynamic_cast<const TriviaBoardController*>(&board);
    // Once spawned, the popup owns the exit through its next button. If it cannot be spawned,
    // control falls through to the quit below, so a success still leaves the board.
    if (TriviaEndLevelPopupController::SpawnPopup(board, trivia ? trivia->TotalQuestions() : 0)) return;
  }
  if (auto* screen = board.BoardSceneController()) screen->Exits.QuitLevelWithoutRemovingLives();
}
