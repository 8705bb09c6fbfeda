#pragma once
#include "game/modes/ui/StandardStartLevelPopupHandler.hpp"

// The start of a level played while a tournament is current or next. Until the tournaments are
// built it offers what the standard start offers.
class TournamentStartLevelPopupHandler : public StandardStartLevelPopupHandler {
 public:
  using StandardStartLevelPopupHandler::StandardStartLevelPopupHandler;
};
