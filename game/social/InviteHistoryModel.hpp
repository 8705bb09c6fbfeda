#pragma once
#include "game/model/RawPlayerSection.hpp"

// The invited players, section "invited_players"; kept as read until invites are installed.
class InviteHistoryModel : public Engyn::Object {
 public:
  RawPlayerSection Section;
};
