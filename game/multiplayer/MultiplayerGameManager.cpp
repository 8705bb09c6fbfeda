/*
 * Keeps the score of a duel and settles the words both sides take. OnWordValidated notes who
 * claimed a word and how long it took, then passes the view callbacks, such as those from
 * GetScoreCallbacks, that pay the points as letters land. Without a view the final callback runs
 * at once and pays them all. Start wires up the other side's controller, which is woken when the
 * intro ends. QuitLevel disposes that controller and then runs the end actions.
 */
#include "game/multiplayer/MultiplayerGameManager.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "framework/utils/TimeUtils.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/TileState.hpp"
#include "game/model/ExtraScoreCollectibleModel.hpp"
#include "game/model/WordData.hpp"
#include "game/multiplayer/MatchInfo.hpp"
#include "game/multiplayer/MultiplayerBaseUserController.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"

using Lanternfold::Utils::TimeUtils;

namespace {

// The sum is made in 64 bits and then clamped: 2147483647 + 1 stays 2147483647.
int32_t SaturatingAdd(int32_t a, int32_t b) {
  const int64_t sum = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(
      std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

}  // namespace

MultiplayerGameManager::MultiplayerGameManager(Services services)
    : ClassicGameModeManager(*services.Board->Model()), _services(std::move(services)) {
  _services.Board->UseDuelCombos();
  const int64_t now = TimeUtils::TimestampMilliseconds();
  // The first word of each side is timed from here.
  _lastWordFoundTimeStamp = {now, now};
}

MultiplayerGameManager::~MultiplayerGameManager() {
  // The intro handler uses the controller, so it goes first; the controller then ends while the
  // board and the scores are still there.
  _introSubscription.Reset();
  _userController.reset();
}

void MultiplayerGameManager::Start(std::unique_ptr<MultiplayerBaseUserController> userController) {
  _userController = std::move(userController);
  _userController->Init(*this, *_services.Config, *_services.Player, *_services.Board);
  _introSubscription = _services.Board->OnIntroAnimationsEnded().Subscribe([this] {
    // Items come first, so that they are known before the bot can play a word.
    InitializeExtraScoreCollectibles();
    if (_userController) _userController->OnIntroAnimationsEnded();
  });
}

void MultiplayerGameManager::InitializeExtraScoreCollectibles() {
  _extraScoreCollectibles = _services.Board->ExtraScoreCollectibles();
}

int32_t MultiplayerGameManager::ClaimOf(const std::string& word) const {
  auto it = _claims.find(word);
  return it == _claims.end() ? -1 : it->second;
}

void MultiplayerGameManager::DisposeUserController() {
  if (_userController) _userController->Dispose();
}

void MultiplayerGameManager::RunEndActions() {
  // Moved out first, so an action that adds another or calls this again can't disturb the loop.
  auto actions = std::move(_endActions);
  _endActions.clear();
  for (auto& action : actions)
    if (action) action();
}

void MultiplayerGameManager::OnWordValidated(const std::string& word, int32_t playerIndex,
                                             const Callback& onFinishAnimation, const Callback& onFinishAll,
                                             bool paintPlain) {
  // An existing claim is kept: the first side stays the word's owner.
  _claims.emplace(word, playerIndex);
  const size_t side = playerIndex == kPlayerIndex ? 0 : 1;
  const int64_t now = TimeUtils::TimestampMilliseconds();
  // Milliseconds to seconds: a gap of 2500 gives 2.5.
  _wordFoundTimes[side].push_back(static_cast<float>(now - _lastWordFoundTimeStamp[side]) / 1000.f);
  _lastWordFoundTimeStamp[side] = now;
  // Without a view nothing flies: the points land at once.
  if (SignalOnWordValidated.Empty()) {
    if (onFinishAll) onFinishAll();
    return;
  }
  SignalOnWordValidated.Raise(word, playerIndex, onFinishAnimation, onFinishAll, paintPlain);
}

// Splits the score into ticks of one point and a remainder. With 5 letters, 12 points pay 5 by
// onSingle and 7 by onAll; 3 points pay 3, the last two ticks do nothing and onAll adds none. Both
// callbacks share one counter, and _pendingScoreToReward falls back as the points land.
void MultiplayerGameManager::GetScoreCallbacks(int32_t score, int32_t playerIndex, Callback& onSingle,
                                               Callback& onAll, Callback afterAll) {
  _pendingScoreToReward = SaturatingAdd(_pendingScoreToReward, score);
  // The counters may run after the board (and this manager) went: they hold its guard.
  auto remaining = std::make_shared<int32_t>(score);
  LifeGuard guard = _life.Guard();
  onSingle = [this, guard, remaining, playerIndex] {
    if (!guard || *remaining < 1) return;
    AddPoints(playerIndex, 1);
    _pendingScoreToReward -= 1;
    *remaining -= 1;
  };
  onAll = [this, guard, remaining, playerIndex, afterAll = std::move(afterAll)] {
    if (!guard) return;
    if (*remaining >= 1) {
      // Zeroed before AddPoints raises its event, so a repeated call finds nothing left to pay.
      const int32_t rest = std::exchange(*remaining, 0);
      AddPoints(playerIndex, rest);
      _pendingScoreToReward -= rest;
    }
    if (afterAll) afterAll();
  };
}

void MultiplayerGameManager::AddPoints(int32_t index, int32_t toAdd) {
  const size_t side = index == kPlayerIndex ? 0 : 1;
  _scores[side] = SaturatingAdd(_scores[side], toAdd);
  OnScoreModified.Raise(index, _scores[side]);
}

std::vector<std::pair<IDuelBoard::Position, std::shared_ptr<ExtraScoreCollectibleModel>>>
MultiplayerGameManager::TakeItemsOn(const WordData& word) {
  std::vector<std::pair<IDuelBoard::Position, std::shared_ptr<ExtraScoreCollectibleModel>>> taken;
  BoardModel* model = _services.Board->Model();
  if (!model) return taken;
  for (const auto& tile : model->GetWordTiles(word)) {
    if (!tile) continue;
    // The tile's y comes first: x 2, y 5 is looked up as {5, 2}.
    const IDuelBoard::Position position{tile->BoardPosition().y, tile->BoardPosition().x};
    auto it = _extraScoreCollectibles.find(position);
    if (it == _extraScoreCollectibles.end()) continue;
    taken.emplace_back(position, it->second);
    // Erased once taken, so a later word over the same tile doesn't get the item again.
    _extraScoreCollectibles.erase(it);
    _services.Board->CollectExtraScore(position);
  }
  return taken;
}

void MultiplayerGameManager::DoSignalOnCollectibleCollected(IDuelBoard::Position position,
                                                            int32_t playerIndex, int32_t score,
                                                            const Callback& onTick,
                                                            const Callback& onComplete) {
  // Without a view onTick doesn't run, so onComplete has to settle the whole score.
  if (SignalOnCollectibleCollected.Empty()) {
    if (onComplete) onComplete();
    return;
  }
  SignalOnCollectibleCollected.Raise(position, playerIndex, score, onTick, onComplete);
}

void MultiplayerGameManager::DoOnFinished() {
  _services.Player->LogPlayerSpeed(_wordFoundTimes[0]);
  OnFinished.Raise();
}

void MultiplayerGameManager::RecordResult(BoardResult result) {
  _services.Match->Result = result;
  _services.Player->AddResult(result);
}

void MultiplayerGameManager::Confirm(const std::string& title, const std::string& description,
                                     const std::string& button, Callback onConfirm, Callback onClose) {
  // No popups counts as a yes: onClose is dropped.
  if (!_services.Popups) {
    if (onConfirm) onConfirm();
    return;
  }
  _services.Popups->Confirm(title, description, button, std::move(onConfirm), std::move(onClose));
}

void MultiplayerGameManager::Leave(Callback onLeave) {
  if (onLeave) onLeave();
}

void MultiplayerGameManager::QuitLevel(bool playerDriven, const std::function<void()>& onQuitLevel) {
  // An override of Leave may answer late, and onQuitLevel may destroy this manager, so the guard
  // is checked after it and before any member is used.
  LifeGuard guard = _life.Guard();
  Leave([this, guard, playerDriven, onQuitLevel] {
    if (onQuitLevel) onQuitLevel();
    if (!guard) return;
    if (playerDriven) {
      // A reason already set is kept; it must be settled before TrackLevelEnd reads it.
      if (QuitReason() == ::QuitReason::NONE) SetQuitReason(::QuitReason::PLAYER_QUIT);
      _services.Player->AddResult(BoardResult::Quit);
      _services.Board->TrackLevelEnd(BoardResult::Quit, QuitReason());
    }
    DisposeUserController();
    RunEndActions();
  });
}
