// The local back end as a server: whose login id a route takes, what a restart keeps, a failing
// route, the memory its log holds, and the bounds on connections and bytes with their statuses.
// Raw HTTP over loopback, so every byte on the wire is the test's.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <sqlite3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "framework/network/HttpEncoding.hpp"
#include "framework/network/tests/backend/AccountStore.hpp"
#include "framework/network/tests/backend/IdleWatch.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"
#include "framework/network/tests/backend/TournamentRoute.hpp"
#include "framework/network/tests/backend/TournamentService.hpp"
#include "framework/network/tests/backend/TrackRoute.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

using Lanternfold::Network::HttpEncoding;
using Lanternfold::Network::Testing::AccountStore;
using Lanternfold::Network::Testing::IdleWatch;
using Lanternfold::Network::Testing::LocalBackend;
using Lanternfold::Network::Testing::LoginRoute;
using Lanternfold::Network::Testing::LoginRouteOptions;
using Lanternfold::Network::Testing::PacketRoute;
using Lanternfold::Network::Testing::TournamentFixture;
using Lanternfold::Network::Testing::TournamentRoute;
using Lanternfold::Network::Testing::TournamentService;
using Lanternfold::Network::Testing::TrackRoute;

// One plain connection to the back end; every wait on it is bounded.
class Client {
 public:
  // A refused connect is recorded as a test failure but does not stop the constructor, so the
  // object still exists and later reads come back empty rather than crash the test.
  explicit Client(int port) {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0)
      ADD_FAILURE() << "no connection";
  }
  ~Client() { ::close(_fd); }
  Client(const Client&) = delete;
  Client& operator=(const Client&) = delete;

  // send may take just part of the bytes, so the loop goes on from what was accepted. MSG_NOSIGNAL
  // turns a write to a closed connection into an error return; without it SIGPIPE would end the
  // whole test process.
  void Write(const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::send(_fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return;  // the server closed: its answer is read next
      done += static_cast<size_t>(n);
    }
  }
  // Everything until the server closes (or 10 s pass).
  std::string ReadToEnd() {
    std::string out;
    // The 10 s bound applies to each wait for more bytes, so a server that keeps sending can hold
    // this loop longer. A close, a socket error and a time-out end it alike, with whatever has
    // arrived by then.
    while (ReadSome(out, 10000)) {
    }
    return out;
  }
  // One answer: its head and its Content-Length body.
  std::string ReadAnswer() {
    std::string out;
    size_t end;
    // The head may come in several pieces, so the blank line is looked for again after each read.
    // When the stream ends first, the partial text is returned and Status or Body make of it what
    // they can.
    while ((end = out.find("\r\n\r\n")) == std::string::npos)
      if (!ReadSome(out, 10000)) return out;
    const size_t at = out.find("Content-Length: ");
    // "Content-Length: " is 16 characters long, so the number starts at at + 16, and stoul stops
    // at the carriage return behind it. An answer without the header counts as one without a body.
    const size_t length = at == std::string::npos ? 0 : std::stoul(out.substr(at + 16));
    // Part of the body may already have come with the head, so the total size is compared. With
    // the blank line at 100 and a length of 2, the answer is complete at 100 + 4 + 2 = 106 bytes.
    while (out.size() < end + 4 + length)
      if (!ReadSome(out, 10000)) break;
    return out;
  }
  // One request; its answer.
  std::string Send(const std::string& method, const std::string& target, const std::string& body = {},
                   const std::string& headers = {}) {
    // The extra headers go straight before the blank line that ends the head, so a non-empty
    // `headers` must end in its own \r\n. The length is written even for an empty body, as 0.
    Write(method + " " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Length: " +
          std::to_string(body.size()) + "\r\n" + headers + "\r\n" + body);
    return ReadAnswer();
  }

 private:
  bool ReadSome(std::string& out, int ms) {
    pollfd p{_fd, POLLIN, 0};
    // poll gives 0 when the time runs out and a negative number on an error; both mean there is
    // nothing to read, and recv is not called, since it could block without a bound.
    if (::poll(&p, 1, ms) <= 0) return false;
    char buffer[65536];
    const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
    // A recv of 0 bytes is the server's orderly close, which is how ReadToEnd learns that the
    // answer is over.
    if (n <= 0) return false;
    out.append(buffer, static_cast<size_t>(n));
    return true;
  }
  int _fd = -1;
};

// "HTTP/1.1 " takes positions 0 to 8 and the code 9 to 11, hence the minimum of 12 bytes. An empty
// or cut answer gives 0, which equals no real status, so a comparison in a test fails instead of
// stoi throwing.
int Status(const std::string& answer) {
  return answer.size() >= 12 && answer.starts_with("HTTP/1.1 ") ? std::stoi(answer.substr(9, 3)) : 0;
}

// An answer whose head never ended gives an empty body, the same as a complete answer without one;
// tests therefore check the status as well.
std::string Body(const std::string& answer) {
  const size_t end = answer.find("\r\n\r\n");
  return end == std::string::npos ? std::string() : answer.substr(end + 4);
}

// Polls `done` until it holds or 10 s pass.
bool Eventually(const std::function<bool()>& done) {
  // The steady clock is used because a change of the wall clock must neither shorten nor stretch
  // the wait. The condition is tested before the deadline, so one that already holds returns at
  // once.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// A back end with its login and packet routes over an accounts folder that outlives it.
struct Backend {
  // The members are built in the order they are declared: the routes need a running server, and
  // the packet route takes the login route's accounts, so both work on one store. Changing the
  // declaration order would change this one too.
  explicit Backend(const std::filesystem::path& folder, Engyn::Testing::HttpLimits limits = {})
      : server(std::make_unique<LocalBackend>(nullptr, 0, limits)),
        login(std::make_unique<LoginRoute>(*server, LoginRouteOptions{folder})),
        packets(std::make_unique<PacketRoute>(*server, login->Accounts())) {}
  // The server is stopped while the routes still exist. The members then go in reverse order,
  // packets, login and server, so a request can't reach a route that is already gone.
  ~Backend() { server->Stop(); }

  // With user "12" and the login path this gives /api/v3/12/dev/user/login. An empty session
  // leaves the query out altogether, which is how a test sends a request without a login id.
  std::string Api(const std::string& user, const std::string& path, const std::string& session = {}) const {
    return std::string(LocalBackend::ApiPrefix) + user + "/dev/" + path +
           (session.empty() ? "" : "?session_id=" + session);
  }
  // The login id a login of `user` gets (none when refused).
  std::string Login(const std::string& user, const std::string& token) {
    Client c(server->Port());
    const std::string answer = c.Send("POST", Api(user, LocalBackend::LoginPath), "security_token=" + token,
                                      "Content-Type: application/x-www-form-urlencoded\r\n");
    // The marker "session_id":" is 14 characters long with its quotes, so the id starts at at + 14
    // and runs to the next quote. A status other than 200 or a missing marker gives an empty
    // string, which callers check with ASSERT_FALSE(empty()).
    const size_t at = answer.find(R"("session_id":")");
    if (Status(answer) != 200 || at == std::string::npos) return {};
    return answer.substr(at + 14, answer.find('"', at + 14) - at - 14);
  }
  // `value` is put into the packet as raw JSON, not as a quoted string, so callers pass text such
  // as {"run":1}. `pid` matters as much as the value: the same number sent again under the same
  // login id is a repeat and stores nothing.
  int Sync(const std::string& user, const std::string& session, int pid, const std::string& value) {
    Client c(server->Port());
    return Status(c.Send("POST", Api(user, PacketRoute::Path, session),
                         R"({"pid":)" + std::to_string(pid) +
                             R"(,"commands":[{"cid":"c1","cmd":"sync","args":{"value":)" + value + "}}]}",
                         "Content-Type: application/json\r\n"));
  }
  // Reads the store directly instead of asking over HTTP, so a test sees what was really kept,
  // whatever the answer claimed. A player without a value gives an empty string.
  std::string Stored(const std::string& user) {
    return login->Accounts().StoredValue(user, "data").value_or("");
  }
  // One packet of one command {"cmd": name, "args": args}; the answer.
  std::string Command(const std::string& user, const std::string& session, int pid, const std::string& name,
                      const std::string& args) {
    Client c(server->Port());
    // The command's name is quoted as JSON while `args` goes in as it is; that lets a test send an
    // array, a fraction or a wrongly typed score.
    return c.Send("POST", Api(user, PacketRoute::Path, session),
                  R"({"pid":)" + std::to_string(pid) + R"(,"commands":[{"cid":"c1","cmd":)" +
                      LocalBackend::JsonQuoted(name) + R"(,"args":)" + args + "}]}",
                  "Content-Type: application/json\r\n");
  }
  // Api is called without the session because it would add its own "?" behind a query that may
  // already have one. Here the id is joined with "?" or "&", depending on whether the path brings
  // a query.
  std::string Get(const std::string& user, const std::string& pathAndQuery, const std::string& session) {
    Client c(server->Port());
    return c.Send("GET", Api(user, pathAndQuery) + (pathAndQuery.find('?') == std::string::npos ? "?" : "&") +
                             "session_id=" + session);
  }

  // The declaration order is both the order of construction and, reversed, that of destruction:
  // the routes refer to the server, so it must come first and go last.
  std::unique_ptr<LocalBackend> server;
  std::unique_ptr<LoginRoute> login;
  std::unique_ptr<PacketRoute> packets;
};

TEST(LocalBackendIdentity, OnlyAPlayersOwnLoginIdWritesItsStateAndAnyOtherIsRefusedChangingNothing) {
  Engyn::Testing::TempFolder folder{"mg_backend_identity"};
  Backend backend(folder.Path());
  const std::string a = backend.Login("11", "token-a");
  const std::string b = backend.Login("22", "token-b");
  ASSERT_FALSE(a.empty());
  ASSERT_FALSE(b.empty());
  EXPECT_NE(a, b);
  // 128 random bits, in hexadecimal after the prefix.
  EXPECT_TRUE(a.starts_with("local-")) << a;
  EXPECT_EQ(a.size(), std::string("local-").size() + 32) << a;
  // Gives player 22 a known state under packet 1. The refused attempts below are measured against
  // this value.
  ASSERT_EQ(backend.Sync("22", b, 1, R"({"who":"b"})"), 200);

  struct Case {
    const char* what;
    std::string session;
  };
  const std::vector<Case> cases = {
      {"a made-up login id", "local-00000000000000000000000000000001"},
      {"the old form of a login id", "local-1-1767225600"},
      {"another player's login id", a},
      {"no login id", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Packet number 2 has not been used yet, so the refusal comes from the login id and not from
    // the packet being taken for a repeat.
    EXPECT_EQ(backend.Sync("22", c.session, 2, R"({"who":"stranger"})"), 401);
    Client client(backend.server->Port());
    EXPECT_EQ(Status(client.Send("POST", backend.Api("22", LoginRoute::PingPath, c.session))), 401);
    // The status alone would not show that the write was held back, so the stored value is read
    // after each refusal.
    EXPECT_EQ(backend.Stored("22"), R"({"who":"b"})");
  }
  EXPECT_EQ(backend.Sync("11", a, 1, R"({"who":"a"})"), 200) << "A's own id on A's path";
  EXPECT_EQ(backend.Stored("11"), R"({"who":"a"})");
  EXPECT_EQ(backend.Stored("22"), R"({"who":"b"})");
}

TEST(LocalBackendTournament, RegistrationAndRankingFromTheFixtureForALoggedInPlayerOnly) {
  Engyn::Testing::TempFolder folder{"mg_backend_tournament"};
  Backend b(folder.Path());
  // The registered id "t&1" holds a character that separates parameters in a query, so it is found
  // only if the route decodes percent escapes.
  TournamentRoute route(*b.server, R"({"registered": ["t&1", "weekly"],
      "ranking": {"5": {"name": "A", "points": 3}}, "user": {"position": 1}})");
  const std::string session = b.Login("7", "token-7");
  ASSERT_FALSE(session.empty());
  // The login id is a parameter of its own here, so that the same helper can also send one that
  // was never issued.
  auto get = [&](const std::string& pathAndQuery, const std::string& login) {
    Client c(b.server->Port());
    const std::string target = b.Api("7", pathAndQuery) +
                               (pathAndQuery.find('?') == std::string::npos ? "?" : "&") +
                               "session_id=" + login;
    return c.Send("GET", target);
  };
  const std::string registered = TournamentRoute::RegisteredPath;
  struct Case {
    std::string query;
    int status;
    std::string body;
  };
  // %26 is "&", so t%261 names the tournament "t&1", while a plain "t" must not match the
  // beginning of it. An empty id and an absent one are both errors, unlike an unknown id, which is
  // answered with false.
  const Case cases[] = {
      {"?tournament_id=weekly", 200, R"({"registered":true})"},
      {"?tournament_id=t%261", 200, R"({"registered":true})"},
      {"?tournament_id=t", 200, R"({"registered":false})"},
      {"?tournament_id=", 400, R"({"error":"tournament_id missing"})"},
      {"", 400, R"({"error":"tournament_id missing"})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.query);
    const std::string answer = get(registered + c.query, session);
    EXPECT_EQ(Status(answer), c.status);
    EXPECT_EQ(Body(answer), c.body);
  }
  const std::string ranking = get(TournamentRoute::RankingPath, session);
  EXPECT_EQ(Status(ranking), 200);
  EXPECT_EQ(Body(ranking), R"({"ranking":{"5":{"name":"A","points":3}},"user":{"position":1}})")
      << "the fixture without its registered ids";
  EXPECT_EQ(Status(get(TournamentRoute::RankingPath, "not-a-session")), 401);
  // The fixture is replaced while the route is serving, and the next request already sees it:
  // "weekly" was registered above and no longer is.
  route.SetFixture(TournamentRoute::EmptyFixture);
  EXPECT_EQ(Body(get(registered + "?tournament_id=weekly", session)), R"({"registered":false})");
  // "[]" is valid JSON but no object, so it is refused just as text that does not parse at all.
  EXPECT_THROW(route.SetFixture("[]"), std::invalid_argument);
  EXPECT_THROW(route.SetFixture("not json"), std::invalid_argument);
}

TEST(LocalBackendTournament, TheFixturesTournamentIsTimedFromTheStartAndAFixtureThatDoesNotReadIsRefused) {
  // The second argument is the time the fixture's own times are counted from, so tests pass a
  // fixed number and get exact results.
  const TournamentFixture running = TournamentFixture::Parse(TournamentFixture::Default, 5000);
  EXPECT_EQ(running.id, "local-weekly");
  EXPECT_EQ(running.start, 5000);
  // Seven days are 604800 seconds; from 5000 that ends at 609800, the number that appears in the
  // entry below.
  EXPECT_EQ(running.end, 5000 + 7 * 24 * 3600);
  EXPECT_EQ(running.entry,
            R"({"id":"local-weekly","start":5000,"end":609800,"status":"open","preview_time":3600,)"
            R"("ui_config_id":"default","rewards_config_id":"default"})");
  // The entry is added to the given object as its "tournaments" member. Text that is not JSON
  // comes back unchanged instead of causing an error.
  EXPECT_EQ(running.WithEntry(R"({"config":{"a":1}})"),
            R"({"config":{"a":1},"tournaments":)" + running.entry + "}");
  EXPECT_EQ(running.WithEntry("not json"), "not json");
  // Times in a fixture are offsets: with a base of 100, start 7200 becomes 7300 and end 9000
  // becomes 9100. The preview time is not given here and reads as 0.
  const TournamentFixture coming = TournamentFixture::Parse(
      R"({"tournaments": {"id": "w", "start": 7200, "end": 9000, "status": "balancing", "ui_config_id": "ui",
          "rewards_config_id": "r"}, "players": {"1": {"name": "Ana", "points": 9}}})",
      100);
  EXPECT_EQ(coming.entry, R"({"id":"w","start":7300,"end":9100,"status":"balancing","preview_time":0,)"
                          R"("ui_config_id":"ui","rewards_config_id":"r"})");
  ASSERT_EQ(coming.players.size(), 1u);
  EXPECT_EQ(coming.players[0].name, "Ana");

  // Each text breaks one rule: not an object, no id or one of the wrong type, an end that is not
  // after the start, a start given as text, an end at the largest signed 64-bit number, players
  // that are not an object, or negative points.
  for (const char* bad :
       {"[]", "not json", "{}", R"({"tournaments": {"start": 0}})", R"({"tournaments": {"id": 5}})",
        R"({"tournaments": {"id": "t", "start": 10, "end": 10}})",
        R"({"tournaments": {"id": "t", "start": "0"}})",
        R"({"tournaments": {"id": "t", "end": 9223372036854775807}})",
        R"({"tournaments": {"id": "t"}, "players": []})",
        R"({"tournaments": {"id": "t"}, "players": {"1": {"points": -1}}})"}) {
    SCOPED_TRACE(bad);
    // The base time is 0, so adding it can't overflow; the largest end is refused for its own
    // value.
    EXPECT_THROW(TournamentFixture::Parse(bad, 0), std::invalid_argument);
  }
}

TEST(LocalBackendTournament, AScoreInAPacketIsStoredAndRanksItsPlayerAmongTheFixturePlayers) {
  Engyn::Testing::TempFolder folder{"mg_backend_scores"};
  const std::string fixture = R"({"tournaments": {"id": "weekly"},
      "players": {"901": {"name": "Ana", "points": 90, "avatar": "avatar_3"}, "902": {"name": "Bo", "points": 40}}})";
  // Both objects are held by pointer so that they can be replaced later in the test. The service
  // refers to the back end's server, packet route and accounts; declared second, it is destroyed
  // first.
  auto b = std::make_unique<Backend>(folder.Path());
  auto service = std::make_unique<TournamentService>(*b->server, *b->packets, b->login->Accounts(),
                                                     TournamentFixture::Parse(fixture, 1000));
  const std::string session = b->Login("7", "token-7");
  ASSERT_FALSE(session.empty());

  struct Registration {
    std::string query;
    int status;
    std::string body;
  };
  for (const Registration& c : std::vector<Registration>{
           {"?tournament_id=weekly", 200, R"({"registered":true})"},
           {"?tournament_id=monthly", 404, R"({"error":{"code":404,"message":"unknown tournament"}})"},
           {"", 400, R"({"error":{"code":400,"message":"tournament_id missing"}})"}}) {
    SCOPED_TRACE(c.query);
    const std::string answer =
        b->Get("7", std::string("query/tournament.player_is_registered") + c.query, session);
    EXPECT_EQ(Status(answer), c.status);
    EXPECT_EQ(Body(answer), c.body);
  }
  const std::string rankingPath = "query/tournament.ranking";
  const std::string entry = service->Fixture().entry;
  // The places follow the points: Ana 90, Bo 40, then player 7 with 0, hence position 3. The
  // asking player is listed although no score was ever sent for it.
  EXPECT_EQ(
      Body(b->Get("7", rankingPath, session)),
      R"({"ranking":{"901":{"name":"Ana","points":90,"pic_url":"","avatar":"avatar_3"},)"
      R"("902":{"name":"Bo","points":40,"pic_url":"","avatar":""},)"
      R"("7":{"name":"Player 7","points":0,"pic_url":"","avatar":""}},"user":{"position":3},"tournaments":)" +
          entry + "}")
      << "a player without a score takes part at 0 points";

  const std::string update = TournamentService::ScoreCommand;
  const std::string answer = b->Command("7", session, 1, update, R"({"tournament_id":"weekly","score":50})");
  ASSERT_EQ(Status(answer), 200);
  // A command that succeeds is answered with an empty response under its packet number and its
  // command id.
  EXPECT_EQ(Body(answer), R"({"packets":{"1":{"commands":{"c1":{"response":{}}}}}})");
  EXPECT_EQ(service->Score("7"), 50);
  // The score of 50 falls between 90 and 40, so player 7 moves from third to second place and Bo
  // drops behind.
  EXPECT_EQ(
      Body(b->Get("7", rankingPath, session)),
      R"({"ranking":{"901":{"name":"Ana","points":90,"pic_url":"","avatar":"avatar_3"},)"
      R"("7":{"name":"Player 7","points":50,"pic_url":"","avatar":""},)"
      R"("902":{"name":"Bo","points":40,"pic_url":"","avatar":""}},"user":{"position":2},"tournaments":)" +
          entry + "}");
  // Another player's score passes everyone; the first player's own answer places it.
  const std::string other = b->Login("8", "token-8");
  ASSERT_EQ(Status(b->Command("8", other, 1, update, R"({"tournament_id":"weekly","score":95})")), 200);
  // With player 8 at 95 the order is 95, 90, 50, 40, so player 7 is third again without having
  // sent anything.
  EXPECT_NE(Body(b->Get("7", rankingPath, session)).find(R"("user":{"position":3})"), std::string::npos);
  EXPECT_NE(Body(b->Get("8", rankingPath, other)).find(R"({"ranking":{"8":{"name":"Player 8","points":95)"),
            std::string::npos);

  struct Bad {
    const char* what;
    std::string args;
    std::string error;
  };
  // Packet 1 is already used in this session. Every refused update below gets a number of its own,
  // since a reused one would be answered as a repeat and its arguments would never be looked at.
  int pid = 2;
  // The checks on the score are separate: text, a fraction or nothing at all is not a whole
  // number, while -1 and 2147483648, which is 2^31 and one more than a signed 32-bit number holds,
  // are whole numbers that do not fit.
  for (const Bad& c : std::vector<Bad>{
           {"another tournament", R"({"tournament_id":"monthly","score":60})",
            R"({"code":404,"message":"unknown tournament"})"},
           {"no tournament", R"({"score":60})",
            R"({"code":400,"message":"the score update names no tournament"})"},
           {"a number for a tournament", R"({"tournament_id":5,"score":60})",
            R"({"code":400,"message":"the score update names no tournament"})"},
           {"a text for a score", R"({"tournament_id":"weekly","score":"60"})",
            R"({"code":400,"message":"the score is not a whole number"})"},
           {"a fraction", R"({"tournament_id":"weekly","score":60.5})",
            R"({"code":400,"message":"the score is not a whole number"})"},
           {"no score", R"({"tournament_id":"weekly"})",
            R"({"code":400,"message":"the score is not a whole number"})"},
           {"a negative score", R"({"tournament_id":"weekly","score":-1})",
            R"({"code":400,"message":"the score does not fit"})"},
           {"past 32 bits", R"({"tournament_id":"weekly","score":2147483648})",
            R"({"code":400,"message":"the score does not fit"})"},
           {"no arguments", "[]", R"({"code":400,"message":"the score update has no arguments"})"}}) {
    SCOPED_TRACE(c.what);
    const std::string refused = b->Command("7", session, pid, update, c.args);
    EXPECT_EQ(Status(refused), 200) << "the packet's other commands still count";
    // The error sits inside the command's own response, so the packet as a whole still counts as
    // answered.
    EXPECT_EQ(Body(refused), R"({"packets":{")" + std::to_string(pid) +
                                 R"(":{"commands":{"c1":{"response":{"error":)" + c.error + "}}}}}}");
    EXPECT_EQ(service->Score("7"), 50);
    ++pid;
  }
  // A repeated packet changes nothing, whatever it carries.
  EXPECT_EQ(Status(b->Command("7", session, 1, update, R"({"tournament_id":"weekly","score":70})")), 200);
  // Packet 1 was applied with a score of 50, so sending it again with 70 leaves 50 in place.
  EXPECT_EQ(service->Score("7"), 50);

  // The scores are in the accounts' file: a new back end on the folder ranks them alike.
  service.reset();
  // The new back end is built before the assignment destroys the old one, so for a moment two of
  // them have the folder open. The service had to go beforehand, because it refers to parts of the
  // old back end.
  b = std::make_unique<Backend>(folder.Path());
  service = std::make_unique<TournamentService>(*b->server, *b->packets, b->login->Accounts(),
                                                TournamentFixture::Parse(fixture, 1000));
  EXPECT_EQ(service->Score("7"), 50);
  EXPECT_EQ(service->Score("8"), 95);
  EXPECT_NE(service->Ranking("7").find(R"("user":{"position":3})"), std::string::npos);
}

TEST(LocalBackendIdle, ItExpiresItsLimitAfterTheLastTouchAndNeverWithoutALimit) {
  auto now = std::chrono::steady_clock::time_point{} + std::chrono::hours(5);
  // The clock returns the local variable by reference, so the test moves time by adding to `now`
  // and never has to sleep.
  const IdleWatch::Clock clock = [&now] { return now; };
  IdleWatch watch(std::chrono::seconds(10), clock);
  now += std::chrono::seconds(9);
  EXPECT_FALSE(watch.Expired());
  EXPECT_EQ(watch.Left(), std::chrono::seconds(1));
  watch.Touch();
  now += std::chrono::seconds(9);
  EXPECT_FALSE(watch.Expired()) << "a touch starts the wait again";
  // 9 + 1 seconds is exactly the limit of 10, and that already counts as expired.
  now += std::chrono::seconds(1);
  EXPECT_TRUE(watch.Expired());
  // Left stops at zero once the time is used up, and a touch after that still starts a full new
  // wait.
  EXPECT_EQ(watch.Left(), std::chrono::steady_clock::duration::zero());
  watch.Touch();
  EXPECT_FALSE(watch.Expired());

  // A limit of zero means no limit, not one that expires at once; even a year later the watch
  // holds.
  IdleWatch never(std::chrono::seconds(0), clock);
  now += std::chrono::hours(24 * 365);
  EXPECT_FALSE(never.Expired());
  EXPECT_EQ(IdleWatch::DefaultLimit, std::chrono::minutes(10));
}

TEST(LocalBackendIdentity, PlayerIdsAreDecimal64BitNumbers) {
  Engyn::Testing::TempFolder folder{"mg_backend_ids"};
  Backend backend(folder.Path());
  // The first id is 2^64, one more than 64 bits hold. The others are zero, a number with leading
  // zeros, a sign, a letter among the digits and a value far out of range.
  for (const char* id : {"18446744073709551616", "0", "007", "-1", "12a", "99999999999999999999999"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(backend.Login(id, "t"), "");
  }
  // A refused login must not leave an account behind, so the store is counted before the one valid
  // id logs in.
  EXPECT_EQ(backend.login->Accounts().Count(), 0);
  EXPECT_NE(backend.Login("18446744073709551615", "t"), "") << "2^64 - 1 is a player id";
}

TEST(LocalBackendIdentity, ARestartGivesNewLoginIdsKeepsTheIssuedOnesAndStoresTheNextSync) {
  Engyn::Testing::TempFolder folder{"mg_backend_restart"};
  std::string first;
  {
    // The inner scope ends the first back end before the second one opens the same folder, as a
    // real restart would.
    Backend backend(folder.Path());
    first = backend.Login("11", "t");
    ASSERT_EQ(backend.Sync("11", first, 1, R"({"run":1})"), 200);
  }
  // The same second, the same player, the same packet number: a new run's packet is no repeat.
  Backend again(folder.Path());
  const std::string second = again.Login("11", "t");
  ASSERT_FALSE(second.empty());
  EXPECT_NE(second, first);
  // Packet number 1 was already applied before the restart, but under the first login id. A repeat
  // is recognised by the login id and the number together, so this one is applied.
  EXPECT_EQ(again.Sync("11", second, 1, R"({"run":2})"), 200);
  EXPECT_EQ(again.Stored("11"), R"({"run":2})");
  EXPECT_EQ(again.packets->Applied().size(), 1u) << "applied, not answered as a repeat";
  // The earlier id stays its player's: a game that kept it goes on, and its own repeat is a repeat.
  EXPECT_EQ(again.Sync("11", first, 1, R"({"run":"late"})"), 200);
  // The repeat is answered with 200, yet the value stays: the first run's packet 1 was remembered
  // across the restart.
  EXPECT_EQ(again.Stored("11"), R"({"run":2})");
  EXPECT_EQ(again.Sync("11", first, 2, R"({"run":3})"), 200);
  EXPECT_EQ(again.Stored("11"), R"({"run":3})");
}

TEST(LocalBackendAccountsFile, AVersion2FileNeedsItsStoredValuesAndKeepsThemWhenItHasThem) {
  Engyn::Testing::TempFolder folder{"mg_backend_v2"};
  const auto file = folder.Path() / AccountStore::FileName;
  auto write = [&](const char* sql) {
    // The helper is called twice on one path. Without removing the earlier file, the second CREATE
    // TABLE accounts would fail on the table that is already there.
    std::filesystem::remove(file);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  };
  write(
      "CREATE TABLE accounts (id TEXT PRIMARY KEY, token TEXT NOT NULL, registered INTEGER NOT NULL);"
      "CREATE TABLE packets (session TEXT NOT NULL, pid INTEGER NOT NULL, answer TEXT NOT NULL, "
      "PRIMARY KEY (session, pid)); PRAGMA user_version=2;");
  try {
    AccountStore store(file);
    ADD_FAILURE() << "a version 2 file without its stored values was taken";
  } catch (const std::runtime_error& e) {
    // The message has to name both the missing table and the file, so that whoever reads it knows
    // what to look at.
    EXPECT_NE(std::string(e.what()).find("stored_values"), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
  }
  write(
      "CREATE TABLE accounts (id TEXT PRIMARY KEY, token TEXT NOT NULL, registered INTEGER NOT NULL);"
      "CREATE TABLE stored_values (user_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT NULL, "
      "PRIMARY KEY (user_id, key));"
      "CREATE TABLE packets (session TEXT NOT NULL, pid INTEGER NOT NULL, answer TEXT NOT NULL, "
      "PRIMARY KEY (session, pid)); INSERT INTO accounts VALUES ('5', 't', 1);"
      "INSERT INTO stored_values VALUES ('5', 'data', '{\"kept\":true}'); PRAGMA user_version=2;");
  AccountStore store(file);
  EXPECT_EQ(store.StoredValue("5", "data"), R"({"kept":true})");
  // The account row came from the old file with the token "t"; logging in with that token finds it
  // as a known account instead of making a new one.
  EXPECT_EQ(store.Login("5", "t", 2), AccountStore::Outcome::Known);
}

TEST(LocalBackendAccountsFile, AVersion4FileGainsTheDuelTablesAndKeepsItsRows) {
  Engyn::Testing::TempFolder folder{"mg_backend_v4"};
  const auto file = folder.Path() / AccountStore::FileName;
  {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(
        sqlite3_exec(db,
                     "CREATE TABLE accounts (id TEXT PRIMARY KEY, token TEXT NOT NULL, registered INTEGER "
                     "NOT NULL);"
                     "CREATE TABLE stored_values (user_id TEXT NOT NULL, key TEXT NOT NULL, value TEXT NOT "
                     "NULL, PRIMARY KEY (user_id, key));"
                     "CREATE TABLE packets (user_id TEXT NOT NULL, session TEXT NOT NULL, pid INTEGER NOT "
                     "NULL, answer TEXT NOT NULL, PRIMARY KEY (user_id, session, pid));"
                     "CREATE TABLE sessions (id TEXT PRIMARY KEY, user_id TEXT NOT NULL, issued INTEGER NOT "
                     "NULL);"
                     "CREATE TABLE store_transactions (id TEXT PRIMARY KEY, player TEXT NOT NULL, product "
                     "TEXT NOT NULL, receipt TEXT NOT NULL, ts INTEGER NOT NULL, finished INTEGER NOT NULL);"
                     "INSERT INTO accounts VALUES ('5', 't', 1);"
                     "INSERT INTO stored_values VALUES ('5', 'tournament.score/w', '40');"
                     "PRAGMA user_version=4;",
                     nullptr, nullptr, nullptr),
        SQLITE_OK)
        << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  {
    // The first opening upgrades the file and writes to it, then the scope closes it. The second
    // opening shows that the new rows are on disk and not just in memory.
    AccountStore store(file);
    EXPECT_EQ(store.StoredValue("5", "tournament.score/w"), "40");
    EXPECT_EQ(store.Login("5", "t", 2), AccountStore::Outcome::Known);
    EXPECT_TRUE(store.Blocks().empty());
    // A file without matches gives 0 as the last number. AddMatch takes the number beside the
    // record, and 7 is then reported after the file is opened again.
    EXPECT_EQ(store.LastMatchNumber(), 0);
    store.SetBlocked(5, 6, true);
    Lanternfold::Network::Testing::DuelMatchRecord match;
    match.id = "m7";
    match.table = "en";
    match.seed = -3;
    match.users[0] = 5;
    match.users[1] = 6;
    match.started = 100;
    store.AddMatch(7, match);
  }
  // Opened again, the file is version 5 and keeps what was written.
  AccountStore store(file);
  EXPECT_EQ(store.Blocks(), (std::vector<std::pair<uint64_t, uint64_t>>{{5, 6}}));
  EXPECT_EQ(store.LastMatchNumber(), 7);
  const auto kept = store.FindMatch("m7");
  ASSERT_TRUE(kept);
  // The negative seed shows that the sign survives being stored and read back. The match was added
  // but never ended, which the next check relies on.
  EXPECT_EQ(kept->seed, -3);
  EXPECT_FALSE(kept->ended);
  Lanternfold::Network::Testing::DuelMatchRecord unknown;
  unknown.id = "m8";
  EXPECT_FALSE(store.EndMatch(unknown)) << "no such match";
  // The version is read over a separate SQLite connection, so the check looks at the file itself
  // and does not depend on what the store reports.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* version = nullptr;
  ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &version, nullptr), SQLITE_OK);
  ASSERT_EQ(sqlite3_step(version), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int(version, 0), AccountStore::SchemaVersion);
  // The statement must be finalized first, because sqlite3_close refuses to close a connection
  // that still has one open.
  sqlite3_finalize(version);
  sqlite3_close(db);
}

TEST(LocalBackendFailures, AFailingDatabaseOnLoginIsAnswered500InOneLineAndTheNextRequestIsServed) {
  Engyn::Testing::TempFolder folder{"mg_backend_failing"};
  Backend backend(folder.Path());
  std::vector<std::string> lines;
  std::mutex mutex;
  // The callback can run on another thread than the test's, so the list is guarded by a mutex both
  // here and where it is read.
  backend.server->SetErrorLog([&](const std::string& line) {
    std::lock_guard lock(mutex);
    lines.push_back(line);
  });
  // This login happens while the table still exists. Its id is used after the failure, to show
  // that the server goes on serving.
  const std::string session = backend.Login("11", "t");
  ASSERT_FALSE(session.empty());
  {
    // The accounts go from under the back end, as a full disk refuses a write.
    sqlite3* db = nullptr;
    // The table is dropped over a second connection, behind the store's back, so the next login
    // fails inside the database and not in a check of its input.
    ASSERT_EQ(sqlite3_open((folder.Path() / AccountStore::FileName).c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "DROP TABLE accounts", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
  }
  Client client(backend.server->Port());
  const std::string answer =
      client.Send("POST", backend.Api("12", LocalBackend::LoginPath) + "?session_id=secret-in-query",
                  "security_token=t", "Content-Type: application/x-www-form-urlencoded\r\n");
  EXPECT_EQ(Status(answer), 500);
  EXPECT_EQ(Body(answer), R"({"error":{"code":500,"msg":"internal error"}})");
  {
    std::lock_guard lock(mutex);
    ASSERT_EQ(lines.size(), 1u);
    // The logged line names the method and the path; the query is left out, because it can carry a
    // login id.
    EXPECT_TRUE(lines[0].starts_with("POST /api/v3/12/dev/user/login failed: ")) << lines[0];
    EXPECT_EQ(lines[0].find("secret-in-query"), std::string::npos) << "never the query";
  }
  // The same connection and a new one are both served.
  EXPECT_EQ(Status(client.Send("POST", backend.Api("11", LoginRoute::PingPath, session))), 200);
  // Neither the ping nor this sync may depend on the dropped table; a login id issued earlier is
  // still good for both.
  EXPECT_EQ(backend.Sync("11", session, 1, "{}"), 200);
}

TEST(LocalBackendMemory, TenThousandRequestsLeaveABoundedLogAndNoBodies) {
  LocalBackend backend;
  TrackRoute tracking(backend);
  backend.AddRoute(
      "echo", [](const auto&) { return LocalBackend::JsonReply(200, "{}"); }, false, false);
  // A 60 MiB body in a small gzip: refused past the decoded bound, kept nowhere.
  const std::vector<uint8_t> zeros(size_t{60} << 20, ' ');
  // The 60 MiB are spaces, whatever the variable is called. One repeated byte packs very well, and
  // the check below makes sure that the packed size is not what gets the request refused.
  const std::vector<uint8_t> packed = HttpEncoding::Encode(zeros, "gzip");
  ASSERT_LT(packed.size(), 100u * 1024);
  const std::string bomb(packed.begin(), packed.end());
  const std::string body(60 * 1024, 'x');
  Client client(backend.Port());
  // The refused bodies and the requests after them share one connection, and Client never
  // reconnects, so a 400 for the content must leave the connection open.
  for (int i = 0; i < 10; ++i)
    EXPECT_EQ(Status(client.Send("POST", std::string(LocalBackend::ApiPrefix) + "1/d/unauthorized/track",
                                 bomb, "Content-Encoding: gzip\r\nContent-Type: application/json\r\n")),
              400);
  for (int i = 0; i < 10000; ++i)
    ASSERT_EQ(Status(client.Send("POST", std::string(LocalBackend::ApiPrefix) + "1/d/echo", body)), 200) << i;
  // The ten refused requests count as answered too: 10 + 10000.
  EXPECT_EQ(backend.Answered(), 10010u);
  // The bound: the last MaxLogEntries requests, none holding a body over MaxLoggedBody.
  const auto log = backend.Log();
  // The log keeps the newest entries, which is why its last one is an echo request. It records the
  // body's real size, 61440 bytes, although the body itself is dropped.
  EXPECT_EQ(log.size(), LocalBackend::MaxLogEntries);
  EXPECT_EQ(log.back().bodySize, body.size());
  EXPECT_EQ(log.back().status, 200);
  EXPECT_TRUE(log.back().body.empty()) << "a body over the logged bound is dropped";
  // The echo bodies alone add up to about 586 MiB, so staying under 2 MiB shows that the log's
  // memory does not grow with the traffic.
  EXPECT_LT(backend.LoggedBytes(), size_t{2} << 20);
  // Summaries only, as the tool keeps them.
  backend.SetLogDetail(false);
  // The log is emptied after detail is switched off, so the size measured below comes from
  // summaries alone.
  backend.ClearLog();
  for (int i = 0; i < 2000; ++i)
    ASSERT_EQ(Status(client.Send("POST", std::string(LocalBackend::ApiPrefix) + "1/d/echo?a=b", "small")),
              200);
  EXPECT_LT(backend.LoggedBytes(), size_t{1} << 20);
  // The requests were sent with ?a=b, and without detail that query is not kept. The path is
  // logged without the prefix, player and environment parts.
  EXPECT_TRUE(backend.Log().back().query.empty());
  EXPECT_EQ(backend.Log().back().path, "echo");
}

TEST(LocalBackendBounds, WhatIsRefusedIsAnsweredWithItsStatusAndClosed) {
  Engyn::Testing::HttpLimits limits;
  limits.maxHead = 1024;
  limits.maxBody = 1000;
  LocalBackend backend(nullptr, 0, limits);
  backend.AddRoute(
      "echo", [](const auto&) { return LocalBackend::JsonReply(200, "{}"); }, false, false);
  const std::string echo = std::string(LocalBackend::ApiPrefix) + "1/d/echo";
  struct Case {
    const char* what;
    std::string request;
    int status;
  };
  // The bounds act on what is known so far: a head is refused once it passes 1024 bytes even if
  // its end never comes, and a body of 1001 bytes is refused by its declared length, before any of
  // it is sent.
  const std::vector<Case> cases = {
      {"no request line", "GARBAGE\r\n\r\n", 400},
      {"a header without a colon", "POST " + echo + " HTTP/1.1\r\nbroken\r\n\r\n", 400},
      {"a length that is no number", "POST " + echo + " HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", 400},
      {"a head over the bound",
       "POST " + echo + " HTTP/1.1\r\nX-Long: " + std::string(2000, 'a') + "\r\n\r\n", 431},
      {"a head that never ends", "POST " + echo + " HTTP/1.1\r\nX-Long: " + std::string(2000, 'a'), 431},
      {"a body over the bound", "POST " + echo + " HTTP/1.1\r\nContent-Length: 1001\r\n\r\n", 413},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs a new connection, because the server closes the one it has refused a request
    // on.
    Client client(backend.Port());
    client.Write(c.request);
    const std::string answer = client.ReadToEnd();
    EXPECT_EQ(Status(answer), c.status) << answer;
    EXPECT_NE(answer.find("Connection: close"), std::string::npos);
  }
  // Connection: close is honoured; keep-alive otherwise.
  Client keep(backend.Port());
  EXPECT_EQ(Status(keep.Send("POST", echo)), 200);
  EXPECT_EQ(Status(keep.Send("POST", echo)), 200);
  // Written by hand, since Send reads by length and would not wait for the close. ReadToEnd does,
  // and so covers the connection being closed after the answer.
  keep.Write("POST " + echo + " HTTP/1.1\r\nConnection: close\r\nContent-Length: 0\r\n\r\n");
  const std::string last = keep.ReadToEnd();
  EXPECT_EQ(Status(last), 200);
  EXPECT_NE(last.find("Connection: close"), std::string::npos);
  // Three entries are the three echo requests; the six refused above do not enter the log. The
  // count is polled, as an entry need not be there the moment its answer arrives.
  EXPECT_TRUE(Eventually([&] { return backend.Log().size() == 3; }));
}

TEST(LocalBackendBounds, OpenConnectionsAndBytesHeldAcrossThemAreBoundedAnd503Past) {
  Engyn::Testing::HttpLimits limits;
  limits.maxConnections = 3;
  limits.maxBody = 1000;
  limits.maxBuffered = 1500;
  LocalBackend backend(nullptr, 0, limits);
  backend.AddRoute(
      "echo", [](const auto&) { return LocalBackend::JsonReply(200, "{}"); }, false, false);
  const std::string echo = std::string(LocalBackend::ApiPrefix) + "1/d/echo";
  {
    // A body on its way holds its declared length against the bound shared by every connection.
    Client slow(backend.Port());
    // Three bytes of the body are sent, but the full declared 1000 are reserved. The wait below
    // makes sure the reservation stands before the next client asks for its share.
    slow.Write("POST " + echo + " HTTP/1.1\r\nContent-Length: 1000\r\n\r\nabc");
    ASSERT_TRUE(Eventually([&] { return backend.BufferedBytes() == 1000; }));
    Client other(backend.Port());
    // 1000 + 600 passes the shared bound of 1500, while 600 alone is within the 1000 allowed for
    // one body; the answer is therefore 503 and not 413.
    other.Write("POST " + echo + " HTTP/1.1\r\nContent-Length: 600\r\n\r\n");
    const std::string refused = other.ReadToEnd();
    EXPECT_EQ(Status(refused), 503) << refused;
    // Within the bound it is served.
    Client small(backend.Port());
    // 1000 + 400 = 1400 still fits. These three clients also stay within the limit of three
    // connections, so the byte bound alone decides the outcome here.
    EXPECT_EQ(Status(small.Send("POST", echo, std::string(400, 'y'))), 200);
  }
  // The server notices closed connections a little later. Without this wait, leftovers from the
  // block above could take places that the next part counts on.
  ASSERT_TRUE(Eventually([&] { return backend.OpenConnections() == 0 && backend.BufferedBytes() == 0; }));
  // Held by pointer because a Client can be neither copied nor moved; removing an element closes
  // its connection.
  std::vector<std::unique_ptr<Client>> idle;
  for (int i = 0; i < 3; ++i) {
    idle.push_back(std::make_unique<Client>(backend.Port()));
    // A served request proves that the server has taken the connection in, so the limit of three
    // is really reached before the fourth connects.
    EXPECT_EQ(Status(idle.back()->Send("POST", echo)), 200) << "connection " << i;
  }
  Client fourth(backend.Port());
  // The fourth client sends nothing: it is the connection itself that is refused, and the answer
  // comes without a request.
  const std::string refused = fourth.ReadToEnd();
  EXPECT_EQ(Status(refused), 503) << refused;
  // Served again once a connection is free.
  idle.pop_back();
  // The server must have noticed the closed connection before the next client comes, or that one
  // would still be counted as one too many.
  ASSERT_TRUE(Eventually([&] { return backend.OpenConnections() == 2; }));
  Client next(backend.Port());
  EXPECT_EQ(Status(next.Send("POST", echo)), 200);
}

TEST(LocalBackendBounds, AnIdleConnectionOrASlowRequestIsClosedAfterItsTimeOut) {
  Engyn::Testing::HttpLimits limits;
  // Both time-outs are 100 ms, far below the 10 s that ReadToEnd waits for bytes, so the server's
  // close is what ends the read.
  limits.idleTimeoutMs = 100;
  limits.requestTimeoutMs = 100;
  LocalBackend backend(nullptr, 0, limits);
  struct Case {
    const char* what;
    std::string sent;
  };
  // The cases stop at different stages: before the first byte, within the head, and within a body
  // of which 2 of 10 bytes have come. No route is registered, as none of these requests is ever
  // complete.
  for (const Case& c : {Case{"idle", ""}, Case{"half a head", "POST /api/v3/1/d/x HTTP/1.1\r\nHost:"},
                        Case{"half a body", "POST /api/v3/1/d/x HTTP/1.1\r\nContent-Length: 10\r\n\r\nab"}}) {
    SCOPED_TRACE(c.what);
    Client client(backend.Port());
    client.Write(c.sent);
    EXPECT_EQ(client.ReadToEnd(), "") << "closed without an answer";
  }
  EXPECT_TRUE(Eventually([&] { return backend.OpenConnections() == 0; }));
}

}  // namespace
