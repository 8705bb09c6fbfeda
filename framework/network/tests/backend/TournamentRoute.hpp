#pragma once
#include <filesystem>
#include <mutex>
#include <set>
#include <string>

#include "framework/network/tests/backend/LocalBackend.hpp"

namespace Lanternfold::Network::Testing {

// The tournament queries, answered from a fixture {"registered": [tournament ids],
// "ranking": {...}, "user": {...}, "tournaments": {...}} (every key optional):
// GET "query/tournament.player_is_registered" {tournament_id} -> {"registered"}, true for the
// listed ids (400 without an id); GET "query/tournament.ranking" -> the fixture without
// "registered". Both need a session.
class TournamentRoute {
 public:
  static constexpr const char* RegisteredPath = "query/tournament.player_is_registered";
  static constexpr const char* RankingPath = "query/tournament.ranking";
  static constexpr const char* FileName = "tournament.json";
  static constexpr const char* EmptyFixture = R"({"ranking":{},"user":{"position":0}})";

  // A fixture that is not a JSON object is an std::invalid_argument.
  explicit TournamentRoute(LocalBackend& backend, const std::string& fixture = EmptyFixture);
  // The fixture file's text; EmptyFixture when there is no such file.
  static std::string ReadFixture(const std::filesystem::path& file);
  // Replaces the answers (tests); the same rule as the constructor.
  void SetFixture(const std::string& fixture);

 private:
  BackendReply Registered(const BackendRequest& request) const;
  BackendReply Ranking(const BackendRequest& request) const;

  mutable std::mutex _mutex;
  std::set<std::string> _registered;
  std::string _ranking;
};

}  // namespace Lanternfold::Network::Testing
