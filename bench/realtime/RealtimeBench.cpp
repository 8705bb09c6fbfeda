#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/connection/FakeNetworkClient.hpp"
#include "framework/connection/LocalNetworkClient.hpp"
#include "framework/connection/LocalNetworkServer.hpp"
#include "framework/connection/NetworkStatsClient.hpp"
#include "framework/connection/NetworkStatsServer.hpp"
#include "framework/connection/WAMPConnection.hpp"
#include "framework/connection/WAMPRoleCaller.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Attributes;

// A RESULT of about 1 KB as a duel's state comes back: a list of scores and words, and a keyword
// dictionary of players with nested details.
std::string ResultFrame() {
  std::string args = "[";
  for (int i = 0; i < 24; ++i) args += (i ? "," : "") + std::to_string(1000 + i * 37);
  args += R"(,"wheel","board","hint","letters"])";
  std::string kwargs = "{";
  for (int i = 0; i < 7; ++i) {
    if (i) kwargs += ",";
    kwargs += R"("player)" + std::to_string(i) + R"(":{"id":90071992547409)" + std::to_string(10 + i) +
              R"(,"name":"Player number #)" + std::to_string(i) + R"(","trophies":)" +
              std::to_string(200 * i) + R"(,"words":["stone","notes","tones"],"online":true})";
  }
  kwargs += "}";
  return "[50,0,{}," + args + "," + kwargs + "]";
}

// A joined connection on the fake client.
struct Joined {
  std::shared_ptr<Network::FakeNetworkClient> client = std::make_shared<Network::FakeNetworkClient>();
  WAMP::WAMPConnection connection{client};
  Joined() {
    connection.Join("realm1", nullptr, nullptr);
    client->Deliver("[2,1,{}]");
    client->Sent.clear();
  }
};

// Baseline: the JSON parse of the same frame alone.
void BM_ParseResultFrameOnly(benchmark::State& state) {
  const std::string frame = ResultFrame();
  JsonAttrParser parser;
  for (auto _ : state) benchmark::DoNotOptimize(parser.ParseString(frame));
  state.counters["bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_ParseResultFrameOnly);

// A pending call answered by the 1 KB RESULT: read, parse, checks, handler; the call is sent and the
// counter set back each round, as the id in the frame is 0.
void BM_ParseAndDispatchResult(benchmark::State& state) {
  const std::string frame = ResultFrame();
  Joined j;
  int64_t answered = 0;
  auto handler = [&](const auto& error, const AttrPtr<AttrList>& args, const AttrPtr<AttrDic>& kwargs) {
    if (!error && args && kwargs && kwargs->Count() == 7) ++answered;
  };
  for (auto _ : state) {
    j.connection.SendCall(j.connection.CreateCall("pvp.match.state", nullptr, nullptr, handler));
    j.client->Deliver(frame);
    j.connection.ResetToInitialState();
    j.client->Sent.clear();
  }
  if (answered != static_cast<int64_t>(state.iterations())) state.SkipWithError("a result was not answered");
  state.counters["bytes"] = static_cast<double>(frame.size());
}
BENCHMARK(BM_ParseAndDispatchResult);

// A call as the game makes one: created, then sent (id taken, filed, written as JSON, handed to the
// transport).
void BM_CallWritten(benchmark::State& state) {
  Joined j;
  const AttrPtr<AttrList> args = JsonAttrParser().ParseString(R"(["stone",3,true])")->AsList();
  const AttrPtr<AttrDic> kwargs =
      JsonAttrParser().ParseString(R"({"match_id":"m-12345","round":2})")->AsDic();
  for (auto _ : state) {
    j.connection.SendCall(j.connection.CreateCall("pvp.match.resolve_word", args, kwargs, nullptr));
    j.connection.ResetToInitialState();
    j.client->Sent.clear();
  }
}
BENCHMARK(BM_CallWritten);

// Reads a message's body to its end, as a receiver of a game message would.
class BodyReader final : public Network::INetworkMessageReceiver {
 public:
  int64_t read = 0;
  void OnMessageReceived(const Network::NetworkMessageData&, IO::IReader& reader) override {
    read += reader.ReadInt32();
    read += static_cast<int64_t>(reader.ReadString().size());
    read += reader.ReadInt64();
  }
};

// One message from a stats client over a local client to the stats server over the local server,
// and one answer back: the counting writers, the body written, copied and read on each side.
void BM_LocalMessageRoundTrip(benchmark::State& state) {
  auto local = std::make_shared<Network::LocalNetworkServer>();
  Network::NetworkStatsServer server(local, nullptr);
  Network::NetworkStatsClient client(std::make_shared<Network::LocalNetworkClient>(local, nullptr), nullptr);
  BodyReader atServer, atClient;
  server.RegisterReceiver(&atServer);
  client.RegisterReceiver(&atClient);
  server.Start();
  client.Connect();
  dynamic_cast<Network::LocalNetworkClient&>(client.Wrapped()).Update();
  Network::NetworkMessageData data;
  data.MessageType = 7;
  const std::string word = "stone";
  for (auto _ : state) {
    auto msg = client.CreateMessage(data);
    msg->Writer().Write(int32_t{3});
    msg->Writer().Write(word);
    msg->Writer().Write(int64_t{1234567});
    msg->Send();
    auto reply = server.CreateMessage(data);
    reply->Writer().Write(int32_t{4});
    reply->Writer().Write(word);
    reply->Writer().Write(int64_t{7654321});
    reply->Send();
  }
  if (atServer.read == 0 || atClient.read == 0) state.SkipWithError("a message did not arrive");
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * 2);
  state.counters["upload"] = client.UploadBandwith();
}
BENCHMARK(BM_LocalMessageRoundTrip);

}  // namespace
