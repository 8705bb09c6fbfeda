// The local-backend tool as `scripts/play --local-backend` runs it: a child with fixtures that hold
// a bundles folder, "READY <port>" its first line, and each way to end it (its standard input
// closed, SIGTERM, SIGINT, nothing coming for its idle limit) ending it with exit code 0, its accounts
// file closed.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engyn/testing/ChildProcess.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace {

// One POST to the tool on loopback; the whole answer (head and body), every wait bounded.
std::string Post(int port, const std::string& target, const std::string& form) {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = htons(static_cast<uint16_t>(port));
  std::string answer;
  // When the connection fails the answer stays empty, which callers see as a missing login.
  if (::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0) {
    const std::string request =
        "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n" +
        "Content-Type: application/x-www-form-urlencoded\r\nContent-Length: " + std::to_string(form.size()) +
        "\r\n\r\n" + form;
    (void)::send(fd, request.data(), request.size(), MSG_NOSIGNAL);
    pollfd p{fd, POLLIN, 0};
    char buffer[65536];
    // Each wait for more bytes lasts at most 5000 ms; the limit is per read, not for the whole
    // answer.
    while (::poll(&p, 1, 5000) > 0) {
      const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
      // Zero means that the other side closed the connection and a negative value an error; what
      // has come so far is returned.
      if (n <= 0) break;
      answer.append(buffer, static_cast<size_t>(n));
      const size_t head = answer.find("\r\n\r\n");
      const size_t length = answer.find("Content-Length: ");
      if (head != std::string::npos && length != std::string::npos &&
          answer.size() >= head + 4 + std::stoul(answer.substr(length + 16)))
        break;
    }
  }
  ::close(fd);
  return answer;
}

int64_t Now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}

// A login to the tool once its "READY <port>" line has come, at `ready` (empty when it did not come).
std::string FirstLogin(Engyn::Testing::ChildProcess& tool, int64_t& ready) {
  const std::string first = tool.ReadLine();
  // Anything else as the first line is a failed start, and the port below could not be read from
  // it.
  if (!first.starts_with("READY ")) {
    ADD_FAILURE() << "the tool's first line: " << first;
    return "";
  }
  // Taken after the line has come, so it is an upper bound for the moment the tool started.
  ready = Now();
  // "READY " is six characters, so the rest of the line is the port.
  return Post(std::stoi(first.substr(6)), "/api/v3/77/dev/user/login", "security_token=t");
}

TEST(LocalBackendTool, EveryLoginAnnouncesTheFixturesTournamentTimedFromTheToolsStart) {
  Engyn::Testing::TempFolder folder{"mg_local_backend_tournament"};
  const auto fixtures = folder.Path() / "fixtures";
  std::filesystem::create_directories(fixtures);
  std::ofstream(fixtures / "tournament.json") << R"({"tournaments": {"id": "t-9", "start": 60, "end": 120}})";
  // Together with the time FirstLogin gives back, this brackets the tool's start, which the test
  // cannot know exactly.
  const int64_t before = Now();
  // Port 0 lets the system pick a free one, so tests can run side by side; the tool reports its
  // choice in its first line.
  Engyn::Testing::ChildProcess tool({MG_LOCAL_BACKEND_EXE, "--port", "0", "--fixtures", fixtures.string()});
  int64_t after = 0;
  const std::string answer = FirstLogin(tool, after);
  ASSERT_FALSE(answer.empty());
  const size_t at = answer.find(R"("tournaments":{"id":"t-9","start":)");
  ASSERT_NE(at, std::string::npos) << answer;
  // stoll stops at the first character that is not a digit, so the rest of the answer does no
  // harm.
  const int64_t start =
      std::stoll(answer.substr(at + std::string(R"("tournaments":{"id":"t-9","start":)").size()));
  // The fixture's 60 counts from the tool's start. A start somewhere between 1000 and 1002 must
  // give a stamp from 1060 to 1062.
  EXPECT_GE(start, before + 60);
  EXPECT_LE(start, after + 60);
  // The end follows from the start just read: 120 - 60 leaves 60 seconds between them.
  EXPECT_NE(answer.find(R"(,"end":)" + std::to_string(start + 60) + R"(,"status":"open")"), std::string::npos)
      << answer;
  tool.CloseInput();
  EXPECT_EQ(tool.EndsWithin(2000), 0);

  // A fixture that does not read ends the start, naming its file.
  std::ofstream(fixtures / "tournament.json") << R"({"tournaments": {"id": "t-9", "start": 60, "end": 10}})";
  Engyn::Testing::ChildProcess refused(
      {MG_LOCAL_BACKEND_EXE, "--port", "0", "--fixtures", fixtures.string()});
  EXPECT_EQ(refused.EndsWithin(2000), 1);
}

TEST(LocalBackendTool, TheFixturesLevelEventIsInEveryLoginTimedFromTheToolsStart) {
  Engyn::Testing::TempFolder folder{"mg_local_backend_events"};
  const auto fixtures = folder.Path() / "fixtures";
  std::filesystem::create_directories(fixtures);
  std::filesystem::copy_file(
      std::filesystem::path(MG_SOURCE_DIR) / "app/tests/data/local-backend-events/events.json",
      fixtures / "events.json");
  const int64_t before = Now();
  Engyn::Testing::ChildProcess tool({MG_LOCAL_BACKEND_EXE, "--port", "0", "--fixtures", fixtures.string()});
  int64_t after = 0;
  const std::string answer = FirstLogin(tool, after);
  ASSERT_FALSE(answer.empty());
  const std::string row = R"("id":"forest_walk_1","type":"LEVELS","config_name":"forest_walk",)";
  const size_t at = answer.find(row);
  ASSERT_NE(at, std::string::npos) << answer.substr(0, 400);
  // Searched from the event's row onwards, so that the stamp of a row before it is not taken by
  // mistake.
  const size_t stamp = answer.find(R"("starting_timestamp":)", at);
  ASSERT_NE(stamp, std::string::npos);
  // The key with its quotes and colon is 21 characters long.
  const int64_t start = std::stoll(answer.substr(stamp + 21));
  // This fixture's event starts a minute before the tool does, so it is already running at the
  // first login.
  EXPECT_GE(start, before - 60);
  EXPECT_LE(start, after - 60);
  EXPECT_NE(answer.find(R"("data_models":"forest_walk_levels")"), std::string::npos) << "its level event";
  EXPECT_NE(answer.find(R"("forest_walk_levels":{)"), std::string::npos) << "its levels";
  EXPECT_NE(answer.find(R"("type":"TOURNAMENT")"), std::string::npos) << "the shipped rows stay";
  tool.CloseInput();
  EXPECT_EQ(tool.EndsWithin(2000), 0);

  // A fixture that does not read ends the start.
  std::ofstream(fixtures / "events.json") << R"({"events": [{"id": "e", "start": 0}]})";
  Engyn::Testing::ChildProcess refused(
      {MG_LOCAL_BACKEND_EXE, "--port", "0", "--fixtures", fixtures.string()});
  EXPECT_EQ(refused.EndsWithin(2000), 1);
}

// A player on the tool's realtime peer, over its own WebSocket (each read bounded by ctest's limit).
class RealtimePlayer {
 public:
  RealtimePlayer(const std::string& url, uint64_t user) {
    namespace net = boost::asio;
    const std::string port = url.substr(url.rfind(':') + 1, url.find("/ws") - url.rfind(':') - 1);
    net::ip::tcp::resolver resolver(_io);
    net::connect(_ws.next_layer(), resolver.resolve("127.0.0.1", port));
    // Set before the handshake, since the subprotocol travels in the header of that request.
    _ws.set_option(
        boost::beast::websocket::stream_base::decorator([](boost::beast::websocket::request_type& req) {
          req.set(boost::beast::http::field::sec_websocket_protocol, "wamp.2.json");
        }));
    _ws.handshake("127.0.0.1", "/ws");
    Send(R"([1,"realm",{"user_id":)" + std::to_string(user) +
         R"(,"security_token":"t","device_uid":"d","country":"ES","platform":"linux","language":"en"}])");
    // The first frame after the hello is taken as its answer; the test checks that it is a
    // welcome, one that starts with [2,.
    _welcome = Next();
  }
  void Send(const std::string& frame) { _ws.write(boost::asio::buffer(frame)); }
  std::string Next() {
    // A new buffer for each read, so a frame never carries bytes of the one before.
    boost::beast::flat_buffer in;
    _ws.read(in);
    return boost::beast::buffers_to_string(in.data());
  }
  // The next frame holding `part`, or an ERROR (which then fails the test, not a stall).
  std::string Until(const std::string& part) {
    for (;;) {
      std::string frame = Next();
      // Frames that do not match are dropped for good, so callers have to wait for things in the
      // order they arrive. The part is looked for before the error check, so an error frame that
      // holds it is returned without a failure.
      if (frame.find(part) != std::string::npos) return frame;
      if (frame.starts_with("[8,")) {
        ADD_FAILURE() << "waiting for " << part << ": " << frame;
        return frame;
      }
    }
  }
  const std::string& Welcome() const { return _welcome; }

 private:
  // Declared before the socket, which is built on it: members are made in this order and destroyed
  // in reverse.
  boost::asio::io_context _io;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> _ws{_io};
  std::string _welcome;
};

// Runs the tool twice on one data folder with the same two players. The first run writes a block
// and makes a match; the second must find the block again and count on from the last match id.
TEST(LocalBackendTool, ARestartOnTheSameDataKeepsTheBlockListsAndGoesOnWithTheMatchIds) {
  Engyn::Testing::TempFolder folder{"mg_local_backend_duels"};
  const auto data = folder.Path() / "data";
  std::filesystem::create_directories(data);
  for (const char* run : {"first", "second"}) {
    SCOPED_TRACE(run);
    // A new process in each pass, so whatever the second one knows must have come from the data
    // folder.
    Engyn::Testing::ChildProcess tool({MG_LOCAL_BACKEND_EXE, "--port", "0", "--data", data.string()});
    const std::string ready = tool.ReadLine();
    ASSERT_TRUE(ready.starts_with("READY ")) << ready;
    const int port = std::stoi(ready.substr(6));
    std::string url;
    // Both users log in before either connects. The address from the last login serves for both
    // players.
    for (const char* user : {"77", "88"}) {
      const std::string login =
          Post(port, std::string("/api/v3/") + user + "/dev/user/login", "security_token=t");
      const size_t at = login.find("ws://127.0.0.1:");
      ASSERT_NE(at, std::string::npos) << login.substr(0, 300);
      // The address runs up to the quote that closes its JSON string.
      url = login.substr(at, login.find('"', at) - at);
    }
    RealtimePlayer first(url, 77);
    ASSERT_TRUE(first.Welcome().starts_with("[2,")) << first.Welcome();
    RealtimePlayer second(url, 88);
    if (std::string(run) == "first") {
      first.Send(R"([48,1,{},"pvp.block_user",[],{"blocked_user_id":99}])");
      first.Until("[50,1,");
    } else {
      first.Send(R"([48,1,{},"pvp.blocked_users",[],{}])");
      // The id was sent as the number 99 and comes back as text.
      EXPECT_NE(first.Until("[50,1,").find(R"("blocked_users":[{"user_id":"99"}])"), std::string::npos);
    }
    first.Send(R"([48,2,{},"pvp.matchmaking.join",[],{"table":"en"}])");
    // The first player's place in the queue is confirmed before the second one joins, so the
    // second join is what completes the pair.
    first.Until("[50,2,");
    second.Send(R"([48,2,{},"pvp.matchmaking.join",[],{"table":"en"}])");
    const std::string found = second.Until("\"type\":500");
    // m1 in the first run and m2 in the second: a counter that started again would give m1 twice.
    EXPECT_NE(found.find(std::string(R"("match_id":")") + (std::string(run) == "first" ? "m1" : "m2") + "\""),
              std::string::npos)
        << found.substr(0, 200);
    // Both players are still connected here, so open connections must not hold up the tool's end.
    tool.CloseInput();
    EXPECT_EQ(tool.EndsWithin(2000), 0);
  }
}

TEST(LocalBackendTool, EndsEachWayWithinTwoSecondsWithItsAccountsClosed) {
  Engyn::Testing::TempFolder folder{"mg_local_backend_tool"};
  const auto fixtures = folder.Path() / "fixtures";
  std::filesystem::create_directories(fixtures / "bundles" / "game" / "linux" / "1");
  std::ofstream(fixtures / "bundles" / "game" / "linux" / "1" / "pack") << "bytes";
  std::ofstream(fixtures / "definitions.json") << R"({"CAT":"an animal"})";
  struct Case {
    const char* way;
    int signal;  // 0: the end of its standard input; -1: its idle limit
  };
  for (const Case& c : {Case{"standard input closed", 0}, Case{"SIGTERM", SIGTERM}, Case{"SIGINT", SIGINT},
                        Case{"idle", -1}}) {
    SCOPED_TRACE(c.way);
    // A folder for each case, such as data-0 or data--1, so that no run finds the accounts file of
    // another.
    const auto data = folder.Path() / (std::string("data-") + std::to_string(c.signal));
    std::filesystem::create_directories(data);
    // Only the idle case gets a limit of one second; the others pass 0 and are ended from outside.
    Engyn::Testing::ChildProcess tool({MG_LOCAL_BACKEND_EXE, "--port", "0", "--fixtures", fixtures.string(),
                                       "--data", data.string(), "--idle-seconds", c.signal < 0 ? "1" : "0"});
    const std::string first = tool.ReadLine();
    EXPECT_TRUE(first.starts_with("READY ")) << first;
    // The idle case takes neither branch: nothing is done to the tool, and it has to end by
    // itself.
    if (c.signal == 0)
      tool.CloseInput();
    else if (c.signal > 0)
      tool.Signal(c.signal);
    // Idle, it ends a second after its start (its input stays open); the rest at once.
    EXPECT_EQ(tool.EndsWithin(c.signal < 0 ? 4000 : 2000), 0);
    // Shows that the accounts really were kept in a file, without which the next check would prove
    // nothing.
    EXPECT_TRUE(std::filesystem::exists(data / "accounts.sqlite"));
    // The last connection's close folds the write-ahead log into the file.
    EXPECT_FALSE(std::filesystem::exists(data / "accounts.sqlite-wal"));
  }
}

}  // namespace
