// The tracker against the local back end over loopback: before the login only the unauthorised
// batch is posted; after it both are, and the back end's log holds the lifecycle in order.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/network/EngynWebRequestHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/network/tests/backend/LocalBackend.hpp"
#include "framework/network/tests/backend/LoginRoute.hpp"
#include "framework/network/tests/backend/TrackRoute.hpp"
#include "framework/server-sync/LanternfoldEventTracker.hpp"
#include "framework/server-sync/tests/TrackerTestKit.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/net/CurlTransport.hpp"
#include "platform/engyn/net/WebRequests.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using Network::Testing::BackendReply;
using Network::Testing::LocalBackend;
using Network::Testing::LoginRoute;
using Network::Testing::LoginRouteOptions;
using Network::Testing::TrackRoute;

// The same user as the 42 given to the fake user service below, in the text form that addresses
// need.
constexpr const char* UserId = "42";

struct TrackLoopback : testing::Test {
  // The random suffix keeps runs at the same time from sharing, or deleting, each other's folder.
  std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("track-loopback-" + std::to_string(std::random_device()()));
  // Declared before the routes, which are built from a reference to it.
  std::unique_ptr<LocalBackend> backend = std::make_unique<LocalBackend>();
  std::unique_ptr<LoginRoute> login;
  std::unique_ptr<TrackRoute> tracking = std::make_unique<TrackRoute>(*backend);
  std::shared_ptr<Engyn::CurlTransport> transport = std::make_shared<Engyn::CurlTransport>();
  // Puts the curl transport in use for the lifetime of the fixture, so the transport above must
  // exist first.
  Engyn::ScopedWebTransport scoped{transport};
  std::shared_ptr<Utils::FrameCoroutineRunner> runner = std::make_shared<Utils::FrameCoroutineRunner>();
  std::shared_ptr<Network::EngynWebRequestHttpClient> client =
      std::make_shared<Network::EngynWebRequestHttpClient>(runner);
  std::shared_ptr<QueueTestKit::TestEndpoint> endpoint = std::make_shared<QueueTestKit::TestEndpoint>();
  std::shared_ptr<Login::FakeUserService> users = std::make_shared<Login::FakeUserService>(42);
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Utils::FakeUpdateScheduler> scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  // Built in the constructor body, once the endpoint and the device have been prepared.
  std::shared_ptr<LanternfoldEventTracker> tracker;

  TrackLoopback() {
    LoginRouteOptions options;
    options.dataFolder = folder;
    options.gameData = R"({"config":{"v":1},"user":{}})";
    login = std::make_unique<LoginRoute>(*backend, options);
    endpoint->SessionId.clear();  // until the login gives one
    // Replaces the endpoint's fixed test address, so that what the tracker posts reaches the
    // loopback server.
    endpoint->UrlOf = [this](const std::string& uri) { return backend->Url(UserId, "dev", uri); };
    device->App = std::make_shared<TrackerTestKit::TestAppInfo>();
    tracker = std::make_shared<LanternfoldEventTracker>(scheduler, client, device, endpoint, users);
    // One client serves both kinds of batch, so the tests tell them apart by the path in the back
    // end's log, not by the client that sent them.
    tracker->SetUnsafeHttpClient(client);
    tracker->SetAppEvents(events);
  }
  // The order matters. The tracker and client stop first, so no sender is left when the server
  // goes; the track route goes before the back end it refers to. The folder is deleted last, after
  // the login route that was given it.
  ~TrackLoopback() override {
    tracker->Dispose();
    client->Dispose();
    tracking.reset();
    backend.reset();
    login.reset();
    // This overload reports through the code instead of throwing, since an exception leaving a
    // destructor would end the program. A folder that was never made is no error either.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }
  // Drives the requests by hand: each round runs one frame of the coroutine runner, then polls the
  // transport for up to 20 ms. A steady clock sets the 20 s limit, so a change of the system time
  // cannot shorten or stretch it.
  void Until(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!done() && std::chrono::steady_clock::now() < deadline) {
      runner->Frame();
      transport->PollFor(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(done()) << "no answer came";
  }
  // Waits for the send in progress; it does not start one.
  void Settle() {
    Until([this] { return !tracker->Sending(); });
  }
  void LogIn() {
    auto request = std::make_shared<Network::HttpRequest>(backend->Url(UserId, "dev", "user/login"),
                                                          Network::HttpRequest::MethodType::POST);
    request->AddBodyParam("security_token", "token-1");
    std::shared_ptr<Network::HttpResponse> answer;
    client->Send(request, [&](const std::shared_ptr<Network::HttpResponse>& r) { answer = r; });
    Until([&] { return static_cast<bool>(answer); });
    ASSERT_EQ(answer->StatusCode(), 200);
    const auto& body = answer->Body();
    auto data = Attributes::JsonAttrParser().ParseString(std::string(body->begin(), body->end()))->AsDic();
    // The session goes to two places: the endpoint adds it to addresses, and the user service
    // holds it as the current session, which the test later compares with what arrived.
    const std::string session = data->Get("login_data")->AsDic()->GetValue("session_id")->ToString();
    endpoint->SessionId = session;
    users->Session = session;
  }
  size_t Posts(const std::string& path) const {
    size_t n = 0;
    // Compares the whole path, so "track" does not count posts to "unauthorized/track".
    for (const auto& r : backend->Log()) n += r.path == path ? 1 : 0;
    return n;
  }
};

// Takes the tracker from a start without a session, through the login, to a restart. After each
// step that sends, Settle lets the batch finish, so that the next step begins with no send under
// way.
TEST_F(TrackLoopback, BeforeTheLoginOnlyTheUnauthorisedBatchThenBothInLifecycleOrder) {
  tracker->Start();  // "game.start"
  tracker->TrackSystemEvent("game.loading", nullptr, nullptr);
  tracker->TrackSystemEvent("shop.opened", nullptr, nullptr);
  tracker->Send();
  Settle();
  EXPECT_EQ(Posts("unauthorized/track"), 1u);
  EXPECT_EQ(Posts("track"), 0u);
  EXPECT_EQ(tracking->Types("unauthorized/track"), (std::vector<std::string>{"game.start", "game.loading"}));
  // "shop.opened" is the one left: it needs a session and waits for the login, while the two game
  // events have already gone.
  EXPECT_EQ(tracker->PendingCount(), 1u);

  LogIn();
  events->TriggerGameWasLoaded();
  scheduler->Tick();  // the interval's send
  Settle();
  // Going to the background sends by itself; there is no Send call here.
  events->TriggerWillGoBackground();
  Settle();
  // A 503 keeps the event, which goes again at the next send.
  BackendReply down;
  down.status = 503;
  down.reason = "Service Unavailable";
  // Scripts a refusal for the next post to "track". The first Send below meets it, and the second
  // delivers the same event.
  backend->Script("track", down);
  tracker->TrackSystemEvent("shop.closed", nullptr, nullptr);
  tracker->Send();
  Settle();
  tracker->Send();
  Settle();
  events->TriggerGameWillRestart();
  Settle();
  EXPECT_EQ(tracking->Types("unauthorized/track"),
            (std::vector<std::string>{"game.start", "game.loading", "game.loaded", "game.background",
                                      "game.restart"}));
  EXPECT_EQ(tracking->Types("track"), (std::vector<std::string>{"shop.opened", "shop.closed"}));
  // Three posts for two events: "shop.opened", the refused "shop.closed", and "shop.closed" again.
  // The refused one does not appear among the route's types above.
  EXPECT_EQ(Posts("track"), 3u);
  const auto received = tracking->Events();
  ASSERT_FALSE(received.empty());
  EXPECT_EQ(received.front().Session, "");  // unauthorised batches may go without a session
  for (const auto& e : received) {
    if (e.Path == "track") {
      EXPECT_EQ(e.Session, users->Session.value());
    }
  }
  EXPECT_EQ(tracker->PendingCount(), 0u);
}

}  // namespace

namespace {

// Calls the route's Answer directly, without a network, to check what it records and what it
// refuses.
TEST(TrackRouteTest, ResendsAreLoggedOnceAndBadBatchesRefused) {
  LocalBackend backend;
  TrackRoute route(backend);
  auto request = [](std::string path, std::string session, std::string body) {
    Network::Testing::BackendRequest r;
    r.path = std::move(path);
    // An empty session leaves the parameter out altogether instead of sending it blank.
    if (!session.empty()) r.queryParams["session_id"] = session;
    r.body.assign(body.begin(), body.end());
    return r;
  };
  // The events are numbered 1 and 2. Sending them twice under s1 records them once, and s2 records
  // the same numbers afresh, which gives a, b, a, b.
  const std::string batch = R"({"common":{"plat":"android"},"events":[{"type":"a","ts":1,"data":{},"num":1},)"
                            R"({"type":"b","ts":1,"data":{},"num":2}]})";
  EXPECT_EQ(route.Answer(request("track", "s1", batch)).status, 200);
  EXPECT_EQ(route.Answer(request("track", "s1", batch)).status, 200);  // a resend
  EXPECT_EQ(route.Answer(request("track", "s2", batch)).status, 200);  // another session
  // No number and no session, so nothing marks the second post as a resend: "game.start" is
  // recorded twice.
  const std::string unauth = R"({"common":{},"events":[{"type":"game.start","ts":1,"data":{}}]})";
  EXPECT_EQ(route.Answer(request("unauthorized/track", "", unauth)).status, 200);
  EXPECT_EQ(route.Answer(request("unauthorized/track", "", unauth)).status, 200);
  EXPECT_EQ(route.Types("track"), (std::vector<std::string>{"a", "b", "a", "b"}));
  EXPECT_EQ(route.Types("unauthorized/track"), (std::vector<std::string>{"game.start", "game.start"}));
  // In turn: an empty body, text that is not JSON, a list at the root, a missing "common", and
  // "events" as a dictionary instead of a list.
  for (const char* bad : {"", "not json", "[]", R"({"events":[]})", R"({"common":{},"events":{}})"}) {
    const auto reply = route.Answer(request("track", "s1", bad));
    EXPECT_EQ(reply.status, 400) << bad;
    EXPECT_NE(reply.body.find(R"("error")"), std::string::npos);
  }
}

}  // namespace
