#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/connection/tests/peer/DuelService.hpp"
#include "framework/connection/tests/peer/FriendsService.hpp"
#include "framework/connection/tests/peer/WebSocketTestServer.hpp"

namespace ConnectionTests {

struct ScriptedWampPeerOptions {
  // The notification topics announced at join.
  std::vector<int64_t> Topics = {5001};
  // The "pending" dictionary of the join's notification service.
  std::string PendingJson = "{}";
  // Whether a user's security token is accepted; none accepts every non-empty token.
  std::function<bool(uint64_t userId, const std::string& token)> AcceptToken;
  // Appends the frame log as JSON lines when set.
  std::string LogFile;
  // Told of each accepted HELLO's log line (the local back end prints it).
  std::function<void(const std::string& line)> OnHello;
  // A JSON object whose keys join WELCOME's "services" beside the notification service (which
  // keeps its own: a "notification" key here is left out).
  std::string ServicesJson = "{}";
  // A JSON file whose "answers" object holds, by procedure, the keyword arguments of the RESULT
  // of the social procedures; one without an answer gets an empty RESULT. Read once, when the
  // peer is made (a file that cannot be read throws).
  std::string AnswersFile;
  // Answers "pvp.matchmaking.join" with its RESULT and, MatchmakingBotAfter later, sends the
  // notification 502 (play the bot) on the first topic, as a search that found no one would: no
  // other player is ever matched here. A "pvp.matchmaking.leave" before then, or a new join
  // (which waits again), takes the pending one back.
  bool MatchmakingPlaysBot = false;
  std::chrono::milliseconds MatchmakingBotAfter{20 * 1000};
  // The duel service answers its procedures in place of the stubs (and of the bot above): real
  // pairing between the joined users, matches, friendly requests and blocks.
  std::optional<DuelServiceOptions> Duels;
  // The block lists and online flags behind the friends' four procedures, answered always.
  FriendsServiceOptions Friends;
};

// Fills the options from a social script: {"services": {...}, "pending": {...}, "answers": {...}}
// (each optional). The error text, or none.
std::optional<std::string> LoadSocialScript(const std::string& file, ScriptedWampPeerOptions& options);

// The back end's realtime end for tests and the local back end: a WAMP router in miniature with
// the game's procedures as stubs. It checks HELLO (the six keys, "user_id" an exact unsigned
// 64-bit integer, no privilege token, the token accepted) and answers WELCOME with the
// notification service (and the script's services), or ABORT. The procedure ControlProcedure lets
// a test script the peer's side: {"do":"notify","type":T,"payload":{...}[,"subscription_id":N]}
// sends an EVENT ("kwargs":{...} in place of "payload" puts those keys beside "type"),
// {"do":"goodbye"} a router GOODBYE, {"do":"cut"} drops the socket, {"do":"send","frame":F}
// sends F as it is, {"do":"error"[,"details":D]} answers with an ERROR whose Details are D.
// Every frame is logged, the token masked.
class ScriptedWampPeer final : public IPeerScript {
 public:
  static constexpr const char* ControlProcedure = "peer.control";
  static constexpr size_t MaxFrameLength = 1 << 20;
  static constexpr int MaxFrameDepth = 32;
  // The lines kept in memory; the file keeps them all.
  static constexpr size_t MaxLogLines = 4096;
  static const std::vector<std::string>& GameProcedures();
  // The social framework's procedures, answered from the script.
  static const std::vector<std::string>& SocialProcedures();
  static const std::vector<std::string>& HelloKeys();

  explicit ScriptedWampPeer(ScriptedWampPeerOptions options = {});

  void Opened(int connection) override;
  std::vector<PeerReply> Answer(int connection, const std::string& frame) override;
  void Closed(int connection) override;
  std::optional<std::chrono::steady_clock::time_point> NextDue(int connection) override;
  std::vector<PeerReply> Due(int connection, std::chrono::steady_clock::time_point now) override;
  void SetWake(std::function<void(int connection)> wake) override;
  // A frame as connection 0's.
  std::vector<PeerReply> Answer(const std::string& frame) { return Answer(0, frame); }

  // The log lines so far: {"in":F}, {"out":F}, {"hello":{"user_id":"<decimal>",...}} and
  // {"malformed":F}, and {"refused":"<why>"} for each call or join the duel service refused.
  std::vector<std::string> Log() const;
  // The user id of the last accepted HELLO.
  std::optional<uint64_t> LastUserId() const;
  int Joins() const;
  // Runs `look` on the duel service under the peer's lock (nothing without one).
  void InspectDuels(const std::function<void(const DuelService&)>& look) const;
  // With the duel service: drops the socket of the user's joined connection, as a network fault
  // would; false when the user has none.
  bool CutUser(uint64_t userId);
  // The friends service's block list of a user, and its online flag of one.
  std::set<uint64_t> BlockedBy(uint64_t userId) const;
  void SetOnline(uint64_t userId, bool online);

 private:
  // One connection's WAMP session.
  struct Session {
    bool joined = false;
    int64_t id = 0;
    int connection = 0;
    uint64_t userId = 0;
    // When the matchmaking's bot notification falls due.
    std::optional<std::chrono::steady_clock::time_point> botAt;
  };
  std::vector<PeerReply> AnswerHello(
      Session& session, const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& msg);
  std::vector<PeerReply> AnswerCall(
      Session& session, const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList>& msg);
  std::vector<PeerReply> AnswerControl(
      Session& session, int64_t requestId,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs);
  // Sends the service's frames: the caller's as the answer, the others' through their outbox.
  std::vector<PeerReply> Route(int caller, std::vector<DuelService::Outgoing> frames);
  std::vector<PeerReply> AnswerFriends(
      Session& session, const std::string& requestId, const std::string& procedure,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& kwargs);
  // Hands a block list's change to the duel service, whose pairing and friendly requests honour it.
  // Gives the duel service the block list's change; the ERROR to answer when the back end's file
  // refused it.
  std::optional<std::string> MirrorBlock(const Session& session, uint64_t other, bool blocked,
                                         const std::string& requestId = "0");
  void Write(std::string line);
  // Logs the duel service's refusals since it counted `before`.
  void WriteRefusals(uint64_t before);
  PeerReply Out(std::string frame);

  ScriptedWampPeerOptions _options;
  // The WELCOME's services beside the notification service, as JSON members ("" for none).
  std::string _services;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> _answers;
  mutable std::mutex _mutex;
  std::vector<std::string> _log;
  std::optional<uint64_t> _lastUserId;
  int _joins = 0;
  std::map<int, Session> _sessions;
  std::unique_ptr<DuelService> _duels;
  FriendsService _friends;
  // Frames for a connection, and a cut for it (the socket dropped after them).
  std::map<int, std::vector<std::string>> _outbox;
  std::set<int> _cuts;
  std::function<void(int)> _wake;
  int64_t _nextId = 1;
};

}  // namespace ConnectionTests
