#pragma once
#include "game/multiplayer/MultiplayerGameManager.hpp"

class MultiplayerBotController;

// A duel against the bot: the device decides who took each word and when the match ends, once
// the board is complete and every point has landed.
class MultiplayerOfflineController : public MultiplayerGameManager {
 public:
  explicit MultiplayerOfflineController(Services services);

  void LaunchEndLevelSuccess(const std::function<void()>& action) override;
  void Leave(Callback onLeave) override;
  void OnSetWordOnBoard(const WordData& word, int32_t extraPoints, bool opponentPlaying);
  void CheckCollectibles(int32_t playerIndex, const WordData& word);
  void CheckCanFinishGame();
  bool GameFinishedCalled() const { return _gameFinishedCalled; }
  MultiplayerBotController& Bot() const;

 private:
  void GameFinished();

  bool _gameFinishedCalled = false;
  std::function<void()> _endGameCallback;
  Engyn::Subscription _botWords;
};
