#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"

namespace Lanternfold::Network::Testing {

// One ranked player of the fixture, standing beside the players who send scores.
struct TournamentFixturePlayer {
  std::string id, name, picUrl, avatar;
  int64_t points = 0;
};

// The tournament a back end runs, read from a fixture {"tournaments": {"id", "start", "end",
// "status", "preview_time", "ui_config_id", "rewards_config_id"}, "players": {id: {"name",
// "points", "pic_url", "avatar"}}} whose "start" and "end" are seconds after the back end's start.
struct TournamentFixture {
  static constexpr const char* FileName = "tournament.json";
  // One tournament running from the back end's start for 7 days.
  static constexpr const char* Default =
      R"({"tournaments": {"id": "local-weekly", "start": 0, "end": 604800, "status": "open",)"
      R"( "preview_time": 3600}})";
  static constexpr size_t MaxPlayers = 1000;

  // A fixture that does not read (not an object, no tournament id, start after end, past
  // MaxPlayers) is an std::invalid_argument. `startedAt`: the back end's start on its own clock.
  static TournamentFixture Parse(const std::string& text, int64_t startedAt);
  // The file's text; Default when there is no such file.
  static std::string Read(const std::filesystem::path& file);

  // The login's game data with this tournament as its "tournaments" entry (the text as it was
  // when it is not a JSON object).
  std::string WithEntry(const std::string& gameData) const;

  std::string id;
  int64_t start = 0, end = 0;  // seconds since 1970, the back end's clock
  std::string entry;           // the "tournaments" entry, JSON text
  std::vector<TournamentFixturePlayer> players;
};

// The tournament's services: every player takes part in the fixture's tournament
// ("query/tournament.player_is_registered" {tournament_id} -> {"registered": true}; 400 without
// an id, 404 for another one); the packet command "tournament.score.update" {"tournament_id",
// "score"} keeps the player's score in the accounts' file, in the packet's transaction (a
// malformed one or another tournament's is answered {"error": {"code", "message"}} and stores
// nothing); "query/tournament.ranking" -> {"ranking": every player by score, "user": {"position"},
// "tournaments": the entry}, the asking player at 0 points until its first score.
class TournamentService {
 public:
  static constexpr const char* ScoreCommand = "tournament.score.update";
  // The stored values' key of a tournament's score.
  static std::string ScoreKey(const std::string& tournamentId) { return "tournament.score/" + tournamentId; }
  // The most ranked entries an answer carries.
  static constexpr size_t MaxRanked = 1000;

  TournamentService(LocalBackend& backend, PacketRoute& packets, AccountStore& accounts,
                    TournamentFixture fixture);

  const TournamentFixture& Fixture() const { return _fixture; }
  // The player's stored score; none before its first.
  std::optional<int64_t> Score(const std::string& userId) const;
  // The ranking answer for the player (JSON text).
  std::string Ranking(const std::string& userId) const;

 private:
  BackendReply Registered(const BackendRequest& request) const;
  std::string UpdateScore(const std::string& userId, const std::string& command,
                          std::vector<std::pair<std::string, std::string>>& values) const;

  AccountStore& _accounts;
  const TournamentFixture _fixture;
};

}  // namespace Lanternfold::Network::Testing
