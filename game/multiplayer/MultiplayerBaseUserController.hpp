#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engyn/core/Action.hpp"

class IDuelBoard;
class MultiplayerGameManager;
class MultiplayerModel;
class PlayerMultiplayerModel;
class WordData;

// The other side of a duel's board: the real opponent (the server speaks for them) or the bot.
class MultiplayerBaseUserController {
 public:
  MultiplayerBaseUserController() = default;
  virtual ~MultiplayerBaseUserController() { Dispose(); }
  MultiplayerBaseUserController(const MultiplayerBaseUserController&) = delete;
  MultiplayerBaseUserController& operator=(const MultiplayerBaseUserController&) = delete;

  // Stores the board and the configuration; the manager owns this controller.
  virtual void Init(MultiplayerGameManager& gameManager, const MultiplayerModel& model,
                    PlayerMultiplayerModel& playerModel, IDuelBoard& board) {
    (void)gameManager;
    (void)playerModel;
    _model = &model;
    _board = &board;
  }
  virtual void OnIntroAnimationsEnded() {}
  // Runs the end actions once, in order.
  void Dispose() {
    auto actions = std::move(_endActions);
    _endActions.clear();
    for (auto& action : actions)
      if (action) action();
  }

  // (word, extra points, the other side played it)
  Engyn::Event<const WordData&, int32_t, bool> OnSetWordOnBoard;

 protected:
  std::vector<std::function<void()>> _endActions;
  // The manager's, which owns this controller.
  const MultiplayerModel* _model = nullptr;
  IDuelBoard* _board = nullptr;
};

// The real opponent: the server resolves their words, nothing is played here.
class MultiplayerOpponentController : public MultiplayerBaseUserController {};
