/*
 * Turns the human's pace into the bot's waiting time. The gap between two human words goes on a
 * stack, and one such gap reshapes the bot's current move at once if it is still unmodified, else
 * a later move when the bot announces it. Separately, the frame clock speeds the bot up at
 * intervals.
 */
#include "game/multiplayer/MultiPlayerFunManager.hpp"

#include "framework/utils/TimeUtils.hpp"
#include "game/multiplayer/DuelBotRules.hpp"
#include "game/multiplayer/IDuelBoard.hpp"
#include "game/multiplayer/MultiplayerBotController.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/multiplayer/PlayerMultiplayerModel.hpp"
#include "platform/engyn/core/Random.hpp"

using Lanternfold::Utils::TimeUtils;

MultiPlayerFunManager::MultiPlayerFunManager(const MultiplayerModel& model,
                                             const PlayerMultiplayerModel& player,
                                             MultiplayerBotController& bot, IDuelBoard& board,
                                             SetAiPlayTime setAiPlayTime)
    : _multiPlayerModel(model),
      _playerMultiPlayerModel(player),
      _multiplayerBotController(bot),
      _setAiPlayTime(std::move(setAiPlayTime)) {
  _intro = board.OnIntroAnimationsEnded().Subscribe([this] { OnIntroAnimationsEnded(); });
  _aiReady = _multiplayerBotController.OnAiReady.Subscribe([this] { OnAiReady(); });
  _humanWord =
      _multiplayerBotController.OnHumanPlayerFoundWord.Subscribe([this] { OnHumanPlayerFoundWord(); });
  _frame = std::make_shared<Engyn::Subscription>(
      board.OnSceneUpdate().Subscribe([this](float deltaTime) { Step(deltaTime); }));
}

// Without this start mark the first gap would be counted from 0.
void MultiPlayerFunManager::OnIntroAnimationsEnded() {
  _lastUserPlay = TimeUtils::Timestamp();
}

void MultiPlayerFunManager::OnHumanPlayerFoundWord() {
  const int64_t now = TimeUtils::Timestamp();
  AddNewUserPlayTime(now - _lastUserPlay);
  _lastUserPlay = now;
}

void MultiPlayerFunManager::AddNewUserPlayTime(int64_t playTime) {
  _userTimes.push_back(playTime);
  // If the current move was already modified, the time waits on the stack for OnAiReady.
  if (!_currentAiTurnHasBeenModified) {
    const int64_t latest = _userTimes.back();
    _userTimes.pop_back();
    ModifyAiTime(latest);
  }
}

void MultiPlayerFunManager::OnAiReady() {
  _currentAiTurnHasBeenModified = false;
  if (_userTimes.empty()) return;
  // The newest gap wins; older ones stay below it for later moves.
  const int64_t latest = _userTimes.back();
  _userTimes.pop_back();
  ModifyAiTime(latest);
}

void MultiPlayerFunManager::ModifyAiTime(int64_t time) {
  const auto& tuning = _multiPlayerModel.Settings();
  const int32_t defeats = _playerMultiPlayerModel.DefeatCount;
  // From the threshold on, the time is dropped and the bot keeps the delay it has.
  if (!(defeats < tuning.FunDeactivateThreshold)) return;
  _currentAiTurnHasBeenModified = true;
  const float factor = Engyn::Random::Range(tuning.FunTimeFactorMin, tuning.FunTimeFactorMax);
  // 1 without defeats, less with each one: 2 defeats and a threshold of 5 give 0.6.
  const float strength =
      1.f - static_cast<float>(defeats) / static_cast<float>(tuning.FunDeactivateThreshold);
  if (_setAiPlayTime) _setAiPlayTime(factor * static_cast<float>(time), strength);
}

void MultiPlayerFunManager::Step(float deltaTime) {
  _timer += deltaTime;
  const auto& tuning = _multiPlayerModel.Settings();
  // A non-positive interval would never end the loop: no acceleration then.
  const int32_t due = DuelBotRules::AccelerationsDue(_timer, tuning.FunAccelerateBotTimer);
  // Each pass scales the already scaled times, so two passes at 0.9 leave 0.81 of them.
  for (int32_t i = 0; i < due; ++i) _multiplayerBotController.AccelerateBot(tuning.FunAccelerateBotValue);
}
