/*
 * Checks the wrappers that add statistics to a client or server. Calls pass through the wrapper to
 * the transport, events come back through it to the delegates and receiver, and bytes are counted
 * on the way. Sent bytes are reckoned by a counting writer, while received bytes are taken from
 * the message length, so the two ends can differ. Latency comes from timestamps the server sends,
 * or from polling where the transport measures it itself. The last part installs the wrappers by
 * decorating the factories bound in a container.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/connection/BaseNetworkClientFactory.hpp"
#include "framework/connection/BaseNetworkServerFactory.hpp"
#include "framework/connection/FakeNetworkClient.hpp"
#include "framework/connection/LocalNetworkClient.hpp"
#include "framework/connection/LocalNetworkServer.hpp"
#include "framework/connection/NetworkMessageSenderExtensions.hpp"
#include "framework/connection/NetworkStatsClient.hpp"
#include "framework/connection/NetworkStatsClientFactory.hpp"
#include "framework/connection/NetworkStatsInstaller.hpp"
#include "framework/connection/NetworkStatsServer.hpp"
#include "framework/connection/NetworkStatsServerFactory.hpp"
#include "framework/connection/NetworkStatsWriter.hpp"
#include "framework/connection/tests/LocalNetworkTestSupport.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/io/MemoryStream.hpp"
#include "framework/io/SystemBinaryWriter.hpp"

namespace LocalNetworkTests {
namespace {

// One stats server over a local server and stats clients over local clients, as the factories
// would make them.
struct StatsNetwork : ::testing::Test {
  std::vector<std::string> log;
  // Before the servers: a delegate must outlive what calls it.
  ServerEvents serverEvents{log};
  std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
  // Kept beside its wrapper because clients attach to the local server itself and not to the
  // statistics around it.
  std::shared_ptr<LocalNetworkServer> local = std::make_shared<LocalNetworkServer>();
  std::shared_ptr<NetworkStatsServer> server = std::make_shared<NetworkStatsServer>(local, scheduler);

  void SetUp() override {
    // Registered with the wrapper, so what gets logged has passed through the statistics layer.
    server->AddDelegate(&serverEvents);
    server->RegisterReceiver(&serverEvents);
  }
  std::shared_ptr<NetworkStatsClient> Connected(ClientEvents& events) {
    // The server must be running before this is called, since the client gets only one update. The
    // wrapper and the client inside it share the fixture's scheduler.
    auto client = std::make_shared<NetworkStatsClient>(std::make_shared<LocalNetworkClient>(local, scheduler),
                                                       scheduler);
    client->AddDelegate(&events);
    client->RegisterReceiver(&events);
    client->Connect();
    // The client's update alone: a full tick would also send the server's stamps.
    dynamic_cast<LocalNetworkClient&>(client->Wrapped()).Update();
    return client;
  }
};

TEST(NetworkStatsWriterTest, CountsEachWriteAsTheStatisticsReckonIt) {
  const std::vector<uint8_t> ten(10, 7);
  // The write is a plain function pointer, so the lambdas in the table capture nothing and get the
  // ten bytes as an argument.
  struct Case {
    const char* what;
    void (*write)(IO::IWriter&, const std::vector<uint8_t>&);
    int32_t counted;
  };
  // Numbers count their size. A string counts 2 per UTF-16 unit plus 4, so "abc" gives 6 + 4, and
  // é with the emoji, 1 + 2 units, gives the same. An array counts its elements plus 4: all ten in
  // the form with a count alone, but only the chosen part when an offset is given too.
  const Case cases[] = {
      {"bool", [](IO::IWriter& w, const auto&) { w.Write(true); }, 1},
      {"sbyte", [](IO::IWriter& w, const auto&) { w.Write(int8_t{-1}); }, 1},
      {"byte", [](IO::IWriter& w, const auto&) { w.Write(uint8_t{1}); }, 1},
      {"ushort", [](IO::IWriter& w, const auto&) { w.Write(uint16_t{1}); }, 2},
      {"short", [](IO::IWriter& w, const auto&) { w.Write(int16_t{1}); }, 2},
      {"char", [](IO::IWriter& w, const auto&) { w.Write(u'\u00e9'); }, 2},
      {"int", [](IO::IWriter& w, const auto&) { w.Write(int32_t{1}); }, 4},
      {"uint", [](IO::IWriter& w, const auto&) { w.Write(uint32_t{1}); }, 4},
      {"float", [](IO::IWriter& w, const auto&) { w.Write(1.5f); }, 4},
      {"short float", [](IO::IWriter& w, const auto&) { w.WriteShortFloat(1.5f); }, 4},
      {"long", [](IO::IWriter& w, const auto&) { w.Write(int64_t{1}); }, 8},
      {"ulong", [](IO::IWriter& w, const auto&) { w.Write(uint64_t{1}); }, 8},
      {"double", [](IO::IWriter& w, const auto&) { w.Write(1.5); }, 8},
      {"string of 3", [](IO::IWriter& w, const auto&) { w.Write("abc"); }, 6 + 4},
      // é is one UTF-16 unit (two UTF-8 bytes), the emoji two units (four bytes).
      {"string in UTF-16", [](IO::IWriter& w, const auto&) { w.Write("\u00e9\U0001F600"); }, 6 + 4},
      {"empty string", [](IO::IWriter& w, const auto&) { w.Write(""); }, 4},
      {"array with count", [](IO::IWriter& w, const auto& b) { w.Write(std::span(b), 4); }, 10 + 4},
      {"array with offset and count", [](IO::IWriter& w, const auto& b) { w.Write(std::span(b), 2, 3); },
       3 + 4},
      {"array past its end", [](IO::IWriter& w, const auto& b) { w.Write(std::span(b), 8, 2); }, 2 + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto stream = std::make_shared<IO::MemoryStream>();
    IO::SystemBinaryWriter inner(stream);
    NetworkStatsWriter writer(inner);
    c.write(writer, ten);
    EXPECT_EQ(writer.DataLength(), c.counted);
    // Only checked to be above zero, because the bytes really written need not match the figure
    // reckoned.
    EXPECT_GT(stream->Length(), 0);  // passed on
  }
}

TEST_F(StatsNetwork, BytesAreCountedWhenSentAndReceivedAsTheMessageLength) {
  server->Start();
  ClientEvents a("a", log);
  auto client = Connected(a);
  auto msg = client->CreateMessage(Typed(3));
  msg->Writer().Write(int32_t{5});
  msg->Writer().Write("abc");
  const std::vector<uint8_t> ten(10, 1);
  msg->Writer().Write(std::span(ten), 4);
  // Writing alone adds nothing; the figure grows when the message is sent.
  EXPECT_EQ(client->UploadBandwith(), 0);
  msg->Send();
  // 4 for the int, 10 for the string and 14 for the array make 28, against the 12 bytes that
  // arrive.
  EXPECT_EQ(client->UploadBandwith(), 4 + (6 + 4) + (10 + 4));
  // What really travelled: 4 + (1 + 3) + 4 bytes.
  ASSERT_EQ(serverEvents.data.size(), 1u);
  EXPECT_EQ(serverEvents.data[0].MessageLength, 12);
  EXPECT_EQ(server->DownloadBandwith(), 12);
  EXPECT_EQ(serverEvents.data[0].ClientIds, (std::vector<uint8_t>{1}));

  NetworkMessageSenderExtensions::SendMessage(*server, Typed(4), std::vector<uint8_t>{1, 2, 3});
  // The sender adds 4 for the array to its 3 bytes, while the client below counts just the 3 that
  // reached it.
  EXPECT_EQ(server->UploadBandwith(), 3 + 4);
  EXPECT_EQ(client->DownloadBandwith(), 3);
  EXPECT_EQ(a.bodies.back(), (std::vector<uint8_t>{1, 2, 3}));
  // The wrapper's delegates hear of the message before its receiver, once.
  EXPECT_EQ(log[log.size() - 2], "a data [NetworkMessageData MessageType=4 Unreliable=False]");
  EXPECT_EQ(log.back(), "a body 3");

  // Connect starts the figures again.
  client->Disconnect();
  // Disconnect is only carried out by this update, so it has to come before the client connects
  // again.
  dynamic_cast<LocalNetworkClient&>(client->Wrapped()).Update();
  client->Connect();
  EXPECT_EQ(client->UploadBandwith(), 0);
  EXPECT_EQ(client->DownloadBandwith(), 0);
  // The client's Connect resets its own figures alone; the server's are cleared by this separate
  // call.
  server->RestartStats();
  EXPECT_EQ(server->UploadBandwith(), 0);
  EXPECT_EQ(server->DownloadBandwith(), 0);
}

TEST(NetworkStatsClientTest, LatencySamplesAreOrderedAndSummed) {
  struct Case {
    std::vector<int32_t> samples;
    std::vector<int32_t> ordered;
    int32_t lowest, highest, average;
  };
  // Without samples all three figures are -1. Averages are whole numbers: 1 and 2 sum to 3 and
  // give 1, while 3, 5 and 10 sum to 18 and give 6. Duplicates are kept, and negative samples are
  // accepted.
  const Case cases[] = {
      {{}, {}, -1, -1, -1},          {{30, 10, 20, 20}, {10, 20, 20, 30}, 10, 30, 20},
      {{1, 2}, {1, 2}, 1, 2, 1},     {{3, 5, 10}, {3, 5, 10}, 3, 10, 6},
      {{-4, 0}, {-4, 0}, -4, 0, -2},
  };
  for (const Case& c : cases) {
    // No scheduler is needed, as the samples are put in by hand.
    NetworkStatsClient client(std::make_shared<FakeNetworkClient>(), nullptr);
    for (int32_t s : c.samples) client.AddLatencySample(s);
    EXPECT_EQ(client.LatencySamples(), c.ordered);
    EXPECT_EQ(client.LowestLatency(), c.lowest);
    EXPECT_EQ(client.HighestLatency(), c.highest);
    EXPECT_EQ(client.AverageLatency(), c.average);
  }
}

TEST(NetworkStatsClientTest, OnlyTheLastThousandSamplesAreKept) {
  NetworkStatsClient client(std::make_shared<FakeNetworkClient>(), nullptr);
  client.AddLatencySample(5000);  // the oldest, and the highest
  // Together with the 5000 this makes exactly 1000 samples, so nothing has been dropped yet.
  for (int i = 0; i < 999; ++i) client.AddLatencySample(100);
  EXPECT_EQ(client.HighestLatency(), 5000);
  // The 1001st sample pushes out the oldest. That is the 5000, which sorts last by value, so the
  // order of arrival has to be remembered apart from the sorted list.
  client.AddLatencySample(1);
  EXPECT_EQ(client.LatencySamples().size(), NetworkStatsClient::MaxLatencySamples);
  EXPECT_EQ(client.HighestLatency(), 100);
  EXPECT_EQ(client.LowestLatency(), 1);
  // A new connection starts with no samples, so the figures fall back to -1.
  client.Connect();
  EXPECT_EQ(client.LowestLatency(), -1);
}

TEST_F(StatsNetwork, TheServerStampsItsClientsAndTheClientsTakeTheDelay) {
  server->Start();
  // Finds the registration made by the server's Start through its interval. The pointer refers
  // into the scheduler's own list, so it is used up before the clients below add their
  // registrations.
  const FakeScheduler::Item* reg = nullptr;
  for (auto& r : scheduler->items)
    if (r.interval == NetworkStatsServer::DefaultSendStatusMessageInterval) reg = &r;
  ASSERT_NE(reg, nullptr);
  EXPECT_EQ(reg->mode, Utils::UpdateableTimeMode::GameTimeUnscaled);

  ClientEvents a("a", log), b("b", log);
  auto ca = Connected(a);
  auto cb = Connected(b);
  // The wrapper keeps track of the ids that joined, and these are the clients it stamps.
  EXPECT_EQ(server->ConnectedClients(), (std::vector<uint8_t>{1, 2}));
  // Called directly, so exactly one round of stamps goes out.
  server->Update();
  for (auto* e : {&a, &b}) {
    ASSERT_EQ(e->data.size(), 1u);
    EXPECT_EQ(e->data[0].MessageType, NetworkStatsBase::LatencyMessageType);
    // The stamp's body is a single 32-bit timestamp.
    EXPECT_EQ(e->data[0].MessageLength, 4);
    EXPECT_TRUE(e->bodies[0].empty());  // the receiver's reader is past the timestamp
  }
  // The wrapper takes the delay from the stamp and then passes the message on, so delegates and
  // receiver still see it.
  EXPECT_EQ(ca->LatencySamples(), (std::vector<int32_t>{0}));  // the local transport's delay is 0
  EXPECT_EQ(server->UploadBandwith(), 0);                      // its own messages are not counted
  // The receiving side does count the stamp, although the sending side leaves it out.
  EXPECT_EQ(ca->DownloadBandwith(), 4);

  // A stamp too short for a timestamp gives no sample, and still arrives.
  NetworkMessageSenderExtensions::SendMessage(*server, Typed(NetworkStatsBase::LatencyMessageType),
                                              std::vector<uint8_t>{1, 2});
  // Two bytes cannot hold the 4 of a timestamp, so the earlier sample remains the only one.
  EXPECT_EQ(ca->LatencySamples().size(), 1u);
  EXPECT_EQ(a.data.size(), 2u);

  // Stopping unschedules the stamps.
  const size_t before = scheduler->items.size();
  server->Stop();
  // Just the server's own registration goes; those of the clients stay until their next update.
  EXPECT_EQ(scheduler->items.size(), before - 1);
}

// A transport that measures latency itself.
class MeasuringClient final : public Engyn::Object, public INetworkClient {
 public:
  // Public so that the test can change the reading between two polls.
  int32_t latency = 25;
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData&) override { return nullptr; }
  bool Connected() const override { return false; }
  void Connect() override {}
  void Disconnect() override {}
  void AddDelegate(INetworkClientDelegate*) override {}
  void RemoveDelegate(INetworkClientDelegate*) override {}
  void RegisterReceiver(INetworkMessageReceiver*) override {}
  int32_t GetDelay(int32_t) override { return 0; }
  bool LatencySupported() const override { return true; }
  int32_t Latency() const override { return latency; }
  void Dispose() override {}
};

TEST(NetworkStatsClientTest, AMeasuringTransportIsPolledEveryPingInterval) {
  auto scheduler = std::make_shared<FakeScheduler>();
  auto inner = std::make_shared<MeasuringClient>();
  NetworkStatsClient client(inner, scheduler);
  // The wrapper starts polling as soon as it is built, before any Connect.
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items.front().interval, 10);
  client.SetPingInterval(3);
  client.Connect();
  // The new interval takes the place of the old registration instead of adding a second, which
  // would sample twice.
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items.front().interval, 3);
  scheduler->Tick();
  inner->latency = 15;
  scheduler->Tick();
  // Each tick took one sample, 25 and then 15. The list is sorted by value, while Latency gives
  // the present reading.
  EXPECT_EQ(client.LatencySamples(), (std::vector<int32_t>{15, 25}));
  EXPECT_EQ(client.Latency(), 15);
  client.Disconnect();
  // Disconnecting ends the polling, so the scheduler no longer holds the client.
  EXPECT_TRUE(scheduler->items.empty());
}

// Keeps just enough state to show that Start is passed on, and reports that it supports latency.
class MeasuringServer final : public Engyn::Object, public INetworkServer {
 public:
  bool running = false;
  std::unique_ptr<INetworkMessage> CreateMessage(const NetworkMessageData&) override { return nullptr; }
  bool Running() const override { return running; }
  std::string Id() const override { return "m"; }
  void Start() override { running = true; }
  void Stop() override { running = false; }
  void Fail(const Base::Error&) override {}
  void AddDelegate(INetworkServerDelegate*) override {}
  void RemoveDelegate(INetworkServerDelegate*) override {}
  void RegisterReceiver(INetworkMessageReceiver*) override {}
  int32_t GetTimestamp() override { return 0; }
  bool LatencySupported() const override { return true; }
  void Dispose() override {}
};

TEST(NetworkStatsServerTest, AMeasuringTransportIsNotStamped) {
  auto scheduler = std::make_shared<FakeScheduler>();
  NetworkStatsServer server(std::make_shared<MeasuringServer>(), scheduler);
  server.Start();
  EXPECT_TRUE(server.Running());
  // Starting would normally schedule the stamps; with a transport that measures latency itself
  // they are left out.
  EXPECT_TRUE(scheduler->items.empty());
  EXPECT_EQ(server.Id(), "m");
}

// Disposing a wrapper reaches the transport inside it, so the owner of the wrapper need not
// dispose both.
TEST_F(StatsNetwork, DisposingTheWrappersDisposesWhatTheyWrap) {
  server->Start();
  ClientEvents a("a", log);
  auto ca = Connected(a);
  log.clear();
  ca->Dispose();
  // The server hears of the departure, while the client's own delegates hear nothing.
  EXPECT_EQ(log, (std::vector<std::string>{"server -1"}));
  EXPECT_EQ(local->ClientCount(), 0u);
  server->Dispose();
  EXPECT_FALSE(local->Running());
  // Neither the stamps nor the client's update stay registered after both are disposed.
  EXPECT_TRUE(scheduler->items.empty());
}

// Factories of local transports, as a build that used them would bind.
class LocalClientFactory final : public Engyn::Object, public BaseNetworkClientFactory<LocalNetworkClient> {
 public:
  // The clients need a server to be built with, so the factory holds one for them all. The
  // scheduler passed below is null, as the test creates clients but never connects them.
  std::shared_ptr<LocalNetworkServer> server = std::make_shared<LocalNetworkServer>();

 protected:
  std::shared_ptr<LocalNetworkClient> DoCreate() override {
    return std::make_shared<LocalNetworkClient>(server, nullptr);
  }
};
class LocalServerFactory final : public Engyn::Object, public BaseNetworkServerFactory<LocalNetworkServer> {
 protected:
  std::shared_ptr<LocalNetworkServer> DoCreate() override { return std::make_shared<LocalNetworkServer>(); }
};

// Runs the installer with rebinding on and off, in a fresh container each time so that no binding
// carries over.
TEST(NetworkStatsInstallerTest, DecoratesBothFactoriesUnlessRebindIsOff) {
  for (bool rebind : {true, false}) {
    SCOPED_TRACE(rebind);
    Dependency::DependencyContainer container;
    auto scheduler = std::make_shared<FakeScheduler>();
    container.Bind<Utils::IUpdateScheduler>().ToInstance(scheduler);
    // Both factories are bound before the installer runs, since it decorates bindings that are
    // already there.
    container.Bind<INetworkClientFactory>().ToSingle<LocalClientFactory>();
    container.Bind<INetworkServerFactory>().ToSingle<LocalServerFactory>();
    auto installer = Engyn::ScriptableObject::Create<NetworkStatsInstaller>();
    EXPECT_TRUE(installer->Settings.Rebind);
    EXPECT_EQ(installer->Settings.PingInterval, 10);
    // The settings are changed before InstallBindings, which is where they are put to use.
    installer->Settings.Rebind = rebind;
    installer->Settings.PingInterval = 4;
    installer->InstallBindings(container);

    auto clients = container.Resolve<INetworkClientFactory>();
    auto servers = container.Resolve<INetworkServerFactory>();
    // The cast gives null when the binding was left undecorated, which is the expected result with
    // rebinding off.
    auto clientFactory = std::dynamic_pointer_cast<NetworkStatsClientFactory>(clients);
    auto serverFactory = std::dynamic_pointer_cast<NetworkStatsServerFactory>(servers);
    EXPECT_EQ(clientFactory != nullptr, rebind);
    EXPECT_EQ(serverFactory != nullptr, rebind);
    // The rest looks inside the decorators, which exist only with rebinding on.
    if (!rebind) continue;
    // The decorator holds the factory that was bound first, so the transport is still made by that
    // one.
    EXPECT_NE(std::dynamic_pointer_cast<LocalClientFactory>(clientFactory->Decorated()), nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<LocalServerFactory>(serverFactory->Decorated()), nullptr);
    auto client = std::dynamic_pointer_cast<NetworkStatsClient>(clients->Create());
    ASSERT_NE(client, nullptr);
    // The interval of 4 has travelled from the settings through the factory into the client it
    // made.
    EXPECT_EQ(client->PingInterval(), 4);
    EXPECT_NE(dynamic_cast<LocalNetworkClient*>(&client->Wrapped()), nullptr);
    auto server = std::dynamic_pointer_cast<NetworkStatsServer>(servers->Create());
    ASSERT_NE(server, nullptr);
    server->Start();
    // The one registration is the server's stamps. The client adds none, because its local
    // transport does not measure latency and so is not polled.
    EXPECT_EQ(scheduler->items.size(), 1u);  // the scheduler came from the container
  }
}

}  // namespace
}  // namespace LocalNetworkTests
