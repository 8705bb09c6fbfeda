// The local back end under load, as the tool runs it (a child process, its accounts in a folder of
// the run's own): players logging in and syncing their state over keep-alive connections, and
// players joining its realtime peer at once. Raw HTTP and WebSocket clients on threads of their own,
// so the figures are the back end's.
#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engyn/testing/ChildProcess.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// The tool as a child; stopped (its standard input closed) when this goes.
class BackendProcess {
 public:
  // Port 0 lets the system choose a free port; the child reports it in its first line. \"READY
  // 41234\" gives 41234, and any other first line throws. The drain thread starts only after that
  // line is read, so two readers never compete for the output.
  BackendProcess()
      : _data(DataFolder()), _child({MG_LOCAL_BACKEND_EXE, "--port", "0", "--data", _data.string()}) {
    const std::string line = _child.ReadLine();
    if (!line.starts_with("READY ")) throw std::runtime_error("the back end did not start: " + line);
    port = std::stoi(line.substr(6));
    // Its request lines are read away so its output never blocks it.
    _drain = std::thread([fd = _child.OutputFd()] {
      char buffer[65536];
      // Ends when read returns 0, once the output is closed, or a negative value on an error.
      while (::read(fd, buffer, sizeof buffer) > 0) {
      }
    });
  }
  // The order matters: closing the input asks the child to stop, its exit ends the output and so
  // the drain loop, and only then can the join return. The folder goes last, when nothing writes
  // to it. The descriptor the thread reads belongs to `_child`, which outlives this body.
  ~BackendProcess() {
    _child.CloseInput();
    _child.Wait();
    _drain.join();
    std::filesystem::remove_all(_data);
  }
  // Its resident set, in kB.
  long RssKb() const {
    // Linux only: reads the kernel's status file for the child, whose process must still be there.
    // A missing VmRSS line gives -1.
    std::ifstream status("/proc/" + std::to_string(_child.Pid()) + "/status");
    for (std::string line; std::getline(status, line);)
      if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    return -1;
  }
  int port = 0;

 private:
  // The process id keeps runs side by side apart, and leftovers under the same name are wiped.
  // Within one process the name is the same each time, so two BackendProcess objects must not be
  // alive together.
  static std::filesystem::path DataFolder() {
    auto data = std::filesystem::temp_directory_path() / ("bench-backend-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    std::filesystem::create_directories(data);
    return data;
  }
  // Declared before `_child`, because the child's arguments are made from it during
  // initialisation.
  std::filesystem::path _data;
  Engyn::Testing::ChildProcess _child;
  std::thread _drain;
};

// One keep-alive HTTP connection.
class Http {
 public:
  // A failed connection does not throw: the descriptor is closed and left at -1, and Post then
  // answers with status 0.
  explicit Http(int port) {
    _fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (::connect(_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) ::close(std::exchange(_fd, -1));
  }
  ~Http() {
    if (_fd >= 0) ::close(_fd);
  }
  // The answer's status and body; status 0 when the connection failed.
  std::pair<int, std::string> Post(const std::string& target, const std::string& body,
                                   const std::string& type) {
    if (_fd < 0) return {0, {}};
    const std::string request = "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + type +
                                "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
    // send may take only part of the request, so the loop goes on from `done`. MSG_NOSIGNAL turns
    // a connection closed by the other side into an error return instead of a signal that would
    // end the process.
    for (size_t done = 0; done < request.size();) {
      const ssize_t n = ::send(_fd, request.data() + done, request.size() - done, MSG_NOSIGNAL);
      if (n <= 0) return {0, {}};
      done += static_cast<size_t>(n);
    }
    std::string in;
    size_t end;
    char buffer[16384];
    // Reads until the blank line that ends the headers; `end` is where it starts, and `in` may
    // already hold some of the body.
    while ((end = in.find("\r\n\r\n")) == std::string::npos) {
      const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
      if (n <= 0) return {0, {}};
      in.append(buffer, static_cast<size_t>(n));
    }
    // The header is matched in exactly this spelling, and without it the body counts as empty. 16
    // is the length of the searched text.
    const size_t at = in.find("Content-Length: ");
    const size_t length = at == std::string::npos ? 0 : std::stoul(in.substr(at + 16));
    // The 4 is the blank line's own \"\\r\\n\\r\\n\": with headers ending at 120 and a length of
    // 35, reading goes on until 159 bytes are in.
    while (in.size() < end + 4 + length) {
      const ssize_t n = ::recv(_fd, buffer, sizeof buffer, 0);
      if (n <= 0) return {0, {}};
      in.append(buffer, static_cast<size_t>(n));
    }
    // In \"HTTP/1.1 200 OK\" the status is the three characters from index 9.
    return {std::stoi(in.substr(9, 3)), in.substr(end + 4, length)};
  }

 private:
  int _fd = -1;
};

// For user 1000 and path \"packet\" this gives /api/v3/1000/device-1000/packet.
std::string Api(const std::string& user, const std::string& path) {
  return "/api/v3/" + user + "/device-" + user + "/" + path;
}

// A plain text search, not a parser: it expects no space around the colon and a string value
// without escaped quotes. The 4 covers the three quotes and the colon, so \"session_id\" puts the
// value 14 characters after the match. An absent key gives an empty string.
std::string Member(const std::string& json, const std::string& key) {
  const size_t at = json.find("\"" + key + "\":\"");
  if (at == std::string::npos) return {};
  const size_t start = at + key.size() + 4;
  return json.substr(start, json.find('"', start) - start);
}

// Both strings stay empty when the login fails, so an empty `session` is the sign of failure.
struct Login {
  std::string session, websocket;
};

// The token is derived from the user, and the realtime HELLO below builds the same one. Only the
// first endpoint is taken; 24 is the length of the text searched for it.
Login LogIn(Http& http, const std::string& user) {
  auto [status, body] =
      http.Post(Api(user, "user/login"), "security_token=token-" + user, "application/x-www-form-urlencoded");
  if (status != 200) return {};
  const size_t ws = body.find("\"websocket_endpoints\":[\"");
  return {Member(body, "session_id"),
          ws == std::string::npos ? std::string() : body.substr(ws + 24, body.find('"', ws + 24) - ws - 24)};
}

// A player's save of about 20 KB, changed at every sync.
std::string Packet(int pid, const std::string& user) {
  // Levels are added until the text reaches 20,000 characters, so the save ends slightly above
  // that. `pid` goes into sync_count, which makes each packet differ from the last.
  std::string save = R"({"user_id":")" + user + R"(","sync_count":)" + std::to_string(pid) + R"(,"levels":[)";
  for (int level = 1; save.size() < 20000; ++level)
    save += (level > 1 ? "," : "") + std::string(R"({"id":)") + std::to_string(level) +
            R"(,"stars":3,"words":["MOSS","GLYPH","HOLY"]})";
  save += "]}";
  // The packet number appears bare as pid and quoted as cid; the sync loop looks for the quoted
  // form in the answer.
  return R"({"pid":)" + std::to_string(pid) + R"(,"commands":[{"cid":")" + std::to_string(pid) +
         R"(","cmd":"sync","ts":1,"args":{"key":"data","value":)" + save + "}}]}";
}

// Target: 50 players each syncing a 20 KB save every second for 60 s against one back end: every
// answer 200 with its packet answered (0 errors), the back end's RSS growing by at most 20 MB
// from the end of the logins to the end of the run.
void BM_Backend_50PlayersSyncEverySecond(benchmark::State& state) {
  const int players = static_cast<int>(state.range(0));
  const int seconds = static_cast<int>(state.range(1));
  for (auto _ : state) {
    BackendProcess backend;
    std::atomic<int> errors{0}, syncs{0}, loggedIn{0};
    std::atomic<bool> go{false};
    long rssBefore = 0;
    // One slot per player, written by that player's thread alone and read after the joins, so it
    // needs no lock.
    std::vector<double> latencies(static_cast<size_t>(players), 0);
    std::vector<std::thread> threads;
    for (int p = 0; p < players; ++p) {
      threads.emplace_back([&, p] {
        const std::string user = std::to_string(1000 + p);
        Http http(backend.port);
        const Login login = LogIn(http, user);
        if (login.session.empty()) ++errors;
        // Counted even when the login failed; otherwise the main thread would wait for this player
        // forever.
        ++loggedIn;
        while (!go) std::this_thread::yield();
        const auto start = Clock::now();
        double worst = 0;
        for (int s = 0; s < seconds; ++s) {
          // Times are counted from the fixed `start`, so a slow answer does not push back the
          // later syncs; one that is overdue goes out at once. The 13 ms steps spread the players:
          // the 50th sends 637 ms into each second.
          std::this_thread::sleep_until(start + std::chrono::seconds(s) + std::chrono::milliseconds(p * 13));
          const auto sent = Clock::now();
          auto [status, body] = http.Post(Api(user, "packet") + "?session_id=" + login.session,
                                          Packet(s + 1, user), "application/json");
          worst = std::max(worst, std::chrono::duration<double, std::milli>(Clock::now() - sent).count());
          // A dropped connection arrives here as status 0 and counts as an error. For s = 0 the
          // body must contain \"1\" in quotes, the cid of the first packet.
          if (status != 200 || body.find("\"error\"") != std::string::npos ||
              body.find("\"" + std::to_string(s + 1) + "\"") == std::string::npos)
            ++errors;
          else
            ++syncs;
        }
        latencies[static_cast<size_t>(p)] = worst;
      });
    }
    while (loggedIn < players) std::this_thread::yield();
    // Taken when all players are past their login and held at `go`, so the growth leaves out what
    // the logins cost.
    rssBefore = backend.RssKb();
    go = true;
    for (auto& t : threads) t.join();
    // Read while `backend` is still alive, since its destructor ends the process being measured.
    const long rssAfter = backend.RssKb();
    state.counters["errors"] = errors.load();
    state.counters["syncs"] = syncs.load();
    state.counters["rss_start_MB"] = static_cast<double>(rssBefore) / 1024;
    state.counters["rss_growth_MB"] = static_cast<double>(rssAfter - rssBefore) / 1024;
    state.counters["worst_sync_ms"] = *std::max_element(latencies.begin(), latencies.end());
    if (errors > 0) state.SkipWithError("a sync failed");
  }
}
// Wall time is used because the main thread mostly waits for the others, so its own CPU time would
// say little.
BENCHMARK(BM_Backend_50PlayersSyncEverySecond)
    ->Args({50, 60})
    ->Iterations(1)
    ->UseRealTime()
    ->Unit(benchmark::kSecond);

// Target: 100 players, logged in, joining the back end's realtime peer at the same instant: every
// HELLO answered WELCOME; the figure is the time until the last join.
void BM_Backend_100PlayersJoinRealtimeAtOnce(benchmark::State& state) {
  namespace beast = boost::beast;
  namespace net = boost::asio;
  const int players = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    BackendProcess backend;
    std::vector<Login> logins;
    // Logins run one after another with the clock stopped, and each HTTP connection closes before
    // the next opens.
    for (int p = 0; p < players; ++p) {
      Http http(backend.port);
      logins.push_back(LogIn(http, std::to_string(5000 + p)));
    }
    const std::string endpoint = logins.front().websocket;  // ws://127.0.0.1:P/ws
    // The port is what follows the last colon, and stoi stops at the slash: \":8123/ws\" gives
    // 8123. All players join through the first login's endpoint.
    const int wsPort = std::stoi(endpoint.substr(endpoint.rfind(':') + 1));
    std::atomic<int> joined{0}, ready{0};
    std::atomic<bool> go{false};
    std::vector<double> waits(static_cast<size_t>(players), 0);
    std::vector<std::thread> threads;
    for (int p = 0; p < players; ++p) {
      threads.emplace_back([&, p] {
        // An exception leaving a thread's function would end the whole program. Caught here, a
        // failed join shows up as `joined` falling short of `players`.
        try {
          net::io_context io;
          beast::websocket::stream<net::ip::tcp::socket> ws(io);
          // Reported before the spin on `go`, so no thread connects until all of them exist and
          // are waiting.
          ++ready;
          while (!go) std::this_thread::yield();
          const auto start = Clock::now();
          ws.next_layer().connect({net::ip::make_address("127.0.0.1"), static_cast<uint16_t>(wsPort)});
          // Must be set before the handshake, whose upgrade request carries this header to ask for
          // WAMP in JSON.
          ws.set_option(beast::websocket::stream_base::decorator([](beast::websocket::request_type& req) {
            req.set(beast::http::field::sec_websocket_protocol, "wamp.2.json");
          }));
          ws.handshake("127.0.0.1", "/ws");
          ws.text(true);
          const std::string user = std::to_string(5000 + p);
          ws.write(net::buffer(R"([1,"realm1",{"user_id":)" + user + R"(,"security_token":"token-)" + user +
                               R"(","device_uid":"d","country":"ES","platform":"bench","language":"en"}])"));
          beast::flat_buffer in;
          ws.read(in);
          // In WAMP, 1 is HELLO and 2 is WELCOME; any other answer is not counted as a join.
          if (beast::buffers_to_string(in.data()).starts_with("[2,")) ++joined;
          waits[static_cast<size_t>(p)] =
              std::chrono::duration<double, std::milli>(Clock::now() - start).count();
          // Comes after the wait is stored, so the closing exchange is not in this player's
          // figure, although the join of the threads below still waits for it.
          ws.close(beast::websocket::close_code::normal);
        } catch (const std::exception&) {
        }
      });
    }
    while (ready < players) std::this_thread::yield();
    state.ResumeTiming();
    go = true;
    for (auto& t : threads) t.join();
    state.PauseTiming();
    state.counters["joined"] = joined.load();
    state.counters["slowest_join_ms"] = *std::max_element(waits.begin(), waits.end());
    if (joined < players) state.SkipWithError("a player was not joined");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_Backend_100PlayersJoinRealtimeAtOnce)
    ->Arg(100)
    ->Iterations(3)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
