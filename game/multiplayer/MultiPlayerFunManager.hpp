#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engyn/core/Action.hpp"

class IDuelBoard;
class MultiplayerBotController;
class MultiplayerModel;
class PlayerMultiplayerModel;

// Keeps a bot match close: the bot's waits mirror the player's pace, faded out by the player's
// defeats, and the bot speeds up steadily as the match goes on. The bot owns it.
class MultiPlayerFunManager {
 public:
  using SetAiPlayTime = std::function<void(float newAiPlayTime, float modificationStrength)>;

  MultiPlayerFunManager(const MultiplayerModel& model, const PlayerMultiplayerModel& player,
                        MultiplayerBotController& bot, IDuelBoard& board, SetAiPlayTime setAiPlayTime);
  MultiPlayerFunManager(const MultiPlayerFunManager&) = delete;
  MultiPlayerFunManager& operator=(const MultiPlayerFunManager&) = delete;

  void OnIntroAnimationsEnded();
  void OnHumanPlayerFoundWord();
  void OnAiReady();
  // The acceleration clock, with the frame's scaled time.
  void Step(float deltaTime);
  void AddNewUserPlayTime(int64_t playTime);
  void ModifyAiTime(int64_t time);
  // The acceleration clock's subscription, which the mode's stop removes.
  std::weak_ptr<Engyn::Subscription> FrameSubscription() const { return _frame; }

  const std::vector<int64_t>& UserTimes() const { return _userTimes; }

 private:
  const MultiplayerModel& _multiPlayerModel;
  const PlayerMultiplayerModel& _playerMultiPlayerModel;
  MultiplayerBotController& _multiplayerBotController;
  SetAiPlayTime _setAiPlayTime;
  // A stack: the back is the latest.
  std::vector<int64_t> _userTimes;
  bool _currentAiTurnHasBeenModified = false;
  int64_t _lastUserPlay = 0;
  float _timer = 0;
  Engyn::Subscription _intro;
  Engyn::Subscription _aiReady;
  Engyn::Subscription _humanWord;
  std::shared_ptr<Engyn::Subscription> _frame;
};
