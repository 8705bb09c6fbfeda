// The command queue's costs: a 500-command packet with a 1 MiB state built into its request and
// gzipped (goal 30 ms), the answer to those 500 commands read and settled (goal 5 ms), the content
// hash of a 1 MiB state (goal 5 ms), and the scheduled send of an idle queue (nothing to do: no
// ping, no state), which is what a frame pays when the interval comes round.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/HttpResponse.hpp"
#include "framework/network/ILoginEndpoint.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/EventCommand.hpp"

using namespace Lanternfold;
using Attributes::Attr;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Attributes::MakeAttr;

namespace {

// Puts every request under one base address, the same prefix World scripts an answer for.
// SetupHttpRequest dereferences _base, so it must hold a value by then; the initialiser gives it
// one.
class Endpoint : public Login::ILoginEndpoint {
 public:
  const std::optional<std::string>& BaseUrl() const override { return _base; }
  void SetBaseUrl(std::optional<std::string> url) override { _base = std::move(url); }
  void SetupHttpRequest(Network::HttpRequest& req, const std::string& uri) override {
    req.SetUrl(*_base + uri);
    req.AddQueryParam("session_id", "s");
  }

 private:
  std::optional<std::string> _base = std::string("https://bench.test/");
};

// About 1 MiB of saved player: levels with their stars, words and times.
AttrPtr<Attr> MegabyteState() {
  auto levels = MakeAttr<Attributes::AttrList>();
  // A level such as i = 5000 takes about 112 bytes as compact JSON, so 8800 of them come to a
  // little under 1 MiB. The id, time and bonus differ from level to level, which keeps the text
  // from being one repeated block when gzipped.
  for (int i = 0; i < 8800; ++i) {
    auto level = MakeAttr<AttrDic>();
    level->SetValue("id", i);
    level->SetValue("stars", i % 4);
    level->SetValue("time", 12.5 + i);
    level->SetValue("words", "moss,glyph,lantern,fold,word,puzzle,tile");
    level->SetValue("bonus", "extra-" + std::to_string(i * 7919));
    levels->Add(level);
  }
  auto state = MakeAttr<AttrDic>();
  state->Set("levels", levels);
  state->SetValue("coins", 1234);
  return state;
}

// A queue with a scripted client, holding no commands and no state source until a benchmark adds
// them. The answer is an empty object and arrives with the client's next update, so Send returns
// before anything has been answered.
struct World {
  std::shared_ptr<Network::FakeHttpClient> http = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<ServerSync::CommandQueue> queue = std::make_shared<ServerSync::CommandQueue>(
      std::make_shared<Endpoint>(), std::make_shared<Connectivity::FakeSessionWatcher>(), http, nullptr);
  World() { http->On("https://bench.test/", 200, "{}", {}, Network::FakeHttpClient::Timing::NextFrame); }
  ~World() { queue->Dispose(); }
};

void BM_PacketWithStateBuiltAndGzipped(benchmark::State& state) {
  const AttrPtr<Attr> saved = MegabyteState();
  size_t bytes = 0;
  for (auto _ : state) {
    state.PauseTiming();
    // A new world for each pass, so every packet starts from an empty queue; building it is kept
    // off the clock.
    World w;
    state.ResumeTiming();
    // The state is handed over through a function, and the lambda refers to saved, which was
    // declared outside the loop and so outlives every queue that may call it.
    w.queue->SetAutoSync([&saved] { return saved; });
    for (int i = 0; i < 499; ++i) {
      auto data = MakeAttr<AttrDic>();
      data->SetValue("n", i);
      w.queue->Add(std::make_shared<ServerSync::EventCommand>("level.end", data));
    }
    w.queue->Send(nullptr);
    // Takes the request Send has just made. There has to be one, as back() on an empty list is
    // undefined.
    auto request = w.http->Requests().back();
    // The size is read before BeforeSend, which gzips the body; read afterwards, json_bytes would
    // give the compressed size.
    bytes = request->Body()->size();
    request->BeforeSend();
    benchmark::DoNotOptimize(request->Body()->size());
    state.PauseTiming();
    w.http->ClearScripts();
    state.ResumeTiming();
  }
  state.counters["json_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_PacketWithStateBuiltAndGzipped)->Unit(benchmark::kMillisecond);

// Times ProcessAnswer on its own. The setup writes an answer naming exactly the commands that were
// queued, sends them, and then hands that answer over directly instead of through the client.
void BM_AnswerOf500CommandsProcessed(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    World w;
    std::string answer = R"({"packets":{"1":{"commands":{)";
    for (int i = 0; i < 500; ++i) {
      const std::string cid = "cid-" + std::to_string(i);
      // Each command carries a cid chosen here, so the answer can name it: i = 7 queues cid-7 and
      // adds "cid-7":{"response":{"ok":true}} to the text. A cid that didn't match would leave its
      // command unsettled.
      w.queue->Add(std::make_shared<ServerSync::Command>(Attributes::JsonAttrParser().ParseString(
          R"({"cid":")" + cid + R"(","cmd":"messages.get","atomic":true})")));
      answer += (i ? "," : "") + std::string("\"") + cid + R"(":{"response":{"ok":true}})";
    }
    // Closes the four objects opened at the start of the text: commands, packet 1, packets and the
    // outer one.
    answer += "}}}}";
    w.queue->Send(nullptr);
    w.http->Update();  // the {} answer: the packet waits among the sent ones
    Network::HttpResponse response(200);
    response.SetOriginalBody(std::vector<uint8_t>(answer.begin(), answer.end()));
    state.ResumeTiming();
    w.queue->ProcessAnswer(response);
    benchmark::DoNotOptimize(w.queue->PendingAckCount());
  }
}
BENCHMARK(BM_AnswerOf500CommandsProcessed)->Unit(benchmark::kMillisecond);

void BM_StateHash(benchmark::State& state) {
  // Built once outside the loop, so hashing is timed without the cost of making the state.
  const AttrPtr<Attr> saved = MegabyteState();
  for (auto _ : state) benchmark::DoNotOptimize(ServerSync::CommandQueue::StateHash(saved));
}
BENCHMARK(BM_StateHash)->Unit(benchmark::kMillisecond);

void BM_IdleQueueScheduledSend(benchmark::State& state) {
  World w;
  // With pings off, no commands added and no state source set, an update finds nothing to send.
  // The one queue can therefore serve all passes without its state growing.
  w.queue->PingEnabled = false;
  for (auto _ : state) w.queue->Update();
  benchmark::DoNotOptimize(w.http->Requests().size());
}
BENCHMARK(BM_IdleQueueScheduledSend);

}  // namespace
