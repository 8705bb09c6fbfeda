#pragma once
#include "game/multiplayer/MatchInfo.hpp"
#include "platform/engyn/core/Object.hpp"

// The friends' duel requests. Until the friendly duels come no request is received: no popup is
// ever open and asking for one opens nothing.
class FriendlyMatchManager : public Engyn::Object {
 public:
  // Whether a friendly-match popup is open now.
  virtual bool PopupIsShown() const { return false; }
  // Opens the friendly-match popup in its confirm state for a received request.
  virtual void ShowPopupConfirm(const MatchInfo& matchInfo) { (void)matchInfo; }
};
