/*
 * Runs the login code end to end against an HTTP back end on this machine, and the parts around it
 * with fakes. The loopback fixture owns a server, its login route and a user service; a login is
 * started and frames are pumped until its callback comes, then the test looks at the server's
 * request log, the recorded event order and the stored user. Scripted replies take the place of
 * the route's own answer when a failure is wanted. The log sink, the clock and the server time
 * offset outlive a test, so tests that change them put them back. The remaining tests cover URL
 * rules, launch links, error signatures, installer bindings and the path from an offline session
 * to a restart.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/app-events/FakeRestarter.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/StreamReaderExtensions.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/login/ConnectivityService.hpp"
#include "framework/login/ConnectivityStandalonePing.hpp"
#include "framework/login/ConnectivityTracker.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/login/LoginInstaller.hpp"
#include "framework/login/LoginService.hpp"
#include "framework/network/CurlHttpClient.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeBackendEnvironment.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeSessionWatcher.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/CollectingLogSink.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Login;
using Network::HttpRequest;
using Network::Testing::AccountStore;
using Network::Testing::BackendReply;
using Network::Testing::BackendRequest;
using Network::Testing::LocalBackend;
using Network::Testing::LoginRoute;
using Network::Testing::LoginRouteOptions;

// The reason phrase is a filler: the tests tell replies apart by status and body alone.
BackendReply Reply(int status, std::string body) {
  BackendReply r;
  r.status = status;
  r.reason = "X";
  r.body = std::move(body);
  return r;
}

// The tests look for "moss" in what a handler parsed, which shows that the value came through
// whole and not just that a handler ran.
const std::string GameData = R"({"levels":[1,2,3],"name":"moss"})";

// Members are initialised in the order they are declared, and several are built from earlier ones:
// the scoped transport from the transport, the client from the runner, the errors manager from
// tracker, device and users. Moving one above its source would hand it an unset pointer. Services
// built by Make share these objects, so a second service sees the player that the first one
// stored.
struct LoginLoopback : testing::Test {
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  Engyn::ScopedWebTransport scoped{transport};
  std::shared_ptr<Lanternfold::Utils::FrameCoroutineRunner> runner =
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>();
  std::shared_ptr<Network::EngynWebRequestHttpClient> client =
      std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  std::filesystem::path data = TemporaryData();
  std::unique_ptr<LocalBackend> server = std::make_unique<LocalBackend>();
  std::unique_ptr<LoginRoute> route;
  std::shared_ptr<UserService> users = std::make_shared<UserService>(nullptr);
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<Connectivity::FakeSessionWatcher> session =
      std::make_shared<Connectivity::FakeSessionWatcher>();
  std::shared_ptr<ServerSync::FakeEventTracker> tracker = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<LoginErrorsManager> errors = std::make_shared<LoginErrorsManager>(tracker, device, users);
  std::shared_ptr<LoginService> login;
  std::vector<std::string> events;  // what the handlers and the callback saw, in order

  // The route needs the data folder and the login needs the server's address, so both are set
  // here, once the members they read exist.
  LoginLoopback() {
    route = std::make_unique<LoginRoute>((*server), Options());
    login = Make((*server).BaseUrl());
  }
  // The order matters. The client is disposed while the server still stands, the route goes before
  // the server it was built on, and the folder goes last because the route keeps its account file
  // there.
  ~LoginLoopback() override {
    client->Dispose();
    route.reset();
    server.reset();
    std::filesystem::remove_all(data);
  }

  // Process id and test name together keep tests that run in parallel processes apart. A folder
  // left by an earlier process with the same id is removed first, otherwise its accounts would be
  // known to a test that expects none.
  static std::filesystem::path TemporaryData() {
    auto folder = std::filesystem::temp_directory_path() /
                  ("login-tests-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    return folder;
  }
  // Called again when a test restarts the back end: the same folder means the same accounts. The
  // clock offset of 100 is what the login tests later find as the server's lead in seconds.
  LoginRouteOptions Options() const {
    LoginRouteOptions options;
    options.dataFolder = data;
    options.gameData = GameData;
    options.clockOffset = 100;
    return options;
  }

  // Builds a further service on the fixture's shared client, users and errors manager, as if the
  // game had been started again. No url means a login without a back end. The budgets count
  // retries and not requests: a token budget of 5 allows 6 requests, a connection budget of 2
  // allows 3.
  std::shared_ptr<LoginService> Make(std::optional<std::string> url, int32_t tokenBudget = 5,
                                     int32_t connBudget = 0) {
    auto service =
        std::make_shared<LoginService>(LoginService::LoginConfig{std::move(url), tokenBudget, connBudget});
    service->HttpClient = client;
    service->Users = users;
    service->SessionWatcher = session;
    service->EventTracker = tracker;
    service->DeviceInfo = device;
    service->SetErrorsManager(errors);
    // The handler writes to the fixture's list, so errors of all services made here land in one
    // sequence with the callbacks, and a test can check that the error came before the callback.
    service->ErrorEvent() +=
        [this](ErrorType type, const Base::Error& err, const Attributes::AttrPtr<Attributes::Attr>&) {
          events.push_back("error " + std::string(ToString(type)) + ": " + err.Msg);
        };
    return service;
  }

  // Logs in and frames until the callback came; each frame waits for network activity.
  std::optional<Base::Error> RunLogin(LoginService& service) {
    // An empty result means success. It is also what is returned when the deadline passes, so the
    // separate flag is needed to tell a finished login from one that hung.
    bool done = false;
    std::optional<Base::Error> result;
    service.Login([&](const std::optional<Base::Error>& err) {
      done = true;
      result = err;
      events.push_back("callback");
    });
    // The limit uses the steady clock, so a change of the system time can neither cut the wait
    // short nor stretch it.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // A login may call back before Login returns; then the flag is already set and no frame is
    // run.
    while (!done && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(20));
    }
    // An ASSERT would not compile here, since it returns without a value and this method returns
    // one.
    EXPECT_TRUE(done) << "the login never ended";
    return result;
  }
  std::optional<Base::Error> RunLogin() { return RunLogin(*login); }

  // Returns copies, so a test may clear the server's log and still use the requests. Requests for
  // other paths, such as pings, are left out.
  std::vector<BackendRequest> Logins() const {
    std::vector<BackendRequest> out;
    for (auto& r : (*server).Log())
      if (r.path == LocalBackend::LoginPath) out.push_back(r);
    return out;
  }
};

// The first login registers the player; the second goes through a new service that shares only the
// fixture's objects, so the identity it sends must come from the user service.
TEST_F(LoginLoopback, ALoginStoresTheIdentityAndASecondOneReusesIt) {
  std::string gameData;
  login->NewGameDataStream().Add(this, [&](Attributes::IStreamReader& reader) {
    events.push_back("game_data");
    gameData = Attributes::StreamReaderExtensions::ParseElement(reader)->ToString();
    return GameDataParseResult::Success;
  });
  login->NewGenericData() +=
      [&](const Attributes::AttrPtr<Attributes::Attr>&) { events.push_back("generic_data"); };
  login->OnLoadUserData = [&](const Attributes::AttrPtr<Attributes::Attr>&) {
    events.push_back("login_data");
  };
  login->NewLocalUser() += [&] { events.push_back("new_user"); };
  // The offset is static and would otherwise carry over from an earlier test; it is cleared again
  // once it has been checked.
  Utils::TimeUtils::SetOffset({});

  EXPECT_FALSE(RunLogin().has_value());
  // The order is part of the contract: generic data first, then game data, the user's data, the
  // news of a new user, and the callback when all of it is done.
  EXPECT_EQ(events,
            (std::vector<std::string>{"generic_data", "game_data", "login_data", "new_user", "callback"}));
  EXPECT_NE(gameData.find("moss"), std::string::npos);
  EXPECT_TRUE(users->UserHasRegistered());
  EXPECT_TRUE(login->IsLogged());
  const uint64_t id = users->UserId();
  // A missing session becomes an empty text, so the prefix check below fails with a message
  // instead of the test throwing.
  const std::string sessionId = users->SessionId().value_or("");
  EXPECT_TRUE(sessionId.starts_with("local-")) << sessionId;
  ASSERT_TRUE(login->Data());
  ASSERT_TRUE(login->Data()->Social && login->Data()->Social->WebSocketUrls);
  // The 5 seconds of slack cover the time the exchange takes and rounding of the server's time.
  EXPECT_NEAR(Utils::TimeUtils::Offset().TotalSeconds(), 100, 5) << "the server's clock is 100 s ahead";
  Utils::TimeUtils::SetOffset({});
  // Stops the test before front and back are read, as both are undefined on an empty list.
  ASSERT_GE(tracker->Events.size(), 2u);
  EXPECT_EQ(tracker->Events.front().Name, "game.loading");
  EXPECT_EQ(tracker->Events.back().Name, "game.login");
  for (const char* key :
       {"duration", "transfer_duration", "connection_duration", "download_size", "download_speed"})
    EXPECT_TRUE(tracker->Events.back().Data->Get("login")->AsDic()->ContainsKey(key)) << key;

  // The form, in order, without the session; the path carries the ids.
  auto first = Logins().at(0);
  EXPECT_EQ(first.method, "POST");
  EXPECT_EQ(first.userId, std::to_string(id));
  EXPECT_EQ(first.deviceId, device->Id);
  EXPECT_EQ(first.Header("Accept"), "application/json");
  EXPECT_FALSE(first.queryParams.contains("session_id"));
  const std::vector<std::string> order = {"security_token",
                                          "ts",
                                          "device_model",
                                          "client_version",
                                          "platform",
                                          "device_language",
                                          "client_build",
                                          "client_appid",
                                          "device_os",
                                          "device_adid",
                                          "device_adid_enabled",
                                          "device_rooted",
                                          "device_total_memory",
                                          "device_used_memory",
                                          "device_total_storage",
                                          "device_used_storage",
                                          "device_max_texture_size",
                                          "device_screen_width",
                                          "device_screen_height",
                                          "device_screen_dpi",
                                          "device_cpu_cores",
                                          "device_cpu_freq",
                                          "device_cpu_model",
                                          "device_opengl_vendor",
                                          "device_opengl_renderer",
                                          "device_opengl_shading",
                                          "device_opengl_version",
                                          "device_opengl_memory",
                                          "link_change",
                                          "link_change_code"};
  // The parsed form is looked up by key, so the order of the fields can be checked only on the raw
  // body.
  const std::string body(first.body.begin(), first.body.end());
  size_t at = 0;
  for (const auto& key : order) {
    // The "=" keeps a key from matching a longer one: "link_change=" is not found in
    // "link_change_code=". Starting at the end of the previous key means a field that moved
    // forward is reported as missing, even though it is in the body.
    const size_t found = body.find(key + "=", at);
    ASSERT_NE(found, std::string::npos) << key << " missing or out of order in " << body;
    at = found + key.size();
  }
  EXPECT_EQ(first.form.at("device_screen_width"), "1080");
  EXPECT_EQ(first.form.at("security_token"), users->SecurityToken());

  // A later request carries the session in its query and no token.
  HttpRequest later;
  // The leading slash is dropped: "/packet" gives the same address as "packet" and no double
  // slash. A request without timeouts of its own gets 120 and 15.
  login->SetupHttpRequest(later, "/packet");
  EXPECT_EQ(later.Method(), HttpRequest::MethodType::POST);
  EXPECT_EQ(later.Timeout(), 120);
  EXPECT_EQ(later.ActivityTimeout(), 15);
  EXPECT_EQ(later.Url(), (*server).Url(std::to_string(id), device->Id, "packet?session_id=" + sessionId));
  EXPECT_FALSE(later.HasParam("security_token"));
  HttpRequest linking;
  // Set before the call to show that a timeout chosen by the caller is kept and not replaced by
  // the default of 120.
  linking.SetTimeout(30);
  // The third argument asks for the security token, which the request above went without.
  login->SetupHttpRequest(linking, "user/link", true);
  EXPECT_EQ(linking.Timeout(), 30);
  EXPECT_EQ(linking.GetParamText("security_token"), users->SecurityToken());

  // A second run of the game: the same identity.
  auto again = Make((*server).BaseUrl());
  EXPECT_FALSE(RunLogin(*again).has_value());
  auto logins = Logins();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[1].userId, logins[0].userId);
  EXPECT_EQ(logins[1].form.at("security_token"), logins[0].form.at("security_token"));
  // One account after two logins: the second was matched to the first player and did not register
  // another.
  EXPECT_EQ(route->Accounts().Count(), 1);
  auto account = route->Accounts().Find(logins[0].userId);
  ASSERT_TRUE(account);
  EXPECT_EQ(account->token, users->SecurityToken());
}

// The transports are interchangeable: the native one logs in as the engine's does, and the next
// run brings the same identity through it.
TEST_F(LoginLoopback, TheNativeTransportLogsInAndBringsTheIdentityAgain) {
  // Built on the fixture's runner, so the frames in RunLogin drive this client too.
  auto native = std::make_shared<Network::CurlHttpClient>(runner);
  login->HttpClient = native;
  std::string gameData;
  login->NewGameDataStream().Add(this, [&](Attributes::IStreamReader& reader) {
    gameData = Attributes::StreamReaderExtensions::ParseElement(reader)->ToString();
    return GameDataParseResult::Success;
  });
  Utils::TimeUtils::SetOffset({});
  EXPECT_FALSE(RunLogin().has_value());
  EXPECT_TRUE(login->IsLogged());
  EXPECT_NE(gameData.find("moss"), std::string::npos);
  EXPECT_NEAR(Utils::TimeUtils::Offset().TotalSeconds(), 100, 5);
  Utils::TimeUtils::SetOffset({});
  EXPECT_TRUE(users->SessionId().value_or("").starts_with("local-"));

  auto again = Make((*server).BaseUrl());
  again->HttpClient = native;
  EXPECT_FALSE(RunLogin(*again).has_value());
  auto logins = Logins();
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].userId, std::to_string(users->UserId()));
  EXPECT_EQ(logins[1].userId, logins[0].userId);
  EXPECT_EQ(logins[1].form.at("security_token"), logins[0].form.at("security_token"));
  EXPECT_EQ(logins[0].Header("Accept"), "application/json");
  EXPECT_EQ(route->Accounts().Count(), 1);
  // The fixture's destructor disposes its own client only, so this one has to be disposed here.
  native->Dispose();
}

// The back end keeps its accounts across a restart: the same player logs in as before, and a
// stranger with that id is refused.
TEST_F(LoginLoopback, ARestartedBackEndKnowsThePlayer) {
  EXPECT_FALSE(RunLogin().has_value());
  const uint64_t id = users->UserId();
  // Address and port are read now because the server object is gone a few lines on.
  const std::string url = (*server).BaseUrl();
  const int port = (*server).Port();
  route.reset();
  server.reset();
  // The old port is asked for again, so that the address saved above still leads to the back end.
  server = std::make_unique<LocalBackend>(nullptr, port);
  route = std::make_unique<LoginRoute>(*server, Options());
  // Checked before any login: the account can only have come from the file in the data folder.
  EXPECT_EQ(route->Accounts().Count(), 1);
  auto again = Make(url);
  EXPECT_FALSE(RunLogin(*again).has_value());
  EXPECT_EQ(users->UserId(), id);
  // The new server has a log of its own, so entry 0 is the login made after the restart.
  EXPECT_EQ(server->Log().at(0).userId, std::to_string(id));

  // The id stays and the token changes, so the back end finds the account but refuses the token.
  // As the player is registered, the service gives up at once and does not take a new id.
  users->SetSecurityToken("someone-else");
  auto err = RunLogin(*again);
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(err->Msg, "The user cannot be recovered.");
}

// A file that can't be read as a database must stop the start with an error that names its path
// and must not be replaced by an empty one, which would lose the accounts.
TEST(LocalBackendAccounts, ADamagedOrForeignDatabaseFailsTheStartNamingIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("login-db-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  const auto file = folder / AccountStore::FileName;
  struct Case {
    std::string bytes;
    std::string reason;
  };
  // The second case is the opening text of an SQLite file without the zero byte that ends it: 15
  // bytes where the format has 16. A file that merely begins like a database is refused as well.
  const Case cases[] = {{std::string(4096, 'x'), "not a database"}, {"SQLite format 3", "not a database"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.reason);
    // The folder is emptied for each case, so nothing that an earlier attempt wrote beside the
    // file can affect the next.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The stream is a temporary and closes at the end of this statement, so the bytes are in the
    // file before the route opens it.
    std::ofstream(file, std::ios::binary) << c.bytes;
    LocalBackend backend;
    try {
      LoginRoute route(backend, LoginRouteOptions{folder});
      // Reached only if the constructor did not throw; the catch block holds the checks for the
      // expected way.
      ADD_FAILURE() << "the back end started on a damaged file";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << e.what();
    }
    EXPECT_EQ(std::filesystem::file_size(file), c.bytes.size()) << "the file is left as it was";
  }
  // A sound file keeps its accounts; the token is only ever a bound value.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    // The inner block closes the store before its folder is removed.
    AccountStore store(file);
    EXPECT_EQ(store.Login("1", "t", 5), AccountStore::Outcome::Registered);
    EXPECT_EQ(store.Login("1", "t", 6), AccountStore::Outcome::Known);
    // The quote would end a text literal if the token were pasted into the statement. Here it is
    // compared as plain text and found wrong, and the Find that follows still has its table.
    EXPECT_EQ(store.Login("1", "u'; DROP TABLE accounts; --", 7), AccountStore::Outcome::WrongToken);
    // The time stays that of the registration, 5, and is not moved by the login at 6 or the
    // refused one at 7.
    EXPECT_EQ(store.Find("1")->registered, 5);
  }
  std::filesystem::remove_all(folder);
}

TEST_F(LoginLoopback, TokenRefusalsRenewANewPlayerButEndARegisteredOne) {
  // Six refusals are one first try plus the token budget of 5. With one fewer, the last retry
  // would reach the route's real answer and succeed.
  for (int i = 0; i < 6; ++i) (*server).Script(LocalBackend::LoginPath, Reply(480, ""));
  auto err = RunLogin();
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(err->Msg, "Max amount of login retries reached.");
  EXPECT_EQ(err->Code, 480);
  EXPECT_EQ(events.front(), "error LoginMaxRetries: Max amount of login retries reached.");
  // A set drops repeated ids, so a size of 6 proves that each try used an id of its own.
  std::set<std::string> ids;
  for (auto& r : Logins()) ids.insert(r.userId);
  EXPECT_EQ(ids.size(), 6u) << "five new ids after the first";

  // The budgets are whole again: a registered player refused is not retried.
  events.clear();
  // The scripted replies are used up, so the route answers and registers the player, which the
  // next refusal depends on.
  EXPECT_FALSE(RunLogin().has_value());
  (*server).ClearLog();
  (*server).Script(LocalBackend::LoginPath, Reply(480, ""));
  err = RunLogin();
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(err->Msg, "The user cannot be recovered.");
  // The last entry is the callback, so the error that ended the login is the one before it.
  EXPECT_EQ(events.at(events.size() - 2), "error InvalidSecurityToken: The user cannot be recovered.");
  // The log was cleared after the registering login, so this counts the refused login alone: no
  // retry was made.
  EXPECT_EQ(Logins().size(), 1u);
}

// Each of these statuses ends the login with an error of its own and no retry. The last column
// tells whether the generic data in the body is read: it is for 285, 479 and 503, but not for 482
// and 486.
TEST_F(LoginLoopback, StatusesOfTheBackEndBecomeTheirErrors) {
  struct Case {
    int status;
    ErrorType type;
    const char* text;
    bool genericData;
  };
  const Case cases[] = {
      {285, ErrorType::Upgrade, "The game needs to be upgraded.", true},
      {479, ErrorType::Rooted, "The device has been rooted.", true},
      {482, ErrorType::InvalidSession, "Session is invalid.", false},
      {486, ErrorType::InvalidPrivilegeToken, "Privilege token is invalid.", false},
      {503, ErrorType::MaintenanceMode, "Game is under maintenance.", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    events.clear();
    // Both values are set afresh in each round so the checks below can show that 486 clears them
    // and the other statuses leave them alone.
    users->SetPrivilegeToken("priv");
    users->SetImpersonatedUserId(77);
    std::string signature;
    errors->LoginError() +=
        [&](ErrorType, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>& data) {
          signature = LoginErrorsManager::GetSignature(data);
        };
    (*server).Script(LocalBackend::LoginPath,
                     Reply(c.status, R"({"generic_data":{"maintenance_data":{"title":"Later"}}})"));
    auto err = RunLogin();
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->Msg, c.text);
    // The status is not passed on as the error's code for these cases; it appears in the signature
    // instead.
    EXPECT_EQ(err->Code, 0);
    EXPECT_EQ(events.at(0), "error " + std::string(ToString(c.type)) + ": " + c.text);
    // The 482 case comes after two that filled the data, so it also shows that a new login drops
    // what the last one had read.
    EXPECT_EQ(static_cast<bool>(login->Data()), c.genericData);
    if (c.status == 503) {
      ASSERT_TRUE(login->Data()->Maintenance);
      EXPECT_EQ(login->Data()->Maintenance->Title, "Later");
    }
    // The part before the first colon is the error type and the HTTP status: "21-480:FF:abcdef12"
    // would give "21-480".
    EXPECT_EQ(signature.substr(0, signature.find(':')),
              std::to_string(static_cast<int>(c.type)) + "-" + std::to_string(c.status));
    EXPECT_EQ(users->PrivilegeToken().has_value(), c.status != 486);
    EXPECT_EQ(users->ImpersonatedUserId(), c.status == 486 ? 0u : 77u);
    users->SetImpersonatedUserId(0);
    // The handler added in this round refers to the round's own signature variable and must be
    // gone before that variable is. Assigning an empty event removes all handlers, so the service
    // is given the manager again to have its errors reported in the next round.
    errors->LoginError() = {};
    login->SetErrorsManager(errors);
  }
  // A maintenance answer that is not JSON still ends in maintenance, with empty generic data.
  (*server).Script(LocalBackend::LoginPath, Reply(503, "<html>"));
  auto err = RunLogin();
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(err->Msg, "Game is under maintenance.");
  ASSERT_TRUE(login->Data());
  EXPECT_FALSE(login->Data()->Maintenance);
}

TEST_F(LoginLoopback, ServerFailuresUseTheConnectivityBudget) {
  for (int budget : {0, 2}) {
    SCOPED_TRACE(budget);
    (*server).ClearLog();
    // A fresh service for each budget, since the budget is fixed when the service is built.
    auto service = Make((*server).BaseUrl(), 5, budget);
    // One failure for the first try and one for each retry: a budget of 2 takes three replies and
    // gives three requests.
    for (int i = 0; i <= budget; ++i) (*server).Script(LocalBackend::LoginPath, Reply(500, ""));
    auto err = RunLogin(*service);
    ASSERT_TRUE(err.has_value());
    EXPECT_EQ(err->Msg, "There was an error with the connection.");
    // Unlike the statuses with an error of their own, a general server failure keeps its status as
    // the code.
    EXPECT_EQ(err->Code, 500);
    EXPECT_EQ(Logins().size(), static_cast<size_t>(budget + 1));
  }
}

// What a bad answer does: its error, and nothing of it stored.
TEST_F(LoginLoopback, BadAnswersFailAndStoreNothing) {
  // An empty text means that the message is not compared, only the error's type; it is used for
  // the answer that breaks off in the middle of the game data.
  struct Case {
    std::string body;
    const char* text;
    ErrorType type;
  };
  const Case cases[] = {
      {"[1,2]", "Empty login response", ErrorType::UserParse},
      {"", "Empty login response", ErrorType::UserParse},
      {R"({"login_data":{"session_id":"s"}})", "Could not load the user.", ErrorType::UserParse},
      {R"({"login_data":{"user_id":0}})", "Could not load the user.", ErrorType::UserParse},
      {R"({"login_data":{"user_id":"abc"}})", "Could not load the user.", ErrorType::UserParse},
      // A forced upgrade before the user ends the reading: the user is never loaded.
      {R"({"generic_data":{"forced_upgrade":{"message":"Update now"}},"login_data":{"user_id":"9"}})",
       "Update now", ErrorType::Upgrade},
      {R"({"login_data":{"user_id":"9","session_id":"s"},"game_data":{"x":1}})", "Could not load Game Data",
       ErrorType::GameDataParse},
      {R"({"login_data":{"user_id":"9","session_id":"s"},"game_data":{"x":)", "", ErrorType::UserParse},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.body);
    // Cleared in each round, so that a user stored by mistake in one case can't hide in the next.
    users->ClearStoredUser();
    const uint64_t before = users->UserId();
    events.clear();
    bool userLoaded = false;
    login->OnLoadUserData = [&](const Attributes::AttrPtr<Attributes::Attr>&) { userLoaded = true; };
    // Handlers add up, so the one from the previous round is removed first. OnLoadUserData is a
    // single function and is simply replaced.
    login->NewGameDataStream().Clear();
    // Reads past the value and then reports a failure, so the case with sound game data fails
    // because of the handler and not because of the JSON.
    login->NewGameDataStream().Add(this, [](Attributes::IStreamReader& reader) {
      Attributes::StreamReaderExtensions::SkipElement(reader);
      return GameDataParseResult::ParseError;
    });
    (*server).Script(LocalBackend::LoginPath, Reply(200, c.body));
    auto err = RunLogin();
    ASSERT_TRUE(err.has_value());
    if (*c.text) {
      EXPECT_EQ(err->Msg, c.text);
    }
    EXPECT_EQ(events.at(0).substr(0, events.at(0).find(':')), "error " + std::string(ToString(c.type)));
    // In the game data cases a valid user 9 was read before the failure. That it is not stored
    // shows that the identity is taken over only once the whole answer has been accepted.
    EXPECT_EQ(users->UserId(), before) << "the stored identity is unchanged";
    EXPECT_FALSE(users->UserHasRegistered());
    EXPECT_EQ(users->SessionId(), std::nullopt);
    if (c.type == ErrorType::Upgrade) {
      EXPECT_FALSE(userLoaded);
    }
  }
}

// Several handlers may listen to the same game data. Each must get it from its first token,
// however little or much the others read, and no handler's reading may disturb the rest of the
// answer.
TEST_F(LoginLoopback, GameDataHandlersEachReadTheWholeValue) {
  struct Case {
    GameDataParseResult result;
    const char* text;  // empty: the login succeeds
  };
  // The last case is a number that none of the expected results has; it must end in an error and
  // not pass as success.
  const Case cases[] = {{GameDataParseResult::Success, ""},
                        {GameDataParseResult::ParseError, "Could not load Game Data"},
                        {GameDataParseResult::GameConfigRollback, "GameConfig rollback detected"},
                        {static_cast<GameDataParseResult>(9), "Unknown GameData error"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    auto service = Make((*server).BaseUrl());
    std::vector<std::string> seen;
    // The first reads it all, the second only its first token, the third reads on past it.
    service->NewGameDataStream().Add(&seen, [&](Attributes::IStreamReader& reader) {
      seen.push_back(Attributes::StreamReaderExtensions::ParseElement(reader)->ToString());
      return GameDataParseResult::Success;
    });
    service->NewGameDataStream().Add(&cases, [&](Attributes::IStreamReader& reader) {
      // The reader already stands on the first token when a handler is called, so the token can be
      // looked at without a Read.
      seen.push_back(reader.Token() == Attributes::StreamToken::ObjectStart ? "object" : "?");
      return GameDataParseResult::Success;
    });
    service->NewGameDataStream().Add(this, [&](Attributes::IStreamReader& reader) {
      seen.push_back(Attributes::StreamReaderExtensions::ParseElement(reader)->ToString());
      // Reads until nothing is left. On a reader shared with the answer this would swallow the
      // user data that follows, and the login could not succeed.
      while (reader.Read()) {
      }
      return c.result;
    });
    auto err = RunLogin(*service);
    // Three entries also in the failing cases: the handlers before the failing one have run. The
    // check guards the indexing below.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0], seen[2]);
    EXPECT_NE(seen[0].find("moss"), std::string::npos);
    EXPECT_EQ(seen[1], "object");
    // The text's first character is the end mark when the text is empty, so this reads as "an
    // error exactly when one is named".
    EXPECT_EQ(err.has_value(), *c.text != 0);
    if (err) {
      EXPECT_EQ(err->Msg, c.text);
    }
    // The user after the game data is still read.
    if (!err) {
      EXPECT_TRUE(service->IsLogged());
    }
  }
  // One handler on the live stream, leaving the value unread: the keys after it still count.
  auto single = Make((*server).BaseUrl());
  single->NewGameDataStream().Add(this,
                                  [](Attributes::IStreamReader&) { return GameDataParseResult::Success; });
  EXPECT_FALSE(RunLogin(*single).has_value());
  EXPECT_TRUE(single->IsLogged());
}

// Without a base URL the login succeeds on its own: no request reaches the server.
TEST_F(LoginLoopback, WithoutABackEndTheLoginIsLocal) {
  auto local = Make(std::nullopt);
  int handled = 0;
  local->NewGameDataStream().Add(this, [&](Attributes::IStreamReader& reader) {
    ++handled;
    // The game data handler is still called once, with a reader that has nothing to read, so
    // handlers must cope with an empty stream.
    EXPECT_FALSE(reader.Read());
    return GameDataParseResult::Success;
  });
  EXPECT_FALSE(RunLogin(*local).has_value());
  EXPECT_EQ(handled, 1);
  EXPECT_TRUE((*server).Log().empty());
  EXPECT_TRUE(local->FakeEnvironment());
  std::optional<Base::Error> answer;
  // In this mode the check returns true and has answered the callback by the time it returns, so a
  // caller can stop there.
  EXPECT_TRUE(local->CheckFakeEnvironment([&](const std::optional<Base::Error>& e) { answer = e; }));
  EXPECT_EQ(answer.value_or(Base::Error()).Msg, "Not supported");
  // With a back end the check returns false and there is nothing to report, so no callback is
  // needed.
  EXPECT_FALSE(login->CheckFakeEnvironment(nullptr));
}

TEST_F(LoginLoopback, AnOversizedAnswerIsAConnectionErrorAndStoresNothing) {
  std::string big = R"({"login_data":{"user_id":"5","session_id":"s"},"pad":")";
  // The padding alone is as long as the limit, so the JSON around it takes the answer over. The
  // text is otherwise well formed and starts with a usable user, which leaves the size as the one
  // ground for refusing it.
  big.append(LoginService::MaxAnswerBytes, 'x');
  big += "\"}";
  (*server).Script(LocalBackend::LoginPath, Reply(200, big));
  const uint64_t before = users->UserId();
  auto err = RunLogin();
  ASSERT_TRUE(err.has_value());
  EXPECT_EQ(err->Msg, "There was an error with the connection.");
  EXPECT_EQ(users->UserId(), before);
  EXPECT_FALSE(users->UserHasRegistered());
}

TEST_F(LoginLoopback, NoSecretReachesTheLog) {
  auto sink = std::make_shared<Engyn::CollectingLogSink>();
  // The sink is shared by the whole process, so the old one is kept and put back before the
  // checks.
  auto previous = Engyn::Debug::SetSink(sink);
  EXPECT_FALSE(RunLogin().has_value());
  (*server).Script(LocalBackend::LoginPath, Reply(500, ""));
  EXPECT_TRUE(RunLogin().has_value());
  Engyn::Debug::SetSink(previous);
  const std::string text = sink->Text();
  EXPECT_EQ(text.find(users->SecurityToken()), std::string::npos);
  EXPECT_EQ(text.find(*users->SessionId()), std::string::npos);
}

// The base URL: https for a bare host, plain http only to this machine in a release build.
TEST(LoginServiceTest, BaseUrlsAreNormalisedAndPlainHttpRefusedInRelease) {
  // An expected value of nullopt means that the URL is refused and the service is left without a
  // base URL.
  struct Case {
    const char* url;
    bool debug;
    std::optional<std::string> expected;
  };
  const Case cases[] = {
      {"api.example.test/v3", false, "https://api.example.test/v3/"},
      {"https://api.example.test/v3/", false, "https://api.example.test/v3/"},
      {"http://api.example.test/v3", false, std::nullopt},
      {"http://api.example.test/v3", true, "http://api.example.test/v3/"},
      {"http://127.0.0.1:8080/api/v3", false, "http://127.0.0.1:8080/api/v3/"},
      {"HTTP://localhost/api", false, "HTTP://localhost/api/"},
      {"http://127.0.0.1.example.test/", false, std::nullopt},
      {"127.0.0.1:8080/api", false, "https://127.0.0.1:8080/api/"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.url);
    LoginService service;
    // Set before the URL, so that the URL is judged for the kind of build the case names.
    service.SetDebugBuild(c.debug);
    service.SetBaseUrl(c.url);
    EXPECT_EQ(service.BaseUrl(), c.expected);
  }
  LoginService service;
  service.SetBaseUrl(std::nullopt);
  EXPECT_EQ(service.BaseUrl(), std::nullopt);
  // A malformed URL throws, whereas plain http that is not allowed leaves the base URL empty
  // without an error.
  EXPECT_THROW(service.SetBaseUrl(" bad"), Engyn::InvalidOperationError);
}

TEST(LoginServiceTest, UrlsCarryTheEncodedIdsAndRequestsTheDefaultTimeouts) {
  LoginService service(LoginService::LoginConfig{"https://api.example.test/v3"});
  service.Users = std::make_shared<UserService>(nullptr);
  service.Users->SetUserId(42);
  // Leading slashes are dropped however many there are, and "0" stands in the place of the device
  // id, so the path keeps its number of parts.
  EXPECT_EQ(service.GetUrl("//user/login"), "https://api.example.test/v3/42/0/user/login")
      << "no device facts";
  auto device = std::make_shared<Hardware::FakeDeviceInfo>();
  // An id with a space, slashes and a question mark: encoded, it stays a single part of the path
  // and can't start another part or a query.
  device->Id = "a b/../c?d";
  service.DeviceInfo = device;
  EXPECT_EQ(service.GetUrl("user/login"), "https://api.example.test/v3/42/a%20b%2F..%2Fc%3Fd/user/login");
  HttpRequest request;
  service.SetupHttpRequest(request, "query/x");
  EXPECT_EQ(request.Timeout(), 120);
  EXPECT_EQ(request.ActivityTimeout(), 15);
  EXPECT_FALSE(request.HasQueryParam("session_id")) << "no session before a login";
}

// The launch link may change the back end and the player: debug builds only, registered back
// ends only, and a user id only with a privilege token.
TEST(LoginServiceTest, TheLaunchLinkIsHonouredWithinItsLimits) {
  struct Case {
    const char* link;
    bool debug;
    std::optional<std::string> baseUrl;
    std::optional<std::string> privilege;
    uint64_t impersonated;
  };
  const std::string home = "https://home.example.test/";
  // The first three cases differ in build and target: the same link works in debug, not in
  // release, and not for an unregistered address. The fourth shows that token and user id are
  // taken in a release build too. With "abc" as the user id the token is kept and the id stays 0,
  // and a link with another host changes nothing.
  const Case cases[] = {
      {"others://load-external-user?envurl=https%3A%2F%2Fstage.example.test%2F", true,
       "https://stage.example.test/", std::nullopt, 0},
      {"others://load-external-user?envurl=https%3A%2F%2Fstage.example.test%2F", false, home, std::nullopt,
       0},
      {"others://load-external-user?envurl=https%3A%2F%2Fevil.example.test%2F", true, home, std::nullopt, 0},
      {"others://load-external-user?privilegedToken=p1&userId=99", false, home, "p1", 99},
      {"others://load-external-user?userId=99", true, home, std::nullopt, 0},
      {"others://load-external-user?privilegedToken=p1&userId=abc", true, home, "p1", 0},
      {"others://another-host?privilegedToken=p1&userId=99", true, home, std::nullopt, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.link) + (c.debug ? " debug" : " release"));
    LoginService service(LoginService::LoginConfig{home});
    service.SetDebugBuild(c.debug);
    service.Users = std::make_shared<UserService>(nullptr);
    service.Users->SetUserId(5);
    auto environments = std::make_shared<Network::FakeBackendEnvironment>();
    // The one address that a link may switch to.
    environments->Registered = {Network::Environment{"stage", "https://stage.example.test/"}};
    service.BackendEnvironment = environments;
    auto app = std::make_shared<AppEvents::FakeAppEvents>();
    app->SetSource(AppEvents::AppSource(c.link));
    service.AppEvents = app;
    // Every attempt starts with the link; the request itself is never answered here.
    auto http = std::make_shared<Network::FakeHttpClient>();
    service.HttpClient = http;
    auto queue = std::make_shared<ServerSync::FakeCommandQueue>();
    service.CommandQueue = queue;
    // No frames are run and no callback is given. The checks below hold right after the call, so
    // the link has been applied and the request sent by the time Login returns.
    service.Login(nullptr);
    EXPECT_EQ(http->Requests().size(), 1u);
    EXPECT_EQ(service.BaseUrl(), c.baseUrl);
    EXPECT_EQ(service.Users->PrivilegeToken(), c.privilege);
    EXPECT_EQ(service.Users->ImpersonatedUserId(), c.impersonated);
    // Another player's state must not be written over the back end's copy.
    EXPECT_EQ(queue->AutoSyncOn, c.impersonated == 0);
  }
}

// The throttle limits tracking only: each error is still raised to its handlers. It compares the
// error code and the time since the last tracked one, and the error type plays no part.
TEST(LoginErrorsManagerTest, SignaturesRoutingAndTheThrottle) {
  auto clock = std::make_shared<Engyn::FakeClock>();
  // The clock is global to the process; the previous one is set again once the timed steps are
  // over.
  auto previous = Engyn::Clock::Set(clock);
  auto tracker = std::make_shared<ServerSync::FakeEventTracker>();
  auto device = std::make_shared<Hardware::FakeDeviceInfo>();
  device->Id = "abcdef1234";
  auto users = std::make_shared<FakeUserService>(255);
  LoginErrorsManager manager(tracker, device, users);
  std::vector<std::string> raised;
  manager.LoginError() +=
      [&](ErrorType t, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>& d) {
        raised.push_back("login " + std::to_string(static_cast<int>(t)) + " " +
                         LoginErrorsManager::GetSignature(d));
      };
  manager.LinkingError() +=
      [&](ErrorType t, const Base::Error&, const Attributes::AttrPtr<Attributes::Attr>& d) {
        raised.push_back("link " + std::to_string(static_cast<int>(t)) + " " +
                         LoginErrorsManager::GetSignature(d));
      };
  // A number as the third argument is the HTTP status and becomes part of the signature. The steps
  // below pass null there, so their signatures have no such part and their events report 0.
  manager.Notify(ErrorType::InvalidSecurityToken, Base::Error(480, "x"), 480);
  users->Id = 0;
  struct Step {
    ErrorType type;
    int32_t code;
    double advance;
    bool tracked;
  };
  // With the first error tracked at 0 s: 480 at 59 s is too soon, 480 at 60 s is tracked, 7
  // differs and is tracked at once, and 480 differs from that 7 and is tracked again.
  const Step steps[] = {
      {ErrorType::Friends, 480, 59, false},    // the same code within a minute
      {ErrorType::LinkConfirm, 480, 1, true},  // sixty seconds on
      {ErrorType::Login, 7, 0, true},          // another code resets the throttle
      {ErrorType::Login, 480, 0, true},
  };
  for (const auto& step : steps) {
    clock->Advance(step.advance);
    const size_t before = tracker->Events.size();
    manager.Notify(step.type, Base::Error(step.code, "m"), nullptr);
    EXPECT_EQ(tracker->Events.size(), before + (step.tracked ? 1 : 0)) << static_cast<int>(step.type);
  }
  clock->AdvanceWall(-600);
  manager.Notify(ErrorType::Login, Base::Error(480, "m"), nullptr);
  // The first error and three of the steps make four; this last error has the code of the one
  // before it and adds nothing.
  EXPECT_EQ(tracker->Events.size(), 4u) << "a clock set back counts as too soon";
  Engyn::Clock::Set(previous);

  // User 255 on a device whose id begins abcdef12; then no user: the whole device id.
  ASSERT_GE(raised.size(), 3u);
  // Type 21, status 480, user 255 in hexadecimal, then the first eight characters of the device
  // id.
  EXPECT_EQ(raised[0], "login 21 21-480:FF:abcdef12");
  ASSERT_FALSE(tracker->Events.empty());
  EXPECT_EQ(tracker->Events[0].Name, "errors.login_error");
  auto login = tracker->Events[0].Data->Get("error")->AsDic()->Get("login")->AsDic();
  EXPECT_EQ(login->GetValue("error_type")->ToValue<int32_t>(), 21);
  EXPECT_EQ(login->GetValue("error_code")->ToValue<int32_t>(), 480);
  EXPECT_EQ(login->GetValue("error_desc")->ToString(), "x");
  EXPECT_EQ(login->GetValue("http_code")->ToValue<int32_t>(), 480);
  // The Friends error was throttled, so the second tracked event is the LinkConfirm one.
  EXPECT_EQ(tracker->Events[1].Name, "errors.link_error");
  EXPECT_EQ(tracker->Events[1]
                .Data->Get("error")
                ->AsDic()
                ->Get("login")
                ->AsDic()
                ->GetValue("http_code")
                ->ToValue<int32_t>(),
            0);
  EXPECT_EQ(raised[1], "login 7 7:abcdef1234") << "Friends is a login error; no http part";
  EXPECT_TRUE(raised[2].starts_with("link 12 12:")) << raised[2];

  // Suffixes: the whole device id before an id; a short device id ends with ":" alone.
  auto shortDevice = std::make_shared<Hardware::FakeDeviceInfo>();
  shortDevice->Id = "abcde";
  auto known = std::make_shared<FakeUserService>(10);
  // User 10 is A in hexadecimal. The five characters of this device id are too few to be used, but
  // the colon stays; without any device it goes as well.
  EXPECT_EQ(LoginErrorsManager(nullptr, shortDevice, known).SignatureSuffix(), "A:");
  EXPECT_EQ(LoginErrorsManager(nullptr, nullptr, known).SignatureSuffix(), "A");
  EXPECT_EQ(LoginErrorsManager::GetSignature(nullptr), "");
}

TEST(LoginErrorsManagerTest, LinkErrorsAreTheLinkingOnes) {
  // Walks the numbers instead of naming types, so the types that are not about linking are checked
  // too.
  for (int t = 0; t <= 24; ++t) {
    const auto type = static_cast<ErrorType>(t);
    const bool link = type == ErrorType::LinkLogin || type == ErrorType::Link ||
                      type == ErrorType::LinkParse || type == ErrorType::LinkConfirm ||
                      type == ErrorType::LinkConfirmParse;
    EXPECT_EQ(IsLinkError(type), link) << t;
  }
}

}  // namespace

namespace {

// Each test gets a container of its own, so bindings of one installer don't meet those of another.
struct InstallerCase : testing::Test {
  Dependency::DependencyContainer container;
  // What the back end login is put together from. The storage is bound under the name "persistent"
  // and is not found without it. The HTTP client is a fake, so the address is never contacted.
  void BindCollaborators() {
    auto env = std::make_shared<Network::FakeBackendEnvironment>(
        Network::Environment{"local", "http://127.0.0.1:9/api/v3"});
    container.Bind<Network::IBackendEnvironment>().ToInstance(env);
    container.Bind<Network::IHttpClient>().ToInstance(std::make_shared<Network::FakeHttpClient>());
    container.Bind<Connectivity::ISessionWatcher>().ToInstance(
        std::make_shared<Connectivity::FakeSessionWatcher>());
    container.Bind<Attributes::IAttrStorage>(std::string("persistent"))
        .ToInstance(std::make_shared<Attributes::FakeAttrStorage>());
  }
};

TEST_F(InstallerCase, TheBackendLoginTakesItsUrlBudgetsAndTimeoutsFromTheSettings) {
  BindCollaborators();
  LoginInstaller installer;
  installer.Settings.Timeout = 40;
  installer.Settings.ActivityTimeout = 7;
  installer.Settings.MaxConnectivityErrorRetries = 2;
  installer.InstallBindings(container);
  auto login = container.Resolve<ILoginService>();
  auto* service = dynamic_cast<LoginService*>(login.get());
  ASSERT_NE(service, nullptr);
  // The address comes from the bound environment and gains its closing slash. It is plain http and
  // accepted because it points to this machine.
  EXPECT_EQ(service->BaseUrl(), "http://127.0.0.1:9/api/v3/");
  EXPECT_EQ(service->Timeout, 40);
  EXPECT_EQ(service->ActivityTimeout, 7);
  EXPECT_TRUE(service->Users && service->HttpClient && service->ErrorsManager());
  // The interfaces must lead to one object: with two instances, the endpoint would not know the
  // session of the login. The casts are needed because a base class pointer can differ in value
  // from that of the whole object.
  EXPECT_EQ(container.Resolve<ILoginEndpoint>().get(), static_cast<ILoginEndpoint*>(service));
  EXPECT_EQ(container.Resolve<IUserService>().get(), static_cast<IUserService*>(service->Users.get()));
}

// The collaborators are not bound here, so the empty login has to work without them.
TEST_F(InstallerCase, TheEmptyLoginAndAnUnknownType) {
  LoginInstaller empty;
  empty.Settings.Type = TypeLogin::Empty;
  empty.InstallBindings(container);
  auto login = container.Resolve<ILoginService>();
  ASSERT_NE(dynamic_cast<EmptyLoginService*>(login.get()), nullptr);
  EXPECT_EQ(login->BaseUrl(), std::nullopt);
  bool called = false;
  // The flag is read straight after the call, so the callback must come before Login returns, and
  // without an error.
  login->Login([&](const std::optional<Base::Error>& err) { called = !err; });
  EXPECT_TRUE(called);

  // A separate container, so that the bindings already made above have no part in the exception.
  Dependency::DependencyContainer other;
  LoginInstaller bad;
  bad.Settings.Type = static_cast<TypeLogin>(7);
  EXPECT_THROW(bad.InstallBindings(other), Engyn::OutOfRangeError);
}

// On loopback: the back end down at a login becomes an offline session; once it answers the ping
// again, a return from the background after the timeout restarts into an online login.
TEST_F(LoginLoopback, AnOfflineSessionEndsWithARestartOnceTheBackEndAnswers) {
  ASSERT_FALSE(RunLogin().has_value()) << "registered first";
  // Hides the fixture's list of the same name inside this test; the services' error handlers go on
  // writing to the list.
  auto events = std::make_shared<AppEvents::FakeAppEvents>();
  auto restarter = std::make_shared<AppEvents::FakeRestarter>();
  auto scheduler = std::make_shared<Utils::UpdateScheduler>();
  auto records =
      std::make_shared<ConnectivityTracker>(events, tracker, std::make_shared<Attributes::FakeAttrStorage>());
  auto ping = std::make_shared<ConnectivityStandalonePing>(login, nullptr, client, scheduler);
  auto service = std::make_shared<ConnectivityService>(events, records, restarter, users, nullptr, ping);
  service->AllowOfflineSession = true;
  // The two objects need each other: the service takes the records in its constructor, so the
  // records get the service afterwards, before either is started.
  records->SetSessionWatcher(service);
  records->Start();
  service->Start();
  auto offline = Make((*server).BaseUrl());
  offline->SessionWatcher = service;
  // The same object watches the session and sees login errors before they are reported, which lets
  // it turn a failed login into a local one.
  offline->ErrorPreprocessor = service;
  // The registering login has set the offset to the server's 100 s; clearing it gives the session
  // a known starting time.
  Utils::TimeUtils::SetOffset({});

  route->SetDown(true);
  EXPECT_FALSE(RunLogin(*offline).has_value()) << "the local login";
  EXPECT_EQ(service->Session(), Connectivity::SessionMode::Offline);
  ASSERT_TRUE(records->CurrentSessionData());
  // The reason for going offline is kept with the session as the number of the error type.
  EXPECT_EQ(records->CurrentSessionData()->Reason, static_cast<int32_t>(ErrorType::MaintenanceMode));
  events->TriggerGameWasLoaded();
  // Moves the game's time on by 121 s, so the session counts as that much older without the test
  // waiting.
  Utils::TimeUtils::SetOffset(Utils::TimeSpan::FromSeconds(121));
  // The ping gives no callback here, so a grown server log is the sign that its request arrived.
  // The count is taken before the update, as a request logged earlier would otherwise end the wait
  // at once.
  auto pingOnce = [&] {
    const size_t before = (*server).Log().size();
    ping->Update();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while ((*server).Log().size() == before && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(20));
    }
    for (int i = 0; i < 5; ++i) {  // the answer reaches the ping a frame after the back end logged it
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(20));
    }
  };
  pingOnce();
  EXPECT_FALSE(ping->Connected());
  events->TriggerWasOnBackground();
  // Enough time has passed, but the last ping failed; both conditions must hold for a restart.
  EXPECT_EQ(restarter->Restarts, 0) << "the back end is still down";

  route->SetDown(false);
  pingOnce();
  EXPECT_TRUE(ping->Connected());
  // A good ping alone restarts nothing; the restart waits for the game's return from the
  // background.
  events->TriggerWasOnBackground();
  EXPECT_EQ(restarter->Restarts, 1);
  // The restart's login: online again.
  (*server).ClearLog();
  // The same service logs in again, now with the back end up, and must leave the offline session
  // and stop the ping.
  EXPECT_FALSE(RunLogin(*offline).has_value());
  EXPECT_EQ(service->Session(), Connectivity::SessionMode::Online);
  EXPECT_FALSE(ping->Running());
  EXPECT_EQ(Logins().size(), 1u);
  Utils::TimeUtils::SetOffset({});
}

}  // namespace
