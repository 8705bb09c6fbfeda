/*
 * Runs a real command queue and web client against a back end on this machine, from login to saved
 * state. The fixture starts the back end and points the queue at it; Login takes the session that
 * later packets need, SendAndWait puts the queue through one round, and Until drives the frames
 * and the transport that deliver the answers. Tests then judge a save by what the next login
 * returns or by what the back end recorded. A login has to come first, since the endpoint starts
 * without a session.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/network/tests/backend/MessagesRoute.hpp"
#include "framework/network/tests/backend/PacketRoute.hpp"
#include "framework/server-sync/CommandQueue.hpp"
#include "framework/server-sync/MessageCenter.hpp"
#include "framework/server-sync/tests/QueueTestKit.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using namespace QueueTestKit;
using Attributes::AttrPtr;
using Network::Testing::BackendReply;
using Network::Testing::LocalBackend;
using Network::Testing::LoginRoute;
using Network::Testing::LoginRouteOptions;
using Network::Testing::PacketRoute;

constexpr const char* UserId = "42";

// One back end (restartable over the same data folder) and a queue posting to it over loopback.
struct SyncLoopback : testing::Test {
  // A random name keeps parallel runs from reading each other's saves.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("sync-loopback-" + std::to_string(std::random_device()()));
  std::unique_ptr<LocalBackend> backend;
  std::unique_ptr<LoginRoute> login;
  std::unique_ptr<PacketRoute> packets;
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  // Built from transport, as client is from runner, so these fields must stay below the ones they
  // take.
  Engyn::ScopedWebTransport scoped{transport};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<Network::EngynWebRequestHttpClient> client =
      std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  std::shared_ptr<QueueTestKit::TestEndpoint> endpoint = std::make_shared<QueueTestKit::TestEndpoint>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<ManualScheduler> scheduler = std::make_shared<ManualScheduler>();
  std::shared_ptr<CommandQueue> queue = std::make_shared<CommandQueue>(endpoint, session, client, scheduler);

  SyncLoopback() {
    StartBackend();
    endpoint->SessionId.clear();  // until the login gives one
    // Asks backend for the address at each call, so requests after StartBackend reach the new one
    // and not the destroyed one.
    endpoint->UrlOf = [this](const std::string& uri) { return backend->Url(UserId, "dev", uri); };
  }
  // The queue and client stop first, while the back end they talk to still stands. packets was
  // built on the back end and on login's accounts, so it goes before both. The folder is deleted
  // last, and a failed deletion is ignored.
  ~SyncLoopback() override {
    queue->Dispose();
    client->Dispose();
    packets.reset();
    backend.reset();
    login.reset();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Takes the old routes down in the destructor's order, then builds new ones over the same
  // folder, so a test can check what survived on disk.
  void StartBackend() {
    packets.reset();
    backend.reset();
    login.reset();
    backend = std::make_unique<LocalBackend>();
    LoginRouteOptions options;
    options.dataFolder = folder;
    options.gameData = R"({"config":{"v":1},"user":{"coins":0}})";
    login = std::make_unique<LoginRoute>(*backend, options);
    packets = std::make_unique<PacketRoute>(*backend, login->Accounts());
  }
  // Waiting has to drive both the runner and the transport, or the answer would not come through;
  // it gives up after 20 seconds. The ASSERT ends just this function, so callers must cope with
  // done still being false.
  void Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(done()) << "no answer came";
  }
  // Logs the player in; the answer's "game_data" comes back, and the queue takes the session.
  AttrPtr<Attributes::AttrDic> Login() {
    auto request = std::make_shared<Network::HttpRequest>(backend->Url(UserId, "dev", "user/login"),
                                                          Network::HttpRequest::MethodType::POST);
    request->AddBodyParam("security_token", "token-1");
    std::shared_ptr<Network::HttpResponse> answer;
    client->Send(request, [&](const std::shared_ptr<Network::HttpResponse>& r) { answer = r; });
    Until([&] { return static_cast<bool>(answer); });
    // Still null if Until timed out.
    if (!answer || answer->StatusCode() != 200) return nullptr;
    const auto& body = answer->Body();
    auto data = Parse(std::string(body->begin(), body->end()))->AsDic();
    endpoint->SessionId = data->Get("login_data")->AsDic()->GetValue("session_id")->ToString();
    return data->Get("game_data")->AsDic();
  }
  void SendAndWait() {
    bool done = false;
    queue->Flush(std::function<void()>());
    // The callback also runs after a failed answer, as the 503 test relies on, so callers look at
    // Synced or the back end for the outcome.
    queue->Send([&] { done = true; });
    Until([&] { return done; });
  }
  // How many "packet" requests the back end saw with this pid.
  int PacketRequests(int pid) const {
    int n = 0;
    for (const auto& r : backend->Log())
      if (r.path == "packet" &&
          Parse(std::string(r.body.begin(), r.body.end()))->AsDic()->GetValue("pid")->ToInt() == pid)
        ++n;
    return n;
  }
};

TEST_F(SyncLoopback, SaveReachesTheNextLoginAlsoAfterBackEndRestart) {
  ASSERT_TRUE(Login());
  queue->SetAutoSync([] { return Parse(R"({"coins":7,"total_levels_completed":3})"); });
  SendAndWait();
  EXPECT_TRUE(queue->Synced());
  auto gameData = Login();
  ASSERT_TRUE(gameData);
  EXPECT_EQ(Json(gameData->Get("user")), R"({"coins":7,"total_levels_completed":3})");
  EXPECT_EQ(Json(gameData->Get("config")), R"({"v":1})");
  // The new back end shares nothing with the old one but the folder, so the next login can be
  // right only if the save was written there.
  StartBackend();
  gameData = Login();
  ASSERT_TRUE(gameData);
  EXPECT_EQ(Json(gameData->Get("user")), R"({"coins":7,"total_levels_completed":3})");
}

TEST_F(SyncLoopback, PacketResentAfter503IsAppliedOnce) {
  ASSERT_TRUE(Login());
  int state = 1;
  queue->SetAutoSync([&state] { return Parse(R"({"coins":)" + std::to_string(state) + "}"); });
  BackendReply down;
  down.status = 503;
  down.reason = "Service Unavailable";
  // Answers one packet request with 503 in place of the route. The queue keeps packet 1 and sends
  // it again with the same pid, hence two requests but one application.
  backend->Script("packet", down);
  SendAndWait();
  EXPECT_FALSE(queue->Synced());
  SendAndWait();
  EXPECT_TRUE(queue->Synced());
  EXPECT_EQ(PacketRequests(1), 2);
  const auto applied = packets->Applied();
  EXPECT_EQ(std::count_if(applied.begin(), applied.end(), [](const auto& a) { return a.second == 1; }), 1);
  EXPECT_EQ(Json(Login()->Get("user")), R"({"coins":1})");
}

TEST_F(SyncLoopback, ASaveTheBackEndRefusedOnceReachesTheNextLogin) {
  ASSERT_TRUE(Login());
  queue->SetAutoSync([] { return Parse(R"({"coins":3})"); });
  SendAndWait();
  ASSERT_EQ(Json(Login()->Get("user")), R"({"coins":3})");
  // The next save is refused once, as a whole packet; the one after it is taken.
  queue->SetAutoSync([] { return Parse(R"({"coins":11,"total_levels_completed":4})"); });
  // The first save was packet 1, so the refusal names packet 2. The HTTP status is 200; the error
  // sits on the packet.
  backend->Script("packet", LocalBackend::JsonReply(
                                200, R"({"packets":{"2":{"error":{"code":400,"message":"refused"}}}})"));
  SendAndWait();
  EXPECT_EQ(Json(Login()->Get("user")), R"({"coins":3})");
  // The refused state must not count as saved, or this round would send nothing new and the login
  // would still give 3 coins.
  SendAndWait();
  // A login with nothing saved on the device takes what the back end holds.
  EXPECT_EQ(Json(Login()->Get("user")), R"({"coins":11,"total_levels_completed":4})");
}

TEST_F(SyncLoopback, RepeatedPacketGetsTheRecordedAnswerAndChangesNothing) {
  ASSERT_TRUE(Login());
  // Posts by hand, past the queue, so that the test can use one pid twice with different commands.
  auto post = [&](const std::string& body) {
    auto request = std::make_shared<Network::HttpRequest>(
        backend->Url(UserId, "dev", "packet") + "?session_id=" + endpoint->SessionId,
        Network::HttpRequest::MethodType::POST);
    request->SetBody(std::vector<uint8_t>(body.begin(), body.end()));
    std::shared_ptr<Network::HttpResponse> answer;
    client->Send(request, [&](const std::shared_ptr<Network::HttpResponse>& r) { answer = r; });
    Until([&] { return static_cast<bool>(answer); });
    const auto& bytes = answer->Body();
    return std::string(bytes->begin(), bytes->end());
  };
  const std::string first = post(
      R"({"commands":[{"cid":"a","cmd":"sync","ts":1,"args":{"key":"data","value":{"coins":5}}}],"pid":1,"ts":1})");
  EXPECT_EQ(first, R"({"packets":{"1":{"commands":{"a":{"response":{}}}}}})");
  // Same pid, other command: the back end answers from its record, so the reply still names a
  // rather than b, and the 9 coins are not stored.
  const std::string again = post(
      R"({"commands":[{"cid":"b","cmd":"sync","ts":2,"args":{"key":"data","value":{"coins":9}}}],"pid":1,"ts":1})");
  EXPECT_EQ(again, first);
  EXPECT_EQ(packets->Applied().size(), 1u);
  EXPECT_EQ(Json(Login()->Get("user")), R"({"coins":5})");
  // Position 2 is right after the opening brace and quote, so error is the first key of the reply.
  EXPECT_EQ(post("not json").find("error"), 2u);
}

TEST_F(SyncLoopback, PushIsAckedInTheNextRequestAndNotRunTwice) {
  ASSERT_TRUE(Login());
  auto receiver = std::make_shared<CountingReceiver>();
  receiver->RegisterCommand("gift", CommandCallback());
  queue->SetCommandReceiver(receiver);
  const std::string gift = R"({"cid":"push-1","cmd":"gift","ts":1,"args":{"coins":10}})";
  packets->Push(UserId, gift);
  // The answer to this request brings the push; its acknowledgement travels with the next request,
  // so one stays pending until then.
  SendAndWait();
  EXPECT_EQ(receiver->Runs, (std::vector<std::string>{"push-1"}));
  EXPECT_EQ(packets->PendingPushes(UserId), 1u);
  SendAndWait();
  EXPECT_EQ(packets->PendingPushes(UserId), 0u);
  // Delivered again (at least once): acknowledged, not run again.
  packets->Push(UserId, gift);
  // Two rounds again: the first delivers the repeated push, the second acknowledges it.
  SendAndWait();
  SendAndWait();
  EXPECT_EQ(receiver->Runs, (std::vector<std::string>{"push-1"}));
  EXPECT_EQ(packets->PendingPushes(UserId), 0u);
}

// Runs the callbacks registered for pushed names.
class CallbackReceiver : public ICommandReceiver {
 public:
  class Pushed : public STCCommand {
   public:
    using STCCommand::STCCommand;
    void Exec() override {}
  };
  bool Receive(const AttrPtr<Attributes::AttrDic>& data, std::string& commandId) override {
    // Filled in before the lookup, so the caller has the id even for a name without a callback.
    commandId = STCCommand::getId(data);
    auto it = Callbacks.find(STCCommand::getName(data));
    if (it == Callbacks.end()) return false;
    // The key found equals the name in the data, which the constructor requires.
    Pushed cmd(it->first, data);
    it->second(cmd);
    return true;
  }
  void RegisterCommand(const std::string&, std::shared_ptr<ISTCCommandFactory>) override {}
  void RegisterCommand(const std::string& name, CommandCallback cbk) override {
    Callbacks[name] = std::move(cbk);
  }
  void UnregisterCommand(const std::string& name) override { Callbacks.erase(name); }
  std::map<std::string, CommandCallback> Callbacks;
};

TEST_F(SyncLoopback, InboxListAndPushOverThePacketRoute) {
  // Local to the test, so it is gone before the fixture destroys the packet route it was built on.
  Network::Testing::MessagesRoute messages(*packets);
  ASSERT_TRUE(Login());
  auto receiver = std::make_shared<CallbackReceiver>();
  queue->SetCommandReceiver(receiver);
  auto center = std::make_shared<MessageCenter>(queue);
  center->SetCommandReceiver(receiver);
  int updates = 0;
  center->UpdatedEvent().Add([&](IMessageCenter&) { ++updates; });
  auto ids = [&] {
    std::vector<std::string> out;
    for (const auto& m : center->Messages()) out.push_back(m.Id);
    return out;
  };

  center->UpdateMessages(nullptr);
  SendAndWait();
  EXPECT_EQ(ids(), (std::vector<std::string>{"welcome-1", "welcome-2"}));
  EXPECT_EQ(center->Messages()[0].Origin.name, "Mossglyphs");
  EXPECT_EQ(updates, 1);

  // The push repeats welcome-2, which is already listed, and adds friend-9; the new one alone is
  // appended and later confirmed.
  messages.PushNew(UserId, "push-m1", R"([{"id":"welcome-2"},{"id":"friend-9","type":"gift"}])");
  SendAndWait();
  EXPECT_EQ(ids(), (std::vector<std::string>{"welcome-1", "welcome-2", "friend-9"}));
  EXPECT_EQ(packets->PendingPushes(UserId), 1u) << "repeated until acknowledged";
  SendAndWait();
  EXPECT_EQ(packets->PendingPushes(UserId), 0u);
  EXPECT_EQ(updates, 2) << "the repeated push adds nothing";
  std::vector<std::string> received;
  // Picks out the confirmations: each id is confirmed once, with the batch that brought it.
  for (const auto& [name, args] : messages.Received(UserId))
    if (name == "messages.received") received.push_back(args);
  EXPECT_EQ(received,
            (std::vector<std::string>{R"({"ids":["welcome-1","welcome-2"]})", R"({"ids":["friend-9"]})"}));
  center->Dispose();
}

}  // namespace
