/*
 * Drives GameConnectionManager in two ways: alone over a FakeConnectionManager, to count connects
 * and listeners, and through GameConnectionTest over a ConnectionManager whose socket is fed by
 * hand. In the second setup a test reports the socket open, delivers the router's welcome, runs
 * frames, and then compares the frames sent and the lines logged. The last test installs both
 * installers into a container and checks that what it resolves is wired to the instances bound
 * beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/base/IPlayerData.hpp"
#include "framework/connection/ConnectionInstaller.hpp"
#include "framework/connection/FakeConnectionManager.hpp"
#include "framework/connection/GameConnectionInstaller.hpp"
#include "framework/connection/GameConnectionManager.hpp"
#include "framework/connection/ManagedWebSocketClient.hpp"
#include "framework/connection/tests/ConnectionManagerTestSupport.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"

namespace ConnectionTests {
namespace {

using Connection::FakeConnectionManager;

// A call whose subclass leaves the arguments as they are made.
class PlainCall final : public WebSocketCallRequest {
 public:
  // A null handler suits requests whose result nobody awaits, such as the publication test's
  // request.
  explicit PlainCall(std::string procedure, WAMP::Caller::HandlerCall onResult = nullptr)
      : WebSocketCallRequest(std::move(procedure), std::move(onResult)) {}
};

// The user id travels in the keyword dictionary, so the positional list stays empty in the frame.
// The constructor body can fill KwArgs because the base constructor has already run.
class BlockUserCall final : public WebSocketCallRequest {
 public:
  BlockUserCall(int64_t userId, WAMP::Caller::HandlerCall onResult)
      : WebSocketCallRequest("pvp.block_user", std::move(onResult)) {
    KwArgs->SetValue("user_id", userId);
  }
};

// Offline, the request is dropped and the count stays 0. Online but not joined, both calls pass
// through, giving 2, since repeated requests are not merged here. Once joined, a further call
// leaves it at 2.
TEST(GameConnectionManagerTest, ConnectAsksTheManagerOnlyWhenOnlineAndNotJoined) {
  auto fake = std::make_shared<FakeConnectionManager>();
  auto session = std::make_shared<Connectivity::FakeSessionWatcher>(Connectivity::SessionMode::Offline);
  GameConnectionManager game(fake, session);
  game.Connect();
  EXPECT_EQ(fake->ConnectCalls, 0);
  session->SetSession(Connectivity::SessionMode::Online);
  game.Connect();
  game.Connect();
  EXPECT_EQ(fake->ConnectCalls, 2);
  fake->SetJoined(true);
  game.Connect();
  EXPECT_EQ(fake->ConnectCalls, 2);
}

// The fake outlives the inner scope, so its listener counts can still be read after the game
// manager is destroyed. A listener left behind would be called on a dead object.
TEST(GameConnectionManagerTest, ItsListenersLeaveTheManagerWithIt) {
  auto fake = std::make_shared<FakeConnectionManager>();
  {
    // No session watcher is passed: construction and destruction must work with null.
    GameConnectionManager game(fake, nullptr);
    EXPECT_EQ(fake->OnError().Count(), 1u);
    EXPECT_EQ(fake->OnNotificationReceived().Count(), 1u);
  }
  EXPECT_EQ(fake->OnError().Count(), 0u);
  EXPECT_EQ(fake->OnRPCError().Count(), 0u);
  EXPECT_EQ(fake->OnConnected().Count(), 0u);
  EXPECT_EQ(fake->OnPendingNotification().Count(), 0u);
}

class GameConnectionTest : public ManagerFixture {
 protected:
  // This initializer runs after the base fixture's constructor but before SetUp, so ManagerFixture
  // has to fill manager and session while it is constructed.
  std::shared_ptr<GameConnectionManager> game = std::make_shared<GameConnectionManager>(manager, session);
};

TEST_F(GameConnectionTest, ACallBeforeTheFirstJoinIsLoggedOnceAndAnsweredAtOnce) {
  Outcome result;
  // No request is returned, yet the handler has already run when Call returns: no frame is run
  // before the checks.
  EXPECT_EQ(game->Call(PlainCall("pvp.matchmaking.join", CallHandler(result))), nullptr);
  EXPECT_EQ(result.calls, 1);
  EXPECT_EQ(result.Code(), 1001);
  EXPECT_EQ(log->Errors, (std::vector<std::string>{"[Connection RPC error] 1001: "}));
}

TEST_F(GameConnectionTest, EveryCallCarriesItsListAndDictionaryAndRouterErrorsAreLogged) {
  game->Connect();
  socket->ReportConnected();
  // In WAMP, message 2 is WELCOME, here with session id 77. An open socket alone is not a joined
  // session, so calls wait for this step.
  Deliver("[2,77,{}]");
  // Drops what the join itself wrote, so that the comparison below sees the two calls and nothing
  // else.
  Sent().clear();
  Outcome plain, block;
  game->Call(PlainCall("pvp.blocked_users", CallHandler(plain)));
  // The id is 2^53 + 1, which a double cannot hold: passing through one would turn the final 3
  // into a 2 in the JSON.
  game->Call(BlockUserCall(9007199254740993, CallHandler(block)));
  Frame();
  EXPECT_EQ(Sent(),
            (std::vector<std::string>{R"([48,0,{},"pvp.blocked_users",[],{}])",
                                      R"([48,1,{},"pvp.block_user",[],{"user_id":9007199254740993}])"}));
  // An ERROR (8) answering a CALL (48) with request id 1. Ids start at 0 in this session, so 1 is
  // the block call, and its handler alone is expected to run.
  Deliver(R"([8,48,1,{"code":404},"wamp.error.not_found",["no such user"]])");
  EXPECT_EQ(block.calls, 1);
  EXPECT_EQ(log->Errors.size(), 1u);
  // rfind with position 0 is a prefix test; the rest of the line is left open.
  EXPECT_EQ(log->Errors[0].rfind("[Connection RPC error] ", 0), 0u) << log->Errors[0];
}

// The game manager swallows the request while offline, so nothing is logged. Asking the inner
// manager directly raises its error, which reaches the log through the game manager's listener.
TEST_F(GameConnectionTest, AnOfflineConnectionAskedForIsLoggedAsAConnectionError) {
  session->SetSession(Connectivity::SessionMode::Offline);
  game->Connect();
  EXPECT_TRUE(log->Errors.empty());
  manager->Connect();
  EXPECT_EQ(log->Errors, (std::vector<std::string>{std::string("[Connection error] 0: ") +
                                                   ConnectionManager::OfflineText}));
}

// A back end gone for twenty seconds: a try every second, as the manager's reconnect check gives,
// and one log line when the session is lost and one when it is back, not one per try.
TEST_F(GameConnectionTest, ALostBackEndIsLoggedOncePerChangeOfStateNotPerTry) {
  Joined();
  const Base::Error refused(0, "Connection failed. Reason: Connection refused");
  // Joining has already used up connects, so tries are counted from this baseline.
  const int before = socket->Inner.ConnectCalls;
  socket->ReportDisconnected();
  socket->Inner.ReportError(refused);
  for (int second = 0; second < 20; ++second) {
    // One second of frame time brings one reconnect try, which the next two lines then fail.
    Frame(1.0f);
    socket->ReportDisconnected();
    socket->Inner.ReportError(refused);
  }
  EXPECT_EQ(socket->Inner.ConnectCalls - before, 20) << "one try a second";
  EXPECT_EQ(
      log->Errors,
      (std::vector<std::string>{"[Connection error] 0: Connection failed. Reason: Connection refused"}));

  log->Lines.clear();
  log->Errors.clear();
  // This try succeeds. The 21 failures reported below are the first error plus the 20 in the loop.
  Frame(1.0f);
  socket->ReportConnected();
  Deliver("[2,78,{}]");
  ASSERT_TRUE(manager->IsConnected());
  // The rejoin line is expected just in builds whose log level setting keeps it; the check on
  // errors holds in either case.
  if (ORLATH_LOG_KEEPS_LEVEL <= 2) {
    EXPECT_EQ(log->Lines, (std::vector<std::string>{"[Connection] joined again after 21 failed attempts"}));
  }
  EXPECT_TRUE(log->Errors.empty());
  // A later loss is a new change of state, told again; another error while lost is told too.
  socket->ReportDisconnected();
  socket->Inner.ReportError(refused);
  socket->Inner.ReportError(Base::Error(0, "Connection failed. Reason: Host unreachable"));
  // One line for the refusal, though the same text was logged during the earlier loss, and one for
  // the differing text.
  EXPECT_EQ(log->Errors.size(), 2u);
}

TEST_F(GameConnectionTest, APublicationGoesToTheRequestsProcedureAsTopic) {
  Joined();
  auto request = std::make_shared<PlainCall>("friendly_match.online_status");
  request->Args->AddValue(1);
  Outcome published;
  request->OnPublished = PublishHandler(published);
  ASSERT_NE(game->Publish(*request), nullptr);
  Frame();
  // PUBLISH (16) with request id 0, the options, the procedure as topic, then list and dictionary.
  // The empty dictionary is still written.
  EXPECT_EQ(
      Sent(),
      (std::vector<std::string>{R"([16,0,{"acknowledge":true},"friendly_match.online_status",[1],{}])"}));
}

// Fixed values: the installer test needs an instance to bind and does not read them back.
class FakePlayerData final : public Engyn::Object, public Base::IPlayerData {
 public:
  std::string Id() const override { return "p1"; }
  std::string Name() const override { return "Player"; }
  int32_t Level() const override { return 1; }
  double LevelProgress() const override { return 0; }
};

TEST(ConnectionInstallerTest, BindsTheTaggedSocketAndAFilledManagerAndTheGameServiceByDefault) {
  Dependency::DependencyContainer container;
  auto scheduler = std::make_shared<Utils::UpdateScheduler>();
  auto session = std::make_shared<Connectivity::FakeSessionWatcher>();
  auto users = std::make_shared<Login::FakeUserService>();
  auto device = std::make_shared<Hardware::FakeDeviceInfo>();
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  container.Bind<Utils::IUpdateScheduler>().ToInstance(scheduler);
  container.Bind<Connectivity::ISessionWatcher>().ToInstance(session);
  container.Bind<Login::IUserService>().ToInstance(users);
  container.Bind<Hardware::IDeviceInfo>().ToInstance(device);
  container.Bind<AppEvents::IAppEvents>().ToInstance(events);
  container.Bind<Login::ILoginGenericData>().ToInstance(std::make_shared<FakeGenericData>());
  container.Bind<Base::IPlayerData>().ToInstance(std::make_shared<FakePlayerData>());

  auto installer = Engyn::ScriptableObject::Create<Connection::ConnectionInstaller>();
  EXPECT_EQ(installer->Settings.Endpoints, (std::vector<std::string>{"ws://localhost:8002/ws"}));
  EXPECT_EQ(installer->Settings.Protocols, (std::vector<std::string>{"wamp.2.json"}));
  // The defaults are checked before being replaced, and the replacements are made before
  // InstallBindings so that the bound socket and manager carry them.
  installer->Settings.Endpoints = {"wss://realtime.test/ws"};
  installer->Settings.Config.Realm = "realm1";
  installer->InstallBindings(container);
  Engyn::ScriptableObject::Create<GameConnectionInstaller>()->InstallBindings(container);

  // The socket is resolved by its tag, the same string the installer binds it under.
  auto socket = container.Resolve<Network::IWebSocketClient>(std::string("connection_manager"));
  ASSERT_NE(std::dynamic_pointer_cast<WebSockets::ManagedWebSocketClient>(socket), nullptr);
  EXPECT_EQ(socket->Urls(), (std::vector<std::string>{"wss://realtime.test/ws"}));
  std::shared_ptr<Connection::IConnectionManager> manager =
      container.Resolve<Connection::IConnectionManager>();
  auto concrete = std::dynamic_pointer_cast<ConnectionManager>(manager);
  ASSERT_NE(concrete, nullptr);
  EXPECT_EQ(concrete->SessionWatcher, session);
  EXPECT_EQ(concrete->AppEvents(), events);
  EXPECT_EQ(concrete->Scheduler(), scheduler);
  EXPECT_EQ(concrete->Config()->Realm, "realm1");
  std::shared_ptr<GameConnectionManager> game = container.Resolve<GameConnectionManager>();
  ASSERT_NE(game, nullptr);
  // Pointer equality shows that the game service shares the manager resolved above instead of
  // getting a second one.
  EXPECT_EQ(game->Connection(), manager);

  // Any other binding of the game service wins over the default one.
  Dependency::DependencyContainer other;
  auto fake = std::make_shared<FakeConnectionManager>();
  auto mine = std::make_shared<GameConnectionManager>(fake);
  // Bound before the installer runs, which must then leave this binding in place.
  other.Bind<GameConnectionManager>().ToInstance(mine);
  Engyn::ScriptableObject::Create<GameConnectionInstaller>()->InstallBindings(other);
  EXPECT_EQ(std::shared_ptr<GameConnectionManager>(other.Resolve<GameConnectionManager>()), mine);
  // Disposes the manager while the container, scheduler and session are still alive.
  manager->Dispose();
}

}  // namespace
}  // namespace ConnectionTests
