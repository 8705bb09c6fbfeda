// The social framework through its installer over the real connection manager and WebSocket, against
// the scripted peer's social script on loopback.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/connection/tests/LiveManagerTestSupport.hpp"
#include "framework/connection/tests/peer/ScriptedWampPeer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/InitializableManager.hpp"
#include "framework/social-framework/ChatManager.hpp"
#include "framework/social-framework/ChatRoom.hpp"
#include "framework/social-framework/DonationsManager.hpp"
#include "framework/social-framework/FriendsManager.hpp"
#include "framework/social-framework/MessagingSystemManager.hpp"
#include "framework/social-framework/SocialFrameworkInstaller.hpp"
#include "framework/social-framework/tests/ChatTestSupport.hpp"

namespace {

using namespace Lanternfold;
using ConnectionTests::ScriptedWampPeer;
using ConnectionTests::ScriptedWampPeerOptions;

// A room a game binds: the container holds objects.
class GlobalRoom : public Engyn::Object, public Social::ChatRoom<Social::BaseChatMessage> {
 public:
  GlobalRoom() : ChatRoom<Social::BaseChatMessage>("global") {}
};

// Looks for the part anywhere within a line, so callers can search for a fragment of a logged
// frame.
bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) return true;
  return false;
}

// Holds the peer, the server and the container as pointers because Start creates them, not the
// constructor. The room exists from the beginning, so a test can look at the same object that the
// container hands to the chat.
class SocialScriptedPeer : public ConnectionTests::LiveManagerTest {
 protected:
  SocialScriptedPeer() {
    Base::Log::SetLogger(log);
    // This id returns later as the contributor whose share of a donation is checked.
    users->Id = 77;
    users->Token = "tok";
  }
  ~SocialScriptedPeer() override {
    // Prints the peer's record of the talk before anything is torn down. The peer is null when
    // Start was not called or stopped before creating it.
    if (peer)
      for (const std::string& line : peer->Log()) std::printf("PEER %s\n", line.c_str());
    // The container goes first, while the connection manager its services were given still exists.
    // Then the manager is disposed, and the server it talks to after that. The logger is removed
    // last, so that messages from these steps still reach the log.
    if (container) container->Dispose();
    container.reset();
    DisposeManager();
    server.reset();
    Base::Log::SetLogger(nullptr);
  }
  // Returns void because the ASSERT macros can only be used in such a function. The steps build on
  // each other: the script fills the options, the peer takes them, the server wraps the peer, and
  // the manager needs the server's address.
  void Start() {
    ScriptedWampPeerOptions options;
    const std::optional<std::string> error =
        LoadSocialScript(MG_TEST_DATA_DIR "/social_script.json", options);
    ASSERT_FALSE(error) << *error;
    // The options are moved into the peer and must not be read after this.
    peer = std::make_shared<ScriptedWampPeer>(std::move(options));
    server = std::make_unique<ConnectionTests::WebSocketTestServer>(peer);
    BuildManager(server->Url());
    // What the container would otherwise ask for the live manager.
    manager->SetAppEvents(std::make_shared<AppEvents::FakeAppEvents>());
    manager->SetPlayerData(std::make_shared<Social::ChatTest::SenderData>());
    container = std::make_unique<Dependency::DependencyContainer>();
    // The manager and the room are bound before the installer runs and before Initialize, so both
    // are available when the services are set up. Joining happens later, in the test, when the
    // services are already in place.
    container->Bind<Connection::IConnectionManager>().ToInstance(manager);
    container->Bind<Social::IChatRoom>().ToInstance(std::static_pointer_cast<Social::IChatRoom>(room));
    auto installer = Engyn::ScriptableObject::Create<Social::SocialFrameworkInstaller>();
    installer->InstallBindings(*container);
    Dependency::InitializableManager(*container).Initialize();
  }
  template <class T>
  std::shared_ptr<T> Get() {
    return container->Resolve<T>();
  }

  std::shared_ptr<ScriptedWampPeer> peer;
  std::unique_ptr<ConnectionTests::WebSocketTestServer> server;
  std::unique_ptr<Dependency::DependencyContainer> container;
  std::shared_ptr<GlobalRoom> room = std::make_shared<GlobalRoom>();
};

// One long scenario on a single connection, whose stages depend on their order: the join data, a
// live event, a sent message, a contribution and finally the closed socket. The cut has to come
// last, since the earlier stages need the connection.
TEST_F(SocialScriptedPeer, TheJoinFeedsEveryServiceAndTheLiveRoadWorks) {
  Start();
  ASSERT_TRUE(Join());
  // The pending 109 is acknowledged by a call of its own.
  ASSERT_TRUE(RunUntil([&] { return Contains(peer->Log(), "notification.received"); }));

  auto chat = Get<Social::ChatManager>();
  EXPECT_TRUE(chat->IsSubscribedToChat(*room));
  // At least two messages are required before the first is read by its index.
  ASSERT_GE(room->Messages().Count(), 2);
  EXPECT_EQ(room->CustomMessages().GetCustomMessage(0)->Text(), "hello grove");
  EXPECT_EQ(room->MemberCount(), 2);

  auto donations = Get<Social::DonationsManager>();
  EXPECT_TRUE(donations->IsLoggedIn());
  EXPECT_EQ(donations->NumRequests(), 1);
  EXPECT_EQ(donations->NumDonations(), 1);

  auto friends = Get<Social::FriendsManager>();
  EXPECT_TRUE(friends->IsLoggedIn());
  EXPECT_EQ(friends->GetCurrentFriends().Count(), 1);
  EXPECT_TRUE(friends->GetSentRequests().Has("u-reed"));
  EXPECT_TRUE(friends->GetReceivedRequests().Has("u-sage"));

  auto mailbox = Get<Social::MessagingSystemManager>();
  EXPECT_TRUE(mailbox->IsReady());
  // An ASSERT, because the next line uses the returned message without a check of its own.
  ASSERT_TRUE(mailbox->GetMessageFromID("mail-1"));
  EXPECT_TRUE(mailbox->GetMessageFromID("mail-1")->HasProperty("new"));

  // An event on the chat's own subscription is appended to the room.
  const int before = room->Messages().Count();
  bool answered = false;
  // The control procedure tells the peer what to do next. Here it has the peer send an event with
  // the given subscription id, as if another player had written.
  manager->Call(ScriptedWampPeer::ControlProcedure, nullptr,
                ConnectionTests::JsonDic(R"({"do": "notify", "subscription_id": 7100, "type": 100, "kwargs":
                  {"message_info": {"uid": "u-fern", "uname": "Fern", "ts": 1700000100, "msg": "live one", "lvl": 12,
                                    "ally_name": "", "ally_id": "", "ally_avatar": 0, "ally_role": 0}}})"),
                [&](const std::optional<Base::Error>&, const auto&, const auto&) { answered = true; });
  // Waits for both the reply to the control call and the new message, so it does not matter which
  // of them arrives first.
  ASSERT_TRUE(RunUntil([&] { return answered && room->Messages().Count() == before + 1; }));
  EXPECT_EQ(room->CustomMessages().GetCustomMessage(before)->Text(), "live one");

  // A published message is acknowledged.
  room->SendDebugMessage("from me");
  // The message enters the room at once, marked as sending, so it is the last one. The mark is
  // checked before the loop runs again and goes away when the peer's acknowledgement has been
  // handled.
  const int sent = room->Messages().Count() - 1;
  EXPECT_TRUE(room->Messages().GetMessage(sent)->IsSending());
  ASSERT_TRUE(RunUntil([&] { return !room->Messages().GetMessage(sent)->IsSending(); }));

  // A contribution goes to the peer and comes back applied.
  std::optional<Base::Error> contributed;
  // A separate flag is needed because success can arrive as an absent error, which looks the same
  // as no answer yet.
  bool done = false;
  donations->ContributeItem(42, "d-ink", 3, "ink", [&](const std::optional<Base::Error>& error) {
    contributed = error;
    done = true;
  });
  ASSERT_TRUE(RunUntil([&] { return done; }));
  EXPECT_TRUE(Base::Error::IsNullOrEmpty(contributed));
  // The amount is booked under user 77, the id this fixture logs in with, on the request found by
  // 42 and "d-ink".
  EXPECT_EQ(donations->FindItemRequest(42, "d-ink")->GetContributedBy(77), 3);
  // The log keeps the frames with their quotes escaped, so the searched text contains the
  // backslashes too.
  EXPECT_TRUE(Contains(peer->Log(), R"(\"donation.contribute\")"));

  // A closed socket clears the chat's subscriptions.
  answered = false;
  manager->Call(ScriptedWampPeer::ControlProcedure, nullptr, ConnectionTests::JsonDic(R"({"do": "cut"})"),
                [&](const std::optional<Base::Error>&, const auto&, const auto&) { answered = true; });
  // Waits for the lost subscription itself, not for the reply to the call that cuts the
  // connection.
  ASSERT_TRUE(RunUntil([&] { return !chat->IsSubscribedToChat(*room); }));
  EXPECT_TRUE(Contains(peer->Log(), R"(\"services\":{\"notification\")"));
}

// The script's own rules, frame by frame without a socket.
TEST(SocialScript, BadScriptsAreRefusedWithTheirReason) {
  const std::string dir = ::testing::TempDir();
  struct Case {
    const char* name;
    const char* text;
    const char* reason;
  };
  // Three stages of refusal: valid JSON that is not an object, text that breaks off in the middle
  // and is reported with its file name, and an object with a member of the wrong kind.
  const std::vector<Case> cases = {
      {"list.json", "[1]", "does not hold a JSON object"},
      {"broken.json", "{\"services\":", "broken.json: "},
      {"kinds.json", R"({"answers": []})", "\"answers\" is not an object"},
  };
  for (const Case& c : cases) {
    const std::string file = dir + "/" + c.name;
    std::FILE* out = std::fopen(file.c_str(), "w");
    ASSERT_TRUE(out);
    std::fputs(c.text, out);
    std::fclose(out);
    ScriptedWampPeerOptions options;
    const std::optional<std::string> error = LoadSocialScript(file, options);
    ASSERT_TRUE(error) << c.name;
    EXPECT_NE(error->find(c.reason), std::string::npos) << *error;
    EXPECT_TRUE(options.AnswersFile.empty()) << "nothing is taken from a refused script";
  }
  // A file that does not exist is an error as well, not an empty script.
  ScriptedWampPeerOptions options;
  EXPECT_TRUE(LoadSocialScript(dir + "/absent.json", options));
}

TEST(SocialScript, SocialProceduresAnswerFromTheScriptAndTheRestAsBefore) {
  ScriptedWampPeerOptions options;
  ASSERT_FALSE(LoadSocialScript(MG_TEST_DATA_DIR "/social_script.json", options));
  // Replaces the services read from the script with a small set, so the welcome text below can be
  // compared exactly.
  options.ServicesJson = R"({"notification": {"topics": []}, "friends": {}})";
  ScriptedWampPeer peer(options);
  // In WAMP a frame starting with 1 is the client's HELLO, which the peer has to answer with a
  // single welcome frame.
  const auto welcome = peer.Answer(R"([1,"realm",{"user_id":5,"security_token":"t","device_uid":"d",)"
                                   R"("country":"","platform":"p","language":"en"}])");
  ASSERT_EQ(welcome.size(), 1u);
  // The topics were given as an empty list, yet the welcome holds subscription 5001. The peer puts
  // in its own notification entry, while friends passes through as it was given.
  EXPECT_NE(welcome[0].text.find(R"("services":{"notification":{"topics":[{"subscription_id":5001}])"),
            std::string::npos)
      << "the peer's own notification service holds: " << welcome[0].text;
  EXPECT_NE(welcome[0].text.find(R"(,"friends":{}})"), std::string::npos);
  struct Case {
    const char* procedure;
    const char* answer;
  };
  // A WAMP result starts with 50 and repeats the request id, here 1. An error starts with 8,
  // followed by the 48 of the call it refers to and the same id. The shop procedure is unknown to
  // the peer and shows this second form.
  const std::vector<Case> cases = {
      {"friends.list", R"([50,1,{},[],{"result":{"friends":[{"id":"u-fern","name":"Fern","level":13}]}}])"},
      {"messaging_system.delete", "[50,1,{},[],{}]"},
      {"pvp.matchmaking.leave", "[50,1,{},[],{}]"},
      {"shop.buy", R"([8,48,1,{},"wamp.error.no_such_procedure"])"},
  };
  for (const Case& c : cases) {
    // Builds a full call frame around the name, for example [48,1,{},"friends.list",[],{}].
    const auto reply = peer.Answer(std::string("[48,1,{},\"") + c.procedure + "\",[],{}]");
    ASSERT_EQ(reply.size(), 1u) << c.procedure;
    EXPECT_EQ(reply[0].text, c.answer) << c.procedure;
  }
}

}  // namespace
