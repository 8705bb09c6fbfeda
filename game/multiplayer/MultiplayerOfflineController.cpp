/*
 * Plays a duel against the bot entirely on the device. The bot's signal brings a word to
 * OnSetWordOnBoard, which awards its tiles and then its collectibles to the side that played it.
 * Score callbacks and LaunchEndLevelSuccess both lead to CheckCanFinishGame, so the match ends
 * from whichever comes last, and the flag set in GameFinished keeps that to one time.
 */
#include "game/multiplayer/MultiplayerOfflineController.hpp"

#include "game/board/BoardModel.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/TileState.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/WordData.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerBotController.hpp"

MultiplayerOfflineController::MultiplayerOfflineController(Services services)
    : MultiplayerGameManager(std::move(services)) {
  auto bot = std::make_unique<MultiplayerBotController>();
  // Taken before the move empties the pointer; the bot object itself stays where it is.
  MultiplayerBotController& botRef = *bot;
  Start(std::move(bot));
  _botWords =
      botRef.OnSetWordOnBoard.Subscribe([this](const WordData& word, int32_t extra, bool opponentPlaying) {
        OnSetWordOnBoard(word, extra, opponentPlaying);
      });
}

MultiplayerBotController& MultiplayerOfflineController::Bot() const {
  // Started with the bot above.
  return static_cast<MultiplayerBotController&>(*UserController());
}

void MultiplayerOfflineController::OnSetWordOnBoard(const WordData& word, int32_t, bool opponentPlaying) {
  if (!Board().Model()) return;
  const int32_t side = opponentPlaying ? kOpponentIndex : kPlayerIndex;
  Callback single;
  Callback all;
  LifeGuard guard = Life().Guard();
  // One point per tile: a word on five tiles gives 5.
  GetScoreCallbacks(static_cast<int32_t>(Board().Model()->GetWordTiles(word).size()), side, single, all,
                    [this, guard] {
                      if (guard) CheckCanFinishGame();
                    });
  // Kept: the word's data may go with the board before the checks below.
  const WordData copy = word;
  OnWordValidated(copy.Word, side, single, all, false);
  // Validating may end this manager, so the guard is tested before any member is used.
  if (guard) CheckCollectibles(side, copy);
}

void MultiplayerOfflineController::CheckCollectibles(int32_t playerIndex, const WordData& word) {
  for (const auto& [position, item] : TakeItemsOn(word)) {
    const int32_t score = item ? item->GetExtraScore(word.Word) : 0;
    Callback single;
    Callback all;
    LifeGuard guard = Life().Guard();
    GetScoreCallbacks(score, playerIndex, single, all, [this, guard] {
      if (guard) CheckCanFinishGame();
    });
    DoSignalOnCollectibleCollected(position, playerIndex, score, single, all);
  }
}

void MultiplayerOfflineController::LaunchEndLevelSuccess(const std::function<void()>& action) {
  _endGameCallback = action;
  // Tried at once too, since the last points may have landed before the action was set.
  CheckCanFinishGame();
}

void MultiplayerOfflineController::CheckCanFinishGame() {
  BoardModel* model = Board().Model();
  if (!model || !model->LevelCompleteValidator().IsLevelCompleted()) return;
  if (PendingScoreToReward() >= 1 || !_endGameCallback || _gameFinishedCalled) return;
  GameFinished();
}

void MultiplayerOfflineController::GameFinished() {
  // Set first, so a check reached again from the steps below stops there.
  _gameFinishedCalled = true;
  DisposeUserController();
  _botWords.Reset();
  RunEndActions();
  const auto& scores = Scores();
  const BoardResult result = scores[0] > scores[1]   ? BoardResult::Success
                             : scores[0] < scores[1] ? BoardResult::Failure
                                                     : BoardResult::Draw;
  RecordResult(result);
  DoOnFinished();
  // Called last and through a copy, because the action may destroy this controller and its stored
  // callback.
  if (auto action = _endGameCallback) action();
}

void MultiplayerOfflineController::Leave(Callback onLeave) {
  // A recorded result means the match is over, so no confirmation is asked.
  if (MatchInfo().Result != BoardResult::None) {
    if (onLeave) onLeave();
    return;
  }
  Confirm("confirmation_leave_title", "confirmation_leave_desc", "confirmation_leave_button",
          std::move(onLeave), {});
}
