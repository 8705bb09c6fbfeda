/*
 * Packs a tournament's identifier and the player's score into the arguments of a server command.
 */
#include "game/events/UpdateTournamentPointsCommand.hpp"

#include "framework/attributes/AttrDic.hpp"

namespace {
// A free function because the arguments are needed for the base class's constructor, before the
// command itself exists; both keys come from the command's public constants.
Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> ScoreArgs(const std::string& tournamentId,
                                                                          int64_t newScore) {
  auto args = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  args->SetValue(UpdateTournamentPointsCommand::kTournamentIdKey, tournamentId);
  args->SetValue(UpdateTournamentPointsCommand::kScoreKey, newScore);
  return args;
}
}  // namespace

UpdateTournamentPointsCommand::UpdateTournamentPointsCommand(const std::string& tournamentId,
                                                             int64_t newScore)
    : Command(kName, ScoreArgs(tournamentId, newScore), false, false) {}
