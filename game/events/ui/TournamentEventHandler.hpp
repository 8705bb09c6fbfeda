#pragma once
#include <memory>

#include "game/modes/campaign/ui/NoEventModeHandlers.hpp"

class TournamentEventModel;

// The campaign's bundle (plain or infinite) while a tournament is current or next: the
// tournament's start-level popups, and its hook in the end-level popup, which for now goes on at
// once.
class TournamentEventHandler : public NoEventModeHandlers {
 public:
  TournamentEventHandler(const std::shared_ptr<PlayerModel>& playerModel,
                         std::shared_ptr<TournamentEventModel> tournament, bool isInfiniteContent);

  const std::shared_ptr<TournamentEventModel>& Tournament() const { return _tournament; }

 private:
  std::shared_ptr<TournamentEventModel> _tournament;
};
