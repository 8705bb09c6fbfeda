#pragma once
#include <cstdint>
#include <string>

#include "framework/server-sync/Command.hpp"

// The player's new tournament score for the back end: the total, never the difference, so a
// command sent twice or late still leaves the right score.
class UpdateTournamentPointsCommand : public Lanternfold::ServerSync::Command {
 public:
  static constexpr const char* kName = "tournament.score.update";
  static constexpr const char* kTournamentIdKey = "tournament_id";
  static constexpr const char* kScoreKey = "score";

  UpdateTournamentPointsCommand(const std::string& tournamentId, int64_t newScore);
};
