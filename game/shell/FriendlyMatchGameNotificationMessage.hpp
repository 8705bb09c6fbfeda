#pragma once
#include <utility>

#include "game/multiplayer/MatchInfo.hpp"
#include "game/shell/GameNotificationMessage.hpp"

// A friend's duel request received: waits while a friendly-match popup is open.
class FriendlyMatchGameNotificationMessage : public GameNotificationMessage {
 public:
  explicit FriendlyMatchGameNotificationMessage(::MatchInfo matchInfo) : _matchInfo(std::move(matchInfo)) {}
  MessageType Type() const override { return MessageType::FriendlyMatch; }
  bool CanAppear() const override;
  const ::MatchInfo& MatchInfo() const { return _matchInfo; }

 private:
  ::MatchInfo _matchInfo;
};
