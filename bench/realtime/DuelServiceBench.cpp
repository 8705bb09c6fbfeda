// The local back end's duel service: a word's claim until both sides hold its 510, over loopback
// sockets; and 100 matches of the virtual opponent at once, every 510 counted.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/websocket.hpp>
#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "framework/connection/tests/peer/DuelService.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/network/tests/backend/AccountStore.hpp"

namespace {

using namespace std::chrono_literals;

// One word across: a match ends at its first claim.
constexpr const char* kLevels =
    R"({"1": {"data": {"letters": ["C", "A", "T"], "board": [["C", "A", "T"]]}}})";

class Client {
 public:
  explicit Client(uint16_t port, uint64_t user) {
    namespace net = boost::asio;
    net::ip::tcp::resolver resolver(_io);
    net::connect(_ws.next_layer(), resolver.resolve("127.0.0.1", std::to_string(port)));
    _ws.set_option(
        boost::beast::websocket::stream_base::decorator([](boost::beast::websocket::request_type& req) {
          req.set(boost::beast::http::field::sec_websocket_protocol, "wamp.2.json");
        }));
    _ws.handshake("127.0.0.1", "/ws");
    Send(R"([1,"realm",{"user_id":)" + std::to_string(user) +
         R"(,"security_token":"t","device_uid":"d","country":"ES","platform":"linux","language":"en"}])");
    Next();
  }
  void Send(const std::string& frame) { _ws.write(boost::asio::buffer(frame)); }
  std::string Next() {
    boost::beast::flat_buffer in;
    _ws.read(in);
    return boost::beast::buffers_to_string(in.data());
  }
  // Reads until a frame holding `part`; the frame.
  std::string Until(const std::string& part) {
    for (;;)
      if (std::string frame = Next(); frame.find(part) != std::string::npos) return frame;
  }

 private:
  boost::asio::io_context _io;
  boost::beast::websocket::stream<boost::asio::ip::tcp::socket> _ws{_io};
};

// A folder of its own for a run's accounts file, removed at the end.
struct Folder {
  std::filesystem::path path =
      std::filesystem::temp_directory_path() / ("mg_bench_duels_" + std::to_string(::getpid()));
  Folder() { std::filesystem::create_directories(path); }
  ~Folder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::filesystem::path File() const { return path / Lanternfold::Network::Testing::AccountStore::FileName; }
};

std::string MatchId(const std::string& found) {
  const size_t at = found.find("\"match_id\":\"") + 12;
  return found.substr(at, found.find('"', at) - at);
}

// Argument 1: the matches kept in the back end's file, as the tool runs (the claim that ends a
// match waits for its row's write).
void BM_DuelClaimUntilBoth510s(benchmark::State& state) {
  Folder folder;
  Lanternfold::Network::Testing::AccountStore store(folder.File());
  ConnectionTests::ScriptedWampPeerOptions options;
  options.Duels = ConnectionTests::DuelServiceOptions{};
  options.Duels->Levels = {{"en", kLevels}};
  if (state.range(0) != 0) options.Duels->Store = [&store] { return &store; };
  auto peer = std::make_shared<ConnectionTests::ScriptedWampPeer>(options);
  ConnectionTests::WebSocketTestServer server(peer);
  Client first(server.Port(), 11);
  Client second(server.Port(), 22);
  double worst = 0;
  for (auto _ : state) {
    first.Send(R"([48,1,{},"pvp.matchmaking.join",[],{"table":"en"}])");
    first.Until("[50,");
    second.Send(R"([48,1,{},"pvp.matchmaking.join",[],{"table":"en"}])");
    const std::string match = MatchId(second.Until("\"type\":500"));
    first.Until("\"type\":500");
    const auto start = std::chrono::steady_clock::now();
    second.Send(R"([48,2,{},"pvp.match.resolve_word",[],{"match_id":")" + match +
                R"(","word":"CAT","extra_points":0}])");
    first.Until("\"type\":510");
    second.Until("\"type\":510");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    worst = std::max(worst, seconds);
    state.SetIterationTime(seconds);
    first.Until("\"type\":511");
    second.Until("\"type\":511");
  }
  state.counters["worst_ms"] = worst * 1000;
}
BENCHMARK(BM_DuelClaimUntilBoth510s)
    ->Arg(0)
    ->Arg(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(200);

// The service alone: 100 players, each alone at a table of its own, paired with the virtual
// opponent and stepped on a clock of their own until every match ended; a 510 short of a match's
// two words is a miss. Argument 1: each match kept in the back end's file, as the tool runs.
void BM_Duel100VirtualMatches(benchmark::State& state) {
  constexpr int kPlayers = 100;
  const std::string level = R"({"1": {"data": {"board": [["C","A","T"],["","","O"],["","","P"]]}}})";
  const bool kept = state.range(0) != 0;
  Folder folder;
  std::unique_ptr<Lanternfold::Network::Testing::AccountStore> store;
  if (kept) store = std::make_unique<Lanternfold::Network::Testing::AccountStore>(folder.File());
  int64_t missed = 0;
  for (auto _ : state) {
    ConnectionTests::DuelServiceOptions options;
    if (store) options.Store = [&store] { return store.get(); };
    for (int i = 0; i < kPlayers; ++i) options.Levels["t" + std::to_string(i)] = level;
    options.VirtualOpponent = true;
    options.PairingTimeout = 1ms;
    ConnectionTests::DuelService service(options);
    auto now = std::chrono::steady_clock::time_point{};
    for (int i = 0; i < kPlayers; ++i) {
      service.Joined(i + 1, static_cast<uint64_t>(1000 + i), now);
      auto kwargs = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
      kwargs->SetValue("table", "t" + std::to_string(i));
      service.Call(i + 1, "1", "pvp.matchmaking.join", kwargs, now);
    }
    int64_t resolved = 0;
    for (int step = 0; step < 100 && (service.Matches() > 0 || service.Waiting() > 0); ++step) {
      now += 1s;
      for (const auto& frame : service.Advance(now))
        resolved += frame.text.find("\"type\":510") != std::string::npos;
    }
    missed += 2 * kPlayers - resolved + static_cast<int64_t>(service.Matches());
  }
  state.counters["missed"] = static_cast<double>(missed);
}
BENCHMARK(BM_Duel100VirtualMatches)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
