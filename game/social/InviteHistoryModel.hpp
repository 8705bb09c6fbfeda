#pragma once
#include <cstdint>

#include "game/model/RawPlayerSection.hpp"

// The invited players, section "invited_players"; kept as read until invites are installed.
class InviteHistoryModel : public Engyn::Object {
 public:
  RawPlayerSection Section;
  // The players the invites brought: 0 while the section is kept as read, until the invites' reader
  // sets it.
  int32_t InvitedPlayersCount() const { return _invitedPlayersCount; }
  void SetInvitedPlayersCount(int32_t count) { _invitedPlayersCount = count; }

 private:
  int32_t _invitedPlayersCount = 0;
};
