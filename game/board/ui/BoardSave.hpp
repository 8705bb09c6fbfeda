#pragma once
#include "platform/engyn/core/Action.hpp"

class BaseBoardController;

// The saved state of the level in play, for modes that keep one (the controller's SavedLevelData):
// the board written after each change, read back at the start, and the travel points kept with
// the wallet's. A part of the board controller, which owns it.
class BoardSave {
 public:
  explicit BoardSave(BaseBoardController& board) : _board(board) {}
  BoardSave(const BoardSave&) = delete;
  BoardSave& operator=(const BoardSave&) = delete;

  // The mode keeps a save of the level in play.
  bool SavesLevels() const;
  void UpdateSavedLevelData();
  void Load();
  // The save's travel points follow the wallet's, from now until Close.
  void FollowWallet();
  void OnResourcesModified();
  void Close() { _walletSubscription.Reset(); }

 private:
  BaseBoardController& _board;
  Engyn::Subscription _walletSubscription;
};
