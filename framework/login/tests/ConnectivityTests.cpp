// Offline sessions: a failed login turned into one, the restart back to a real login, the ping
// that tells when the back end answers again and the records of each offline session.
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/app-events/FakeRestarter.hpp"
#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/login/ConnectivityService.hpp"
#include "framework/login/ConnectivityStandalonePing.hpp"
#include "framework/login/ConnectivityTracker.hpp"
#include "framework/login/EmptyLoginService.hpp"
#include "framework/login/NetworkPing.hpp"
#include "framework/login/SessionConnectivityInstaller.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/network/FakeUserService.hpp"
#include "framework/server-sync/EmptyEventTracker.hpp"
#include "framework/storage/FakeAttrStorage.hpp"
#include "framework/storage/IAttrStorage.hpp"
#include "framework/storage/StorageInstaller.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/IUpdateScheduler.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "platform/engyn/testing/LocalHttpServer.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::Login;
using Connectivity::ConnectivityStatus;
using Connectivity::SessionMode;

// Answers each tracked event when told, as the back end's tracker would.
class AnsweringTracker : public ServerSync::EmptyEventTracker {
 public:
  ServerSync::EventTrackerErrorEvent& GeneralError() override { return _error; }
  void Stop() override {}
  ServerSync::EventDataSetupEvent& DataSetup() override { return _dataSetup; }
  void TrackSystemEvent(std::string_view, const Attributes::AttrPtr<Attributes::AttrDic>&,
                        Base::ErrorDelegate) override {}
  void TrackFunnel(const ServerSync::FunnelOperation&) override {}
  void TrackResource(const ServerSync::ResourceOperation&) override {}
  void TrackEvent(std::string_view name, const Attributes::AttrPtr<Attributes::AttrDic>& data,
                  Base::ErrorDelegate del) override {
    names.push_back(std::string(name));
    data_.push_back(data);
    answers.push_back(std::move(del));
  }
  void Dispose() override {}
  std::vector<std::string> names;
  std::vector<Attributes::AttrPtr<Attributes::AttrDic>> data_;
  std::vector<Base::ErrorDelegate> answers;

 private:
  ServerSync::EventDataSetupEvent _dataSetup;
  ServerSync::EventTrackerErrorEvent _error;
};

class FakeNetwork : public Engyn::Object, public Hardware::INetworkInfo {
 public:
  Hardware::INetworkInfoStatus Connectivity() override { return status; }
  std::optional<std::string> Proxy() override { return std::nullopt; }
  std::optional<std::string> IpAddress() override { return std::nullopt; }
  Hardware::INetworkInfoStatus status = Hardware::INetworkInfoStatus::ReachableViaWiFi;
};

using FakeScheduler = Utils::FakeUpdateScheduler;

struct Offline : testing::Test {
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<AppEvents::FakeRestarter> restarter = std::make_shared<AppEvents::FakeRestarter>();
  std::shared_ptr<FakeUserService> users = std::make_shared<FakeUserService>(42);
  std::shared_ptr<Attributes::FakeAttrStorage> storage = std::make_shared<Attributes::FakeAttrStorage>();
  std::shared_ptr<AnsweringTracker> analytics = std::make_shared<AnsweringTracker>();
  std::shared_ptr<EmptyLoginService> endpoint =
      std::make_shared<EmptyLoginService>("https://moss.test:8443/api/v3");
  std::shared_ptr<FakeNetwork> network = std::make_shared<FakeNetwork>();
  std::shared_ptr<Network::FakeHttpClient> http = std::make_shared<Network::FakeHttpClient>();
  std::shared_ptr<FakeScheduler> scheduler = std::make_shared<FakeScheduler>();
  std::shared_ptr<ConnectivityTracker> tracker = MakeTracker();
  std::shared_ptr<ConnectivityStandalonePing> ping =
      std::make_shared<ConnectivityStandalonePing>(endpoint, network, http, scheduler);
  std::shared_ptr<ConnectivityService> service;

  Offline() {
    Utils::TimeUtils::SetOffset({});
    service = MakeService(ping);
  }
  ~Offline() override { Utils::TimeUtils::SetOffset({}); }

  std::shared_ptr<ConnectivityTracker> MakeTracker() {
    return std::make_shared<ConnectivityTracker>(events, analytics, storage);
  }
  std::shared_ptr<ConnectivityService> MakeService(std::shared_ptr<ConnectivityStandalonePing> withPing) {
    auto made = std::make_shared<ConnectivityService>(events, tracker, restarter, users, nullptr, withPing);
    made->AllowOfflineSession = true;
    tracker->SetSessionWatcher(made);
    tracker->Start();
    made->Start();
    return made;
  }
  // A login failure of `type` through the preprocessor; whether it became an offline session.
  bool Fail(ErrorType type, ErrorType* after = nullptr, std::optional<Base::Error>* err = nullptr) {
    std::optional<Base::Error> e = Base::Error(type == ErrorType::MaintenanceMode ? 503 : 475, "failed");
    service->ProcessError(type, e);
    if (after) *after = type;
    if (err) *err = e;
    return Base::Error::IsNullOrEmpty(e);
  }
  void PingAnswers(int status) {
    http->ClearScripts();
    http->On("https://moss.test:8443/api/v3/", status);
  }
};

TEST_F(Offline, AFailedLoginBecomesAnOfflineSessionOnlyWhereAllowed) {
  struct Case {
    const char* what;
    bool allow, firstOffline, registered;
    ErrorType type;
    bool offline;
    ErrorType after;
  };
  const std::vector<Case> cases = {
      {"offline sessions off", false, false, true, ErrorType::Connection, false, ErrorType::Connection},
      {"registered, no connection", true, false, true, ErrorType::Connection, true, ErrorType::Connection},
      {"registered, maintenance", true, false, true, ErrorType::MaintenanceMode, true,
       ErrorType::MaintenanceMode},
      {"registered, another failure", true, false, true, ErrorType::Login, false, ErrorType::Login},
      {"first session", true, false, false, ErrorType::Connection, false, ErrorType::LoginRequired},
      {"first session allowed offline", true, true, false, ErrorType::Connection, true,
       ErrorType::Connection},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    service->Reset();
    service->AllowOfflineSession = c.allow;
    service->AllowFirstSessionOffline = c.firstOffline;
    users->Registered = c.registered;
    ErrorType after{};
    std::optional<Base::Error> err;
    EXPECT_EQ(Fail(c.type, &after, &err), c.offline);
    EXPECT_EQ(after, c.after);
    EXPECT_EQ(service->Session(), c.offline ? SessionMode::Offline : SessionMode::Online);
    EXPECT_EQ(ping->Running(), c.offline) << "the ping runs only in an offline session";
    if (c.after == ErrorType::LoginRequired) {
      EXPECT_EQ(err->Msg, "Connection is required for first session");
    }
  }
  ASSERT_FALSE(tracker->History().empty());
  EXPECT_EQ(tracker->History()[1].Reason, 19) << "the maintenance session's reason";
  service->Reset();
  EXPECT_FALSE(ping->Running());
  EXPECT_EQ(service->Session(), SessionMode::Online);
}

TEST_F(Offline, BackFromTheBackgroundALongOfflineSessionRestartsWhenTheBackEndAnswers) {
  users->Registered = true;
  events->TriggerGameWasLoaded();
  ASSERT_TRUE(Fail(ErrorType::Connection));
  EXPECT_FALSE(ping->Connected()) << "the ping starts disconnected";
  struct Case {
    double seconds;
    int pingStatus;
    int restarts;
  };
  // 120 s is the limit itself: only a session longer than it restarts.
  for (const Case& c : {Case{119, 200, 0}, Case{120, 200, 0}, Case{121, 503, 0}, Case{121, 200, 1}}) {
    SCOPED_TRACE(c.seconds);
    SCOPED_TRACE(c.pingStatus);
    Utils::TimeUtils::SetOffset(Utils::TimeSpan::FromSeconds(c.seconds));
    PingAnswers(c.pingStatus);
    ping->Update();
    restarter->Restarts = 0;
    events->TriggerWasOnBackground();
    EXPECT_EQ(restarter->Restarts, c.restarts);
  }
  EXPECT_TRUE(tracker->CurrentSessionData()->RestartSuggested);
  EXPECT_TRUE(tracker->CurrentSessionData()->HadConnectivity);
  // Online, nothing restarts.
  service->Reset();
  restarter->Restarts = 0;
  events->TriggerWasOnBackground();
  EXPECT_EQ(restarter->Restarts, 0);
}

TEST_F(Offline, WithoutAPingTheTimeAloneDecides) {
  service = MakeService(nullptr);
  users->Registered = true;
  events->TriggerGameWasLoaded();
  ASSERT_TRUE(Fail(ErrorType::Connection));
  Utils::TimeUtils::SetOffset(Utils::TimeSpan::FromSeconds(121));
  events->TriggerWasOnBackground();
  EXPECT_EQ(restarter->Restarts, 1);
}

TEST_F(Offline, ThePingTellsEachChangeOnceAndNeedsAnAddress) {
  std::vector<ConnectivityStatus> seen;
  auto sub = ping->ConnectivityChange().Subscribe([&](ConnectivityStatus s) { seen.push_back(s); });
  ping->Start();
  ASSERT_TRUE(ping->Running());
  ASSERT_EQ(scheduler->items.size(), 1u);
  EXPECT_EQ(scheduler->items[0].interval, 10.f);
  PingAnswers(200);
  ping->Update();
  ping->Update();
  PingAnswers(500);
  ping->Update();
  network->status = Hardware::INetworkInfoStatus::NotReachable;
  PingAnswers(200);
  ping->Update();
  EXPECT_EQ(seen, (std::vector<ConnectivityStatus>{ConnectivityStatus::Connected,
                                                   ConnectivityStatus::Disconnected}));
  ASSERT_FALSE(http->Requests().empty());
  EXPECT_NE(http->Requests().back()->Url().find("offline/ping"), std::string::npos);
  EXPECT_EQ(http->Requests().size(), 3u) << "no network: no request";
  ping->Stop();
  EXPECT_TRUE(scheduler->items.empty());

  for (const char* bad : {"", "no-scheme", "https://", "https://host:port/"}) {
    auto login = std::make_shared<EmptyLoginService>(std::string(bad));
    auto unaddressed = std::make_shared<ConnectivityStandalonePing>(login, network, http, scheduler);
    unaddressed->Start();
    EXPECT_FALSE(unaddressed->Running()) << bad;
  }
  EXPECT_EQ(ConnectivityStandalonePing::Target("https://moss.test:8443/api/v3/"), "https://moss.test:8443");
}

TEST(NetworkPingTest, ReachesAListeningPortAndNotAClosedOne) {
  Engyn::Testing::LocalHttpServer server(
      [](const Engyn::Testing::HttpExchange&) { return Engyn::Testing::HttpReply{}; });
  auto outcome = [](NetworkPing& ping, const std::string& target) -> std::optional<bool> {
    if (!ping.Send(target, 2000)) return std::nullopt;
    EXPECT_FALSE(ping.Send(target, 2000)) << "one at a time";
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::optional<bool> result;
    while (!(result = ping.Collect()) && std::chrono::steady_clock::now() < deadline)
      std::this_thread::yield();
    return result;
  };
  NetworkPing ping;
  EXPECT_EQ(outcome(ping, "http://127.0.0.1:" + std::to_string(server.Port()) + "/api/v3"),
            std::optional<bool>(true));
  EXPECT_EQ(outcome(ping, "http://127.0.0.1:" + std::to_string(Engyn::Testing::ClosedPort())),
            std::optional<bool>(false));
  EXPECT_FALSE(ping.Send("not a url", 1000));

  using HP = std::pair<std::string, std::string>;
  EXPECT_EQ(NetworkPing::HostAndPort("https://moss.test/api"), HP("moss.test", "443"));
  EXPECT_EQ(NetworkPing::HostAndPort("http://moss.test"), HP("moss.test", "80"));
  EXPECT_EQ(NetworkPing::HostAndPort("http://[::1]:8080/x"), HP("::1", "8080"));
  EXPECT_EQ(NetworkPing::HostAndPort("http://user@127.0.0.1:81"), HP("127.0.0.1", "81"));
  EXPECT_FALSE(NetworkPing::HostAndPort("http://:80"));
  EXPECT_FALSE(NetworkPing::HostAndPort("http://h:123456"));
}

TEST_F(Offline, TheNativePingIsCollectedOnTheMainThreadAndNeverDoubled) {
  Engyn::Testing::LocalHttpServer server(
      [](const Engyn::Testing::HttpExchange&) { return Engyn::Testing::HttpReply{}; });
  auto local =
      std::make_shared<EmptyLoginService>("http://127.0.0.1:" + std::to_string(server.Port()) + "/api/v3");
  auto native = std::make_shared<ConnectivityStandalonePing>(local, network, http, scheduler);
  native->UseNativePing = true;
  std::vector<ConnectivityStatus> seen;
  auto sub = native->ConnectivityChange().Subscribe([&](ConnectivityStatus s) { seen.push_back(s); });
  native->Start();
  native->Update();
  native->Update();  // still out: dropped
  ASSERT_EQ(scheduler->items.size(), 2u) << "the interval and the collector";
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (seen.empty() && std::chrono::steady_clock::now() < deadline) {
    scheduler->Frame();
    std::this_thread::yield();
  }
  EXPECT_EQ(seen, std::vector<ConnectivityStatus>{ConnectivityStatus::Connected});
  EXPECT_EQ(scheduler->items.size(), 1u) << "the collector leaves once it delivered";
  EXPECT_TRUE(http->Requests().empty());
}

TEST_F(Offline, RecordsOutliveARestartAndGoOnceTheTrackerTakesOne) {
  users->Registered = true;
  ASSERT_TRUE(Fail(ErrorType::MaintenanceMode));
  events->TriggerWillGoBackground();
  events->TriggerGameWillRestart();
  EXPECT_EQ(tracker->CurrentSessionData(), nullptr);
  // The next run, online: one record read back, tracked at the load, kept until it is taken.
  service.reset();
  tracker = MakeTracker();
  service = MakeService(nullptr);
  ASSERT_EQ(tracker->History().size(), 1u);
  EXPECT_EQ(tracker->History()[0].Reason, 19);
  events->TriggerGameWasLoaded();
  ASSERT_EQ(analytics->names, std::vector<std::string>{"game.offline_session"});
  EXPECT_EQ(analytics->data_[0]->GetValue("reason")->ToInt(), 19);
  EXPECT_TRUE(analytics->data_[0]->ContainsKey("session_begin"));
  analytics->answers[0](Base::Error(500, "refused"));
  EXPECT_EQ(tracker->History().size(), 1u) << "a refused track keeps it";
  analytics->answers[0](std::nullopt);
  EXPECT_TRUE(tracker->History().empty());
  auto reread = MakeTracker();
  reread->LoadHistory();
  EXPECT_TRUE(reread->History().empty()) << "cleared in storage too";
}

// The offline sessions of one run share the tracker's app-event entries: a second session adds
// none, so going to the background saves the history once.
TEST_F(Offline, ASecondOfflineSessionAddsNoSecondAppEventEntries) {
  tracker->BeginOfflineSession(ErrorType::Connection);
  const size_t background = events->WillGoBackground().Count();
  const size_t restart = events->GameWillRestart().Count();
  tracker->BeginOfflineSession(ErrorType::MaintenanceMode);
  EXPECT_EQ(events->WillGoBackground().Count(), background);
  EXPECT_EQ(events->GameWillRestart().Count(), restart);
  const int saves = storage->Saves;
  events->TriggerWillGoBackground();
  EXPECT_EQ(storage->Saves, saves + 1);
}

TEST_F(Offline, AStoredHistoryIsReadLenientlyAndBounded) {
  auto list = Attributes::MakeAttr<Attributes::AttrList>();
  for (int i = 0; i < 60; ++i) {
    ConnectivityTracker::SessionData data;
    data.Reason = i;
    list->Add(data.ToAttr());
  }
  list->AddValue("not a record");
  storage->Save(ConnectivityTracker::OfflineHistoryKey, list);
  tracker->LoadHistory();
  ASSERT_EQ(tracker->History().size(), ConnectivityTracker::MaxHistory);
  EXPECT_EQ(tracker->History().front().Reason, 10) << "the oldest go";
  EXPECT_EQ(tracker->History().back().Reason, 59);
  storage->Save(ConnectivityTracker::OfflineHistoryKey, Attributes::MakeAttr<Attributes::AttrDic>());
  tracker->LoadHistory();
  EXPECT_TRUE(tracker->History().empty());
}

TEST_F(Offline, TheInstallerBindsTheServiceForEveryRole) {
  Dependency::DependencyContainer container;
  container.Bind<AppEvents::IAppEvents>().ToInstance(events);
  container.Bind<AppEvents::IRestarter>().ToInstance(restarter);
  container.Bind<IUserService>().ToInstance(users);
  container.Bind<ILoginEndpoint>().ToInstance(endpoint);
  container.Bind<Hardware::INetworkInfo>().ToInstance(network);
  container.Bind<Network::IHttpClient>(std::string("unsafe")).ToInstance(http);
  container.Bind<Utils::IUpdateScheduler>().ToInstance(scheduler);
  container.Bind<Attributes::IAttrStorage>(std::string(Storage::StorageInstaller::VolatileTag))
      .ToInstance(storage);
  SessionConnectivitySettings settings;
  settings.AllowOfflineSessions = true;
  settings.OfflineSessionTimeout = 30;
  settings.StandalonePing.Interval = 4;
  SessionConnectivityInstaller(settings).InstallBindings(container);
  // The initialisation starts both: the service follows the app events from then on.
  for (auto& init : container.ResolveList<Dependency::IInitializable>()) init->Initialize(container);
  auto bound = container.Resolve<ConnectivityService>();
  ASSERT_TRUE(bound);
  users->Registered = true;
  ErrorType type = ErrorType::Connection;
  std::optional<Base::Error> err = Base::Error(475, "no connection");
  bound->ProcessError(type, err);
  ASSERT_EQ(bound->Session(), SessionMode::Offline);
  events->TriggerGameWillRestart();
  EXPECT_EQ(bound->Session(), SessionMode::Online) << "a restart resets it";
  EXPECT_TRUE(bound->AllowOfflineSession);
  EXPECT_EQ(bound->OfflineSessionTimeout, 30);
  EXPECT_EQ(
      std::dynamic_pointer_cast<ConnectivityService>(container.Resolve<Connectivity::ISessionWatcher>()),
      bound);
  EXPECT_EQ(
      std::dynamic_pointer_cast<ConnectivityService>(container.Resolve<Connectivity::IConnectivityWatcher>()),
      bound);
  EXPECT_EQ(std::dynamic_pointer_cast<ConnectivityService>(container.Resolve<ILoginErrorPreprocessor>()),
            bound);
  ASSERT_TRUE(bound->StandalonePing());
  EXPECT_EQ(bound->StandalonePing()->Interval, 4);
  EXPECT_TRUE(bound->StandalonePing()->UseNativePing);

  Dependency::DependencyContainer without;
  without.Bind<AppEvents::IAppEvents>().ToInstance(events);
  without.Bind<AppEvents::IRestarter>().ToInstance(restarter);
  without.Bind<IUserService>().ToInstance(users);
  without.Bind<Attributes::IAttrStorage>(std::string(Storage::StorageInstaller::VolatileTag))
      .ToInstance(storage);
  settings.StandalonePing.Enable = false;
  SessionConnectivityInstaller(settings).InstallBindings(without);
  ASSERT_TRUE(without.Resolve<ConnectivityService>());
  EXPECT_FALSE(without.Resolve<ConnectivityService>()->StandalonePing());
}

}  // namespace
