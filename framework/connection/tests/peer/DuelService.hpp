#pragma once
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

namespace Lanternfold::Network::Testing {
class AccountStore;
}

namespace ConnectionTests {

struct DuelServiceOptions {
  using Clock = std::chrono::steady_clock;
  // A user alone at a table this long gets 502 (or the virtual opponent).
  std::chrono::milliseconds PairingTimeout{20 * 1000};
  // After the pairing, the countdown on both devices: a side gone before it ends cancels the
  // match (501), later it forfeits it (511 "opponent_left").
  std::chrono::milliseconds StartAfter{4 * 1000};
  // A lone user plays a scripted opponent instead of the 502.
  bool VirtualOpponent = false;
  uint64_t VirtualOpponentId = 1;
  // The scripted opponent claims an unclaimed word this often once the match has started.
  std::chrono::milliseconds VirtualClaimEvery{3 * 1000};
  // Seeds the match seeds, the level choice and the scripted opponent's words.
  uint32_t Seed = 1;
  // The duel levels by matchmaking table, each the JSON text of a level collection
  // ({"<id>": {"data": {"letters": [...], "board": [[...]]}}, ...}).
  std::map<std::string, std::string> Levels;
  // The JSON object of a user's social data; none gives a plain one.
  std::function<std::string(uint64_t userId)> SocialData;
  std::chrono::milliseconds FriendlyExpiry{60 * 1000};
  // Users waiting at the tables, entries of a block list, and users online at once.
  size_t MaxUsers = 1000;
  size_t MaxOnline = 1000;
  size_t MaxMatches = 256;
  size_t MaxRequests = 1000;
  // The back end's file the block lists and the matches are kept in (none: in memory only). Asked
  // at each join and call until it gives one, as the back end's accounts may open after the peer.
  std::function<Lanternfold::Network::Testing::AccountStore*()> Store;
};

// The server side of duels for the scripted peer: users by connection, the matchmaking tables,
// the matches and their word claims, the virtual opponent, friendly requests and block lists.
// Not thread-safe: the peer calls it under its own lock. Each call gives the frames to send, by
// connection; an event's text is its keyword arguments (the peer wraps it).
class DuelService {
 public:
  using Clock = std::chrono::steady_clock;
  struct Outgoing {
    int connection = 0;
    bool event = false;
    std::string text;
  };
  static const std::vector<std::string>& Procedures();
  // The ERROR's URI of a change the back end's file did not take.
  static constexpr const char* NotKeptUri = "pvp.error.not_kept";
  // The words of a level's board, as the game reads them: runs of two letters or more.
  static std::vector<std::string> BoardWords(const Lanternfold::Attributes::AttrDic& data);

  explicit DuelService(DuelServiceOptions options);

  std::vector<Outgoing> Joined(int connection, uint64_t userId, Clock::time_point now);
  std::vector<Outgoing> Gone(int connection, Clock::time_point now);
  std::vector<Outgoing> Call(int connection, const std::string& requestId, const std::string& procedure,
                             const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs,
                             Clock::time_point now);
  std::optional<Clock::time_point> NextDue() const;
  std::vector<Outgoing> Advance(Clock::time_point now);
  // The pending requests for a user's WELCOME ("friendly_match_requests"), as a JSON list.
  std::string PendingRequestsJson(uint64_t userId) const;

  size_t Matches() const { return _matches.size(); }
  // Whether the user has a joined connection now.
  bool Online(uint64_t userId) const {
    const auto user = _users.find(userId);
    return user != _users.end() && user->second.connection.has_value();
  }
  size_t Waiting() const;
  // The users the user blocks (also as kept from an earlier run once loaded).
  std::set<uint64_t> BlockedBy(uint64_t userId) const {
    const auto user = _users.find(userId);
    return user == _users.end() ? std::set<uint64_t>() : user->second.blocked;
  }
  // The log lines of refused calls and joins (the last 256), and how many there were in all.
  const std::vector<std::string>& Refusals() const { return _refusals; }
  uint64_t RefusalCount() const { return _refusalCount; }

 private:
  struct Level {
    std::string dataJson;
    std::vector<std::string> words;
  };
  struct Match {
    std::string id;
    std::string table;
    int32_t seed = 0;
    uint64_t users[2] = {0, 0};
    Clock::time_point startsAt;
    const Level* level = nullptr;
    std::map<std::string, uint64_t> claims;
    int64_t scores[2] = {0, 0};
    std::optional<Clock::time_point> virtualAt;
  };
  struct Request {
    std::string id;
    uint64_t sender = 0;
    uint64_t receiver = 0;
    std::string table;
    Clock::time_point expiresAt;
  };
  struct User {
    std::optional<int> connection;
    std::string table;
    std::optional<Clock::time_point> aloneUntil;
    std::string match;
    std::set<uint64_t> blocked;
  };
  using Kwargs = Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>;

  std::vector<Outgoing> Join(User& user, uint64_t userId, int connection, const std::string& requestId,
                             const Kwargs& kwargs, Clock::time_point now);
  std::vector<Outgoing> Resolve(uint64_t userId, int connection, const std::string& requestId,
                                const Kwargs& kwargs);
  std::vector<Outgoing> LeaveMatch(uint64_t userId, int connection, const std::string& requestId,
                                   const Kwargs& kwargs, Clock::time_point now);
  std::vector<Outgoing> Friendly(uint64_t userId, int connection, const std::string& requestId,
                                 const std::string& procedure, const Kwargs& kwargs, Clock::time_point now);
  std::vector<Outgoing> Block(uint64_t userId, int connection, const std::string& requestId,
                              const std::string& procedure, const Kwargs& kwargs);
  // Pairs `first` with `second` (the virtual opponent when 0 and so set); false when no level.
  bool Pair(uint64_t first, uint64_t second, const std::string& table, Clock::time_point now,
            std::vector<Outgoing>& out);
  void Claim(Match& match, int side, const std::string& word, int32_t extra, std::vector<Outgoing>& out);
  void Finish(Match& match, uint64_t winner, bool opponentLeft, int leaver, std::vector<Outgoing>& out);
  void Notify(uint64_t userId, const std::string& kwargs, std::vector<Outgoing>& out) const;
  std::string Social(uint64_t userId) const;
  const std::vector<Level>* LevelsOf(const std::string& table);
  bool Blocks(uint64_t a, uint64_t b) const;
  void Note(std::string line);
  // Reads the kept block lists and the last match number once the store is there.
  void Load();
  // Writes the match's row at its pairing, and its outcome at its end (a failed write is a log line:
  // the match goes on).
  void Keep(const Match& match, int64_t number);
  void KeepEnd(const Match& match, uint64_t winner, bool opponentLeft, bool cancelled);
  Outgoing Refuse(int connection, const std::string& requestId, int code, const std::string& uri,
                  const std::string& message);
  static Outgoing Result(int connection, const std::string& requestId, const std::string& kwargs = "{}");

  DuelServiceOptions _options;
  std::mt19937 _random;
  std::map<uint64_t, User> _users;
  std::map<int, uint64_t> _byConnection;
  std::map<std::string, std::deque<uint64_t>> _tables;
  std::map<std::string, std::vector<Level>> _levels;
  std::map<std::string, Match> _matches;
  // Requests to users not online stay here too, for their next WELCOME.
  std::map<std::string, Request> _requests;
  std::vector<std::string> _refusals;
  uint64_t _refusalCount = 0;
  // Connections of users refused at join: the cap of users online was reached.
  std::set<int> _overflow;
  Lanternfold::Network::Testing::AccountStore* _store = nullptr;
  int64_t _nextMatch = 1;
  int64_t _nextRequest = 1;
};

}  // namespace ConnectionTests
