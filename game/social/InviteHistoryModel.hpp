#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/social/InboxMessageKinds.hpp"
#include "platform/engyn/core/Object.hpp"

// The players who installed through this player's invites (one invite message each, by invited
// user id, in the order filed), the player who invited this one, and the last milestone claimed.
// Saved as the player's "invited_players" section.
class InviteHistoryModel : public Engyn::Object {
 public:
  using Entry = std::pair<std::string, std::shared_ptr<InviteInboxMessage>>;
  using Entries = std::vector<Entry>;

  static constexpr const char* DuplicatedUserText = "Error: Duplicated invited user";

  InviteHistoryModel() = default;
  // A later entry for an id already given is left out.
  explicit InviteHistoryModel(const Entries& invitedPlayers);

  int32_t InvitedPlayersCount() const { return static_cast<int32_t>(_invitedPlayersData.size()); }
  // Filed under the message's invited user id; a second message for the same id is refused
  // (logged).
  void AddInviteData(std::shared_ptr<InviteInboxMessage> data);
  bool HasInvitedPlayer(const std::string& playerId) const;

  const Entries& InvitedPlayers() const { return _invitedPlayersData; }
  Entries::const_iterator begin() const { return _invitedPlayersData.begin(); }
  Entries::const_iterator end() const { return _invitedPlayersData.end(); }

  // The invite amount of the last milestone claimed; 0 before any.
  int32_t LastRewardMilestone = 0;
  // Who brought this player in; empty when nobody did (or it is not known yet).
  std::string ReferrerId;

 private:
  Entries _invitedPlayersData;
  std::unordered_set<std::string> _ids;
};
