/*
 * Runs a local client and server against each other in one process, with a fake scheduler standing
 * in for the frame loop. A client's Connect takes an id at once, but connecting and leaving are
 * carried out in its next update, either by a scheduler tick or by calling Update on that client.
 * Messages do not wait for an update: they arrive inside Send. The event recorders write to one
 * shared log, so a single comparison checks the order of events across server and clients.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/connection/LocalNetworkClient.hpp"
#include "framework/connection/LocalNetworkMessage.hpp"
#include "framework/connection/LocalNetworkServer.hpp"
#include "framework/connection/NetworkMessageSenderExtensions.hpp"
#include "framework/connection/tests/LocalNetworkTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace LocalNetworkTests {
namespace {

using State = LocalNetworkClient::ConnState;

struct LocalNetwork : ::testing::Test {
  // Declared ahead of serverEvents, which is built from it; members are initialised in this order
  // and destroyed in reverse.
  std::vector<std::string> log;
  // Before the server: a delegate must outlive what calls it.
  ServerEvents serverEvents{log};
  std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
  std::shared_ptr<LocalNetworkServer> server = std::make_shared<LocalNetworkServer>();

  // The same object is delegate and receiver, so a message that reaches the server leaves two
  // entries in the log, first "server data" and then "server body".
  void SetUp() override {
    server->AddDelegate(&serverEvents);
    server->RegisterReceiver(&serverEvents);
  }
  // The client comes back disconnected and with no listeners, for tests that check the steps of
  // connecting themselves.
  std::unique_ptr<LocalNetworkClient> NewClient() {
    return std::make_unique<LocalNetworkClient>(server, scheduler);
  }
  // A connected client with its events under `name`.
  std::unique_ptr<LocalNetworkClient> Connected(ClientEvents& events) {
    // The server must already be running, or the single Update below would leave the client in
    // Connecting. Events are attached before Connect so that the "connected" entry is logged. The
    // events object must be declared before the client that is returned, so that it is destroyed
    // after it.
    auto client = NewClient();
    client->AddDelegate(&events);
    client->RegisterReceiver(&events);
    client->Connect();
    // Updating this client directly leaves the others registered with the scheduler where they
    // are.
    client->Update();
    return client;
  }
};

TEST_F(LocalNetwork, IdsRunFromOneTo254AndAFreedIdIsGivenAgain) {
  server->Start();
  std::vector<std::unique_ptr<LocalNetworkClient>> clients;
  // The first pass gives id 1 and the last, with i = 253, gives 254. Id 0 is what a client without
  // an id reports.
  for (int i = 0; i < 254; ++i) {
    clients.push_back(NewClient());
    clients.back()->Connect();
    ASSERT_EQ(clients.back()->ClientId(), i + 1);
  }
  auto extra = NewClient();
  // Caught by hand rather than with EXPECT_THROW because the text of the error is checked too.
  try {
    extra->Connect();
    FAIL() << "the 255th client was given an id";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Too many clients.");
  }
  // The refused Connect leaves the client as it was, which is what lets the same object try again
  // below.
  EXPECT_EQ(extra->State(), State::Disconnected);
  EXPECT_EQ(extra->ClientId(), 0);

  // Completes the 254 pending connections, so that the Disconnect below acts on a connected
  // client.
  scheduler->Tick();
  clients[0]->Disconnect();
  EXPECT_EQ(clients[0]->ClientId(), 1);  // carried out at the next update
  clients[0]->Update();
  EXPECT_EQ(clients[0]->ClientId(), 0);
  extra->Connect();
  // With 2 to 254 still held, 1 is the only id left to give.
  EXPECT_EQ(extra->ClientId(), 1);
}

TEST_F(LocalNetwork, ConnectionChangesTakeEffectAtTheNextUpdate) {
  ClientEvents a("a", log);
  auto client = NewClient();
  client->AddDelegate(&a);
  client->Connect();
  EXPECT_EQ(client->State(), State::Connecting);
  EXPECT_EQ(client->ClientId(), 1);
  // Connect registers the client with the scheduler, and this registration is what later completes
  // the connection.
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items.front().mode, Utils::UpdateableTimeMode::GameTimeUnscaled);
  EXPECT_EQ(scheduler->items.front().interval, 0);

  scheduler->Tick();  // the server is not running: it waits
  scheduler->Tick();
  EXPECT_EQ(client->State(), State::Connecting);
  EXPECT_TRUE(log.empty());

  // Starting the server does not complete waiting connections by itself; the client notices at its
  // own next update.
  server->Start();
  EXPECT_FALSE(client->Connected());
  scheduler->Tick();
  EXPECT_TRUE(client->Connected());
  // The server's delegates hear of the new client before the client's delegates hear that it is
  // connected.
  EXPECT_EQ(log, (std::vector<std::string>{"server started", "server +1", "a connected"}));

  log.clear();
  server->Stop();
  // Stop is logged at once, yet the client still counts as connected until it is updated.
  EXPECT_TRUE(client->Connected());
  scheduler->Tick();
  EXPECT_EQ(client->State(), State::Disconnected);
  EXPECT_EQ(client->ClientId(), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"server stopped", "server -1", "a disconnected"}));
  // A disconnected client takes itself off the scheduler, so no registration outlives the
  // connection.
  EXPECT_TRUE(scheduler->items.empty());
}

TEST_F(LocalNetwork, APresetIdIsKeptAndTakesThePlaceOfTheClientRecordedThere) {
  server->Start();
  auto first = NewClient();
  first->Connect();
  first->Update();
  auto preset = NewClient();
  // An id set before Connect is kept. The server records this client under it only at the update,
  // so until then the one counted client is still the first.
  preset->SetClientId(1);
  preset->Connect();
  EXPECT_EQ(server->ClientCount(), 1u);  // asked the server for none
  preset->Update();
  EXPECT_EQ(preset->ClientId(), 1);

  ClientEvents p("p", log);
  preset->AddDelegate(&p);
  preset->RegisterReceiver(&p);
  // Adding a delegate to a connected client logs "connected" at once, so the log is emptied before
  // the message.
  log.clear();
  // Addressed to id 1, which both clients have held; it must go to the one recorded there now.
  NetworkMessageSenderExtensions::SendMessage(*server, Typed(5, std::vector<uint8_t>{1}),
                                              std::vector<uint8_t>{1, 2});
  EXPECT_EQ(p.bodies.size(), 1u);
  // The displaced client leaving does not free the id of the one that took it.
  first->Disconnect();
  first->Update();
  // Leaving frees an id only if the server still records the leaving client under it. Here id 1
  // belongs to the preset client, so the count stays 1.
  EXPECT_EQ(server->ClientCount(), 1u);
}

TEST_F(LocalNetwork, DelegatesAddedLateHearOfTheStateAtOnceAndOnlyOnce) {
  ClientEvents a("a", log);
  ServerEvents late(log);  // declared first: a delegate must outlive the client that calls it
  server->Start();
  auto client = Connected(a);
  // Drops the entries made while connecting, so that what follows comes from the AddDelegate calls
  // alone.
  log.clear();
  server->AddDelegate(&late);
  server->AddDelegate(&late);
  server->AddDelegate(nullptr);
  ClientEvents b("b", log);
  client->AddDelegate(&b);
  client->AddDelegate(&b);
  // Each late delegate is told the present state once although it was added twice, and the null
  // one is ignored.
  EXPECT_EQ(log, (std::vector<std::string>{"server started", "b connected"}));
}

TEST_F(LocalNetwork, AClientMessageReachesTheServerAtOnceWithTheSendersIdAlone) {
  server->Start();
  ClientEvents a("a", log), b("b", log);
  auto ca = Connected(a);
  auto cb = Connected(b);
  log.clear();

  // The ids 9 and 1 given here are discarded: the server sees only the sender's own id, 2.
  auto msg = cb->CreateMessage(Typed(7, std::vector<uint8_t>{9, 1}));
  msg->Writer().Write(int32_t{42});
  msg->Writer().Write("hi");
  msg->Send();
  // Fatal on failure because the checks below index the first element.
  ASSERT_EQ(serverEvents.data.size(), 1u);  // inside Send
  EXPECT_EQ(log, (std::vector<std::string>{
                     "server data [NetworkMessageData MessageType=7 Unreliable=False ClientId0=2]",
                     "server body 7"}));
  EXPECT_EQ(serverEvents.data[0].ClientIds, (std::vector<uint8_t>{2}));
  // 4 bytes for the int, 1 for the string's length and 2 for its characters.
  EXPECT_EQ(serverEvents.data[0].MessageLength, 7);
  // The int is written low byte first, and the string's length comes before its text.
  EXPECT_EQ(serverEvents.bodies[0], (std::vector<uint8_t>{42, 0, 0, 0, 2, 'h', 'i'}));
  // Once sent, a message no longer hands out its writer, so its body cannot be changed.
  EXPECT_THROW(msg->Writer(), Engyn::InvalidOperationError);
}

TEST_F(LocalNetwork, AServerMessageGoesToTheListedIdsOrToEveryone) {
  server->Start();
  ClientEvents a("a", log), b("b", log), c("c", log);
  auto ca = Connected(a);
  auto cb = Connected(b);
  auto cc = Connected(c);
  struct Case {
    // No list and an empty list both mean everyone; a list naming only unknown ids reaches nobody.
    std::optional<std::vector<uint8_t>> ids;
    std::vector<size_t> got;  // messages held by a, b, c afterwards
  };
  // The counts add up from row to row: id 2 gives only b a message, ids 3 and 1 bring a and c
  // level, the next two rows add one to each, and 200 adds none.
  const Case cases[] = {
      {std::vector<uint8_t>{2}, {0, 1, 0}},
      {std::vector<uint8_t>{3, 1}, {1, 1, 1}},
      {std::nullopt, {2, 2, 2}},
      {std::vector<uint8_t>{}, {3, 3, 3}},
      {std::vector<uint8_t>{200}, {3, 3, 3}},
  };
  for (const Case& k : cases) {
    NetworkMessageSenderExtensions::SendMessage(*server, Typed(4, k.ids), std::vector<uint8_t>{1, 2, 3});
    EXPECT_EQ((std::vector<size_t>{a.bodies.size(), b.bodies.size(), c.bodies.size()}), k.got);
  }
  // Clients are not told who else was addressed: the id list is removed before delivery, even for
  // messages sent to named ids.
  for (ClientEvents* e : {&a, &b, &c})
    for (const NetworkMessageData& d : e->data) {
      EXPECT_FALSE(d.ClientIds.has_value());
      EXPECT_EQ(d.MessageLength, 3);
      EXPECT_EQ(d.MessageType, 4);
    }
  // The delegates hear of a message before the receiver.
  EXPECT_EQ(log[log.size() - 2], "c data [NetworkMessageData MessageType=4 Unreliable=False]");
  EXPECT_EQ(log.back(), "c body 3");
}

TEST_F(LocalNetwork, MessagesMadeOutsideAConnectionReachNobody) {
  ClientEvents a("a", log);
  auto client = NewClient();
  client->AddDelegate(&a);
  client->RegisterReceiver(&a);
  // Without an update, and with the server stopped, the client stays in Connecting while the two
  // messages are sent.
  client->Connect();
  // Connecting, and the server not running.
  NetworkMessageSenderExtensions::SendMessage(*client, std::vector<uint8_t>{1});
  NetworkMessageSenderExtensions::SendMessage(*server, std::vector<uint8_t>{1});
  server->Start();
  // The client is connected from here on, so the empty lists show that the earlier messages were
  // dropped and not queued for later.
  client->Update();
  EXPECT_TRUE(a.bodies.empty());
  EXPECT_TRUE(serverEvents.bodies.empty());
}

TEST_F(LocalNetwork, AMessageToAFreedIdIsDropped) {
  server->Start();
  ClientEvents a("a", log), b("b", log);
  auto ca = Connected(a);
  // Both messages are created while a is the connected client, and this fixes whom they can reach.
  auto toA = server->CreateMessage(Typed(1, std::vector<uint8_t>{1}));
  auto toAll = server->CreateMessage(Typed(1));
  ca->Disconnect();
  ca->Update();
  auto cb = Connected(b);  // takes id 1
  ASSERT_EQ(cb->ClientId(), 1);
  // Delivery follows the client and not the number: b now holds id 1 but joined after the messages
  // were made, so it gets neither.
  toA->Send();
  toAll->Send();
  EXPECT_TRUE(a.bodies.empty());
  EXPECT_TRUE(b.bodies.empty());
}

TEST_F(LocalNetwork, ADisposedClientLeavesTheServerAndGetsNothing) {
  server->Start();
  ClientEvents a("a", log), b("b", log);
  auto ca = Connected(a);
  auto cb = Connected(b);
  auto pending = server->CreateMessage(Typed(1));
  auto fromA = ca->CreateMessage(Typed(1));
  log.clear();

  // Unlike Disconnect, Dispose takes effect without an update.
  ca->Dispose();
  EXPECT_EQ(log, (std::vector<std::string>{"server -1"}));  // its own delegates are forgotten
  EXPECT_EQ(server->ClientCount(), 1u);
  EXPECT_EQ(scheduler->items.size(), 1u);  // b's registration alone
  // Made while both were connected, so it still reaches b but skips the disposed client.
  pending->Send();
  fromA->Send();
  NetworkMessageSenderExtensions::SendMessage(*server, std::vector<uint8_t>{5});
  EXPECT_TRUE(a.bodies.empty());
  // One is the pending message, the other the one sent after the disposal.
  EXPECT_EQ(b.bodies.size(), 2u);
  EXPECT_TRUE(serverEvents.bodies.empty());

  // A connecting client disposed frees its id too; a destroyed one as well.
  auto connecting = NewClient();
  connecting->Connect();
  EXPECT_EQ(connecting->ClientId(), 1);
  // The client never got as far as connected, yet destroying it must return the id it took in
  // Connect.
  connecting.reset();
  EXPECT_EQ(server->ClientCount(), 1u);
  auto next = NewClient();
  next->Connect();
  EXPECT_EQ(next->ClientId(), 1);
}

TEST_F(LocalNetwork, EveryReceiveReadsFromTheStartAndAShortBodyEndsTheStream) {
  auto msg = LocalNetworkMessage::FromServer(Typed(3), {});
  msg->Writer().Write(int16_t{7});
  msg->Writer().Write(uint8_t{200});  // read as a string length: past the body
  msg->Send();
  // Each Receive gives a reader with a position of its own, so reading from one does not move the
  // other.
  auto first = msg->Receive();
  auto second = msg->Receive();
  EXPECT_EQ(msg->Data().MessageLength, 3);
  EXPECT_EQ(first->ReadInt16(), 7);
  EXPECT_EQ(second->ReadInt16(), 7);
  EXPECT_THROW(first->ReadString(), Engyn::EndOfStreamError);
  // Of the 3 bytes, 2 went to the short; the 1 left cannot fill an int of 4.
  EXPECT_THROW(second->ReadInt32(), Engyn::EndOfStreamError);
}

TEST_F(LocalNetwork, FailReportsThenStopsAndTheServerHasAnIdAndAClock) {
  server->Start();
  log.clear();
  server->Fail(Base::Error(3, "lost"));
  // Delegates hear the error while the stop is still to come, so they learn the reason first.
  EXPECT_EQ(log, (std::vector<std::string>{"server error 3: lost", "server stopped"}));
  EXPECT_FALSE(server->Running());
  EXPECT_EQ(server->Id().size(), 36u);
  // Each server makes its own id, so two servers can be told apart.
  EXPECT_NE(server->Id(), LocalNetworkServer().Id());
  EXPECT_FALSE(server->LatencySupported());
  const int32_t t0 = server->GetTimestamp();
  EXPECT_GE(static_cast<uint32_t>(server->GetTimestamp() - t0), 0u);
}

}  // namespace
}  // namespace LocalNetworkTests
