#pragma once
#include <memory>

#include "platform/engyn/scene/Behaviour.hpp"

class BaseBoardController;

// The duel's own combo counter on the board screen: it counts the valid words of the board the
// screen points it at. Off outside duels.
class MultiplayerComboController : public Engyn::Behaviour {
  ENGYN_TYPE(MultiplayerComboController, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
  }

  // Weakly: the screen owns the board, and the board's configuration holds this counter.
  void SetBaseBoardController(std::weak_ptr<::BaseBoardController> board) { _board = std::move(board); }
  std::shared_ptr<::BaseBoardController> BaseBoardController() const { return _board.lock(); }
  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled) { _enabled = enabled; }

 private:
  std::weak_ptr<::BaseBoardController> _board;
  bool _enabled = false;
};
