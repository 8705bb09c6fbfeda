/*
 * Runs the bot as a loop of choosing, waiting and playing. ComputeNextAiMove picks a word and its
 * delay, Step counts frame time until the delay is over, and PlayWord enters the word on the
 * board. The board's word event leads to OnWordFound, which chooses again if the bot's word is
 * gone and reports who played. The loop starts when the intro ends, since the clock and the word
 * event are subscribed only then.
 */
#include "game/multiplayer/MultiplayerBotController.hpp"

#include "framework/utils/TimeUtils.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/WordData.hpp"
#include "game/multiplayer/DuelBotRules.hpp"
#include "game/multiplayer/IDuelBoard.hpp"
#include "game/multiplayer/MultiPlayerFunManager.hpp"
#include "game/multiplayer/MultiplayerGameManager.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

using Lanternfold::Utils::TimeUtils;

MultiplayerBotController::MultiplayerBotController() = default;
MultiplayerBotController::~MultiplayerBotController() {
  // The end actions hold subscriptions whose handlers use this object, so they run first; the base
  // destructor's Dispose then finds an empty list.
  Dispose();
  _multiPlayerFunManager.reset();
}

void MultiplayerBotController::Init(MultiplayerGameManager& gameManager, const MultiplayerModel& model,
                                    PlayerMultiplayerModel& playerModel, IDuelBoard& board) {
  MultiplayerBaseUserController::Init(gameManager, model, playerModel, board);
  _random = Lanternfold::Utils::SeededRandom(TimeUtils::Now().Millisecond());
  _minTime = playerModel.CurrentGame.MinTimer;
  _maxTime = playerModel.CurrentGame.MaxTimer;
  _allowTimeBoost = playerModel.CurrentGame.AllowTimeBoost;
  if (_allowTimeBoost)
    _multiPlayerFunManager = std::make_unique<MultiPlayerFunManager>(
        model, playerModel, *this, board,
        [this](float time, float strength) { ModifyAiTime(time, strength); });
  if (_multiPlayerFunManager)
    gameManager.AddOnStopAction([frame = _multiPlayerFunManager->FrameSubscription()] {
      // The handle is weak: a stop that comes after the fun manager is gone does nothing.
      if (auto subscription = frame.lock()) subscription->Reset();
    });
}

void MultiplayerBotController::OnIntroAnimationsEnded() {
  auto clock = std::make_shared<Engyn::Subscription>(
      _board->OnSceneUpdate().Subscribe([this](float deltaTime) { Step(deltaTime); }));
  auto words = std::make_shared<Engyn::Subscription>(
      _board->OnWordFound().Subscribe([this](const WordData& word) { OnWordFound(word); }));
  // The end actions are the sole owners of both subscriptions, which last until Dispose.
  _endActions.push_back([clock] { clock->Reset(); });
  _endActions.push_back([words] { words->Reset(); });
  _timer = 0;
  ComputeNextAiMove();
}

void MultiplayerBotController::ComputeNextAiMove() {
  const BoardModel* board = _board->Model();
  if (!board) return;
  const auto candidates = DuelBotRules::Candidates(_model->Settings(), *board);
  // With nothing to take the choice is cleared, so that no found word is played again.
  if (candidates.empty()) {
    _nextAiMove = nullptr;
    return;
  }
  _nextAiMove = DuelBotRules::Choose(candidates, {});
  const float draw = static_cast<float>(_random.NextDouble());
  const int32_t letters = static_cast<int32_t>(board->GetWordTiles(*_nextAiMove).size());
  const int32_t known = _allowTimeBoost ? DuelBotRules::CountKnownTiles(*board, *_nextAiMove) : 0;
  const float delay = DuelBotRules::Delay(_minTime, _maxTime, draw, _allowTimeBoost, letters, known);
  _aiPlayTime = delay;
  ModifyAiTime(delay, 1);
  // Raised last: a listener may reshape the delay, and the lines above would overwrite its change.
  OnAiReady.Raise();
}

void MultiplayerBotController::Step(float deltaTime) {
  _timer += deltaTime;
  const BoardModel* board = _board->Model();
  if (!board || !_nextAiMove) return;
  if (_timer >= _aiPlayTime && board->RemainingWords() >= 1) PlayWord();
}

void MultiplayerBotController::PlayWord() {
  if (!_nextAiMove) return;
  // Marks a word reported during Validate as the bot's own; OnWordFound reads it.
  _aiIsPlaying = true;
  const std::string word = _nextAiMove->Word;
  _board->Validate(word, false);
  _timer = 0;
  _aiIsPlaying = false;
}

void MultiplayerBotController::OnWordFound(const WordData& word) {
  BoardModel* board = _board->Model();
  if (!board) return;
  const bool complete = board->LevelCompleteValidator().CheckLevelCompleted();
  // Another word leaves the bot's choice alone. The new move is set before the human event goes
  // out, so the fun manager's change reaches the new move.
  if (!complete && _nextAiMove && _nextAiMove->Word == word.Word) ComputeNextAiMove();
  const bool aiPlaying = _aiIsPlaying;
  if (!aiPlaying) OnHumanPlayerFoundWord.Raise();
  OnSetWordOnBoard.Raise(word, 0, aiPlaying);
}

void MultiplayerBotController::ModifyAiTime(float newAiPlayTime, float modificationStrength) {
  _aiPlayTime = DuelBotRules::ModifiedPlayTime(_aiPlayTime, _timer, newAiPlayTime, modificationStrength);
}

void MultiplayerBotController::AccelerateBot(float acceleration) {
  // The bounds shape later moves, the last line the current one: a factor of 0.9 turns bounds of 4
  // and 10 into 3.6 and 9.
  _maxTime *= acceleration;
  _minTime *= acceleration;
  ModifyAiTime(_aiPlayTime * acceleration, 1);
}
