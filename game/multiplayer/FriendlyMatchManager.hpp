#pragma once
#include <memory>
#include <optional>
#include <string>

#include "game/multiplayer/MatchInfo.hpp"
#include "platform/engyn/core/Object.hpp"

class SocialData;

// The friends' duel requests. Until the friendly duels come no request is received: no popup is
// ever open and asking for one opens nothing; a rematch request is kept as the last one asked.
class FriendlyMatchManager : public Engyn::Object {
 public:
  struct Rematch {
    std::shared_ptr<SocialData> Opponent;
    std::string Source;
    std::string MatchId;
  };

  // Whether a friendly-match popup is open now.
  virtual bool PopupIsShown() const { return false; }
  // Opens the friendly-match popup in its confirm state for a received request.
  virtual void ShowPopupConfirm(const MatchInfo& matchInfo) { (void)matchInfo; }
  // Asks the opponent of a finished duel for another one.
  virtual void RematchRequest(std::shared_ptr<SocialData> socialData, const std::string& source,
                              const std::string& matchId) {
    _lastRematch = Rematch{std::move(socialData), source, matchId};
  }
  const std::optional<Rematch>& LastRematch() const { return _lastRematch; }
  // Blocks a player's requests; kept as the last one blocked until the block list is saved.
  struct Block {
    std::string UserId;
    std::string Source;
    std::string RequestId;
  };
  virtual void BlockUserId(const std::string& userId, const std::string& source,
                           const std::string& requestId) {
    _lastBlock = Block{userId, source, requestId};
  }
  const std::optional<Block>& LastBlock() const { return _lastBlock; }

 private:
  std::optional<Rematch> _lastRematch;
  std::optional<Block> _lastBlock;
};
