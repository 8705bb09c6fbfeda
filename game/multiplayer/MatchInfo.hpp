#pragma once
#include <string>

// One duel, as matchmaking or an accepted friendly request hands it to the board screen, which
// passes it on to the duel's board controller.
class MatchInfo {
 public:
  // The other player of the duel.
  struct Opponent {
    std::string Name;  // the display name
  };
  std::string MatchId;
  Opponent OpponentData;
};
