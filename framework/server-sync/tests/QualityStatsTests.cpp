/*
 * Checks how HTTP answers and frame times are gathered and reported as tracked events. A wrapping
 * HTTP client sums answers by URL and status code; when the app goes to the background, the
 * collector tracks one event for each URL and code, then one with the overall statistics, and
 * empties the sums. The Stats fixture joins both to one settable clock and to device parts with
 * fixed values, so the reports can be compared as exact text. Separate tests cover removal during
 * a scheduler pass, required parts, and what the installer binds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyContainerExtensions.hpp"
#include "framework/hardware/FakeDeviceInfo.hpp"
#include "framework/hardware/IAppInfo.hpp"
#include "framework/hardware/INetworkInfo.hpp"
#include "framework/hardware/IStorageInfo.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/server-sync/LanternfoldQualityStats.hpp"
#include "framework/server-sync/QualityStatsHttpClient.hpp"
#include "framework/server-sync/QualityStatsInstaller.hpp"
#include "framework/utils/FakeUpdateScheduler.hpp"
#include "framework/utils/UpdateScheduler.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold;
using namespace Lanternfold::ServerSync;
using Network::HttpRequest;
using Network::HttpResponse;

std::string Json(const Attributes::AttrPtr<Attributes::AttrDic>& d) {
  return Attributes::JsonAttrSerializer().SerializeString(d);
}

// Inside this namespace the class hides the Lanternfold::Network namespace, so the code below has
// to write Lanternfold::Network in full.
class Network : public Hardware::INetworkInfo {
 public:
  Hardware::INetworkInfoStatus Connectivity() override {
    return Hardware::INetworkInfoStatus::ReachableViaWWAN;
  }
  std::optional<std::string> Proxy() override { return proxy; }
  std::optional<std::string> IpAddress() override { return std::nullopt; }
  // Set by a test before a report; left empty, it means that there is no proxy.
  std::optional<std::string> proxy;
};

class Storage : public Hardware::IStorageInfo {
 public:
  uint64_t TotalStorage() override { return 4096; }
  uint64_t FreeStorage() override { return 1024; }
  uint64_t UsedStorage() override { return 3072; }
};

class App : public Hardware::IAppInfo {
 public:
  std::string SeedId() override { return "seed"; }
  std::string Id() override { return "com.test"; }
  std::string StoreId() override { return "store"; }
  std::string Version() override { return "1.2.3"; }
  std::string ShortVersion() override { return "1.2"; }
  std::string Language() override { return "en"; }
  std::string Country() override { return "GB"; }
};

// One answer: status, bytes, bytes per second, connection and transfer seconds.
std::shared_ptr<HttpResponse> Answer(int status, double size, double speed, double conn, double trans) {
  auto r = std::make_shared<HttpResponse>(status);
  r->SetDownloadSize(size);
  r->SetDownloadSpeed(speed);
  r->SetConnectionDuration(conn);
  r->SetTransferDuration(trans);
  return r;
}

struct Stats : ::testing::Test {
  std::shared_ptr<Lanternfold::Network::FakeHttpClient> http =
      std::make_shared<Lanternfold::Network::FakeHttpClient>();
  std::shared_ptr<QualityStatsHttpClient> client = std::make_shared<QualityStatsHttpClient>(http);
  std::shared_ptr<FakeEventTracker> tracker = std::make_shared<FakeEventTracker>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Hardware::FakeDeviceInfo> device = std::make_shared<Hardware::FakeDeviceInfo>();
  std::shared_ptr<Network> network = std::make_shared<Network>();
  // The shared clock, in seconds. The collector is built while it reads 100, so the time to map is
  // counted from there.
  double now = 100;
  std::shared_ptr<LanternfoldQualityStats> stats;

  Stats() {
    client->Clock = [this] { return now; };
    device->Network = network;
    device->Storage = std::make_shared<Storage>();
    device->App = std::make_shared<App>();
    stats = std::make_shared<LanternfoldQualityStats>([this] { return now; });
    // Fixed numbers replace the real cache size and target frame rate, which would differ between
    // machines and break the text comparisons.
    stats->CacheSize = [] { return int64_t{777}; };
    stats->TargetFrameRate = [] { return 60; };
    stats->SetHttpClient(client);
    stats->SetEventTracker(tracker);
    stats->SetDeviceInfo(device);
    stats->SetAppEvents(events);
  }

  // Sends one request and has it answered after exactly wait seconds of the shared clock. The
  // answer has to arrive before Send returns, since the callback holds a reference to a local
  // counter.
  void Request(const std::string& url, std::shared_ptr<HttpResponse> answer, double wait) {
    auto request = std::make_shared<HttpRequest>();
    request->SetUrl(url);
    int answered = 0;
    const double start = now;
    // The clock moves while the request is being answered, between the two moments the client
    // reads it, so the client sees wait as the elapsed time.
    http->On(url, [this, answer, start, wait](const HttpRequest&) {
      now = start + wait;
      return answer;
    });
    client->Send(request, [&answered](const std::shared_ptr<HttpResponse>&) { ++answered; });
    EXPECT_EQ(answered, 1);
    // A script can match by the start of a URL, so one left over from /u1 could also answer /u10.
    http->ClearScripts();
  }
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : tracker->Events) names.push_back(e.Name);
    return names;
  }
  std::string Performance(size_t i) const {
    return Json(tracker->Events.at(i).Data->Get("client")->AsDic()->Get("performance")->AsDic());
  }
};

TEST_F(Stats, SumsPerUrlWithoutTheQueryAndPerCode) {
  Request("https://api.test/1/d/packet?session_id=secret", Answer(200, 2048, 1024, 0.5, 1.5), 3);
  Request("https://api.test/1/d/packet?session_id=other", Answer(200, 1024, 3072, 0.5, 0.5), 1);
  Request("https://api.test/1/d/packet#x", Answer(500, 0, 0, 1, 0), 1);
  Request("https://api.test/1/d/track", Answer(200, 512, 0, 0, 0), 0);
  // Four requests give two entries: the query and the fragment are cut off, so all three packet
  // requests share one URL.
  ASSERT_EQ(client->getStats().size(), 2u);
  EXPECT_EQ(client->getStats()[0].first, "https://api.test/1/d/packet");

  events->TriggerWillGoBackground();
  // Packet with code 200, packet with code 500 and track with code 200 make three request events;
  // the overall statistics come last.
  EXPECT_EQ(Names(),
            (std::vector<std::string>{"client_performance.http_request", "client_performance.http_request",
                                      "client_performance.http_request", "client_performance.stats"}));
  for (const auto& e : tracker->Events) EXPECT_TRUE(e.System) << e.Name;
  // Two answers are averaged, with sizes and speeds divided by 1024: (2048 + 1024) / 2 gives 1.5
  // and (1024 + 3072) / 2 gives 2.0. Connection and transfer take 2 s and 1 s, so the time is 1.5.
  // The wait is what remains of the elapsed time: 3 - 2 = 1 and 1 - 1 = 0, so 0.5.
  EXPECT_EQ(
      Performance(0),
      R"({"url":"https://api.test/1/d/packet","code":"200","number_calls":2,"avg_size":1.5,)"
      R"("avg_download_speed":2.0,"avg_time":1.5,"avg_wait_time":0.5,"avg_conn_time":0.5,"avg_trans_time":1.0})");
  // rfind with position 0 can match just at the start, so this asks whether the text begins so,
  // leaving the averages unchecked.
  EXPECT_EQ(Performance(1).rfind(R"({"url":"https://api.test/1/d/packet","code":"500","number_calls":1,)", 0),
            0u);
  EXPECT_EQ(Performance(2).rfind(R"({"url":"https://api.test/1/d/track","code":"200","number_calls":1,)", 0),
            0u);
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(Performance(i).find("secret"), std::string::npos);
  // The total covers all codes and URLs: 2048 + 1024 + 0 + 512 = 3584 bytes, which is 3.5.
  EXPECT_NE(Performance(3).find(R"("total_data_downloaded":3.5,)"), std::string::npos) << Performance(3);
  EXPECT_TRUE(client->getStats().empty());

  tracker->Events.clear();
  events->TriggerWillGoBackground();
  // With the sums emptied, a second report has no request events, but the overall statistics are
  // still sent and their total starts again from zero.
  EXPECT_EQ(Names(), (std::vector<std::string>{"client_performance.stats"}));
  EXPECT_NE(Performance(0).find(R"("total_data_downloaded":0.0,)"), std::string::npos) << Performance(0);
}

TEST_F(Stats, UrlEntriesAreBounded) {
  for (size_t i = 0; i < QualityStatsHttpClient::MaxUrls + 10; ++i)
    Request("https://api.test/u" + std::to_string(i), Answer(200, 0, 0, 0, 0), 0);
  // u3 got its own entry before the table filled up; the query is cut, so this adds to that entry
  // and not to the shared one.
  Request("https://api.test/u3?again", Answer(200, 0, 0, 0, 0), 0);
  const auto& all = client->getStats();
  ASSERT_EQ(all.size(), QualityStatsHttpClient::MaxUrls);
  EXPECT_EQ(all.back().first, QualityStatsHttpClient::OtherUrl);
  // The shared entry takes one of the MaxUrls places, leaving MaxUrls - 1 for single URLs. Of the
  // MaxUrls + 10 different URLs, 11 are therefore summed here.
  EXPECT_EQ(all.back().second.Requests.at(0).second.Amount, 11);
  EXPECT_EQ(all[3].second.Requests.at(0).second.Amount, 2) << "a URL already held keeps its entry";
}

TEST_F(Stats, TimeToMapOnceAndTheStatsSections) {
  now = 112.5;
  events->TriggerGameWasLoaded();
  EXPECT_DOUBLE_EQ(stats->TimeToMap(), 12.5);
  now = 200;
  events->TriggerGameWasLoaded();
  EXPECT_DOUBLE_EQ(stats->TimeToMap(), 12.5) << "taken once";
  network->proxy = "http://proxy.test:3128";
  events->TriggerWillGoBackground();
  ASSERT_EQ(tracker->Events.size(), 1u);
  const auto client = tracker->Events[0].Data->Get("client")->AsDic();
  // The sections are compared as a list, so their order is fixed as well as their names.
  EXPECT_EQ(client->Keys(), (std::vector<std::string>{"memory_stats", "storage_stats", "app_info", "mobile",
                                                      "network_stats", "performance", "device_stats"}));
  EXPECT_EQ(Json(client->Get("storage_stats")->AsDic()),
            R"({"free_storage":1.0,"total_storage":4.0,"used_storage":3.0})");
  EXPECT_EQ(Json(client->Get("app_info")->AsDic()),
            R"({"seed_id":"seed","id":"com.test","version":"1.2.3","short_version":"1.2","language":"en",)"
            R"("country":"GB","stored_id":"store"})");
  // The proxy address is split: its host goes in as text and its port as a number, without the
  // scheme.
  EXPECT_EQ(Json(client->Get("network_stats")->AsDic()),
            R"({"connectivity":"ReachableViaWWAN","proxy_host":"proxy.test","port_proxy":3128})");
  EXPECT_EQ(Json(client->Get("performance")->AsDic()),
            R"({"size_cache_dir":777,"time_to_map":12.5,"total_data_downloaded":0.0,"avg_frame":0.0,)"
            R"("variance_frame":0.0,"target_frame_rate":60})");

  network->proxy.reset();
  events->TriggerWillGoBackground();
  const auto later = tracker->Events[1].Data->Get("client")->AsDic();
  // The time to map goes out with one report and is left out of later ones.
  EXPECT_FALSE(later->Get("performance")->AsDic()->ContainsKey("time_to_map"));
  // Without a proxy both keys stay, with an empty host and port -1.
  EXPECT_EQ(Json(later->Get("network_stats")->AsDic()),
            R"({"connectivity":"ReachableViaWWAN","proxy_host":"","port_proxy":-1})");
}

TEST_F(Stats, FrameTimeAverageAndVariance) {
  EXPECT_EQ(stats->GetAverageFrameTime(), 0.0f);
  EXPECT_EQ(stats->GetVarianceFrameTime(), 0.0f);
  stats->AddFrameTime(0.5f);  // n 1: sum 0.5, (0.5 - 0.5)^2
  stats->AddFrameTime(1.5f);  // n 2: sum 2, (1.5 - 1)^2
  // The sum is divided by one more than the number of frames: two frames with sum 2 give 2/3.
  EXPECT_FLOAT_EQ(stats->GetAverageFrameTime(), 2.0f / 3.0f);
  // Each deviation is taken from the mean at the time its frame was added, 0 and then 0.5 squared,
  // and the sum has the same divisor of 3.
  EXPECT_FLOAT_EQ(stats->GetVarianceFrameTime(), 0.25f / 3.0f);
  auto scheduler = std::make_shared<Utils::FakeUpdateScheduler>();
  // The scheduler's pass takes its frame time from this function. One frame of 1.0 brings the sum
  // to 3 over three frames, hence 3/4 below.
  stats->FrameTime = [] { return 1.0f; };
  stats->SetScheduler(scheduler);
  scheduler->Frame();
  EXPECT_FLOAT_EQ(stats->GetAverageFrameTime(), 3.0f / 4.0f);
  stats->Dispose();
  scheduler->Frame();
  EXPECT_FLOAT_EQ(stats->GetAverageFrameTime(), 3.0f / 4.0f) << "disposed: off the scheduler";
  events->TriggerWillGoBackground();
  EXPECT_TRUE(tracker->Events.empty()) << "and off the app events";
}

// The scheduler calls every registration of a pass, also one taken off during it: a collector
// destroyed by an earlier registration is not reached through what the scheduler holds.
TEST(QualityStatsTest, ACollectorDestroyedDuringASchedulerPassIsNotCalledInIt) {
  // Destroys the collector from inside a scheduler pass once armed. target points at the test's
  // own unique_ptr, which has to outlive the passes.
  struct Destroyer : Utils::IUpdateable {
    void Update() override {
      if (armed) target->reset();
    }
    std::unique_ptr<LanternfoldQualityStats>* target = nullptr;
    bool armed = false;
  };
  // The real scheduler is needed here, because the order of calls within a pass is what is being
  // tested.
  auto scheduler = std::make_shared<Utils::UpdateScheduler>();
  auto stats = std::make_unique<LanternfoldQualityStats>([] { return 0.0; });
  int frames = 0;
  stats->FrameTime = [&frames] {
    ++frames;
    return 0.0f;
  };
  auto destroyer = std::make_shared<Destroyer>();
  destroyer->target = &stats;
  scheduler->Add(destroyer);
  // This pass runs before the collector is registered, which settles the destroyer ahead of it. In
  // the other order the collector would be called before it is destroyed, and the test would show
  // nothing.
  scheduler->Update(0.1f, 0.1f);  // the destroyer first in the pass's order
  stats->SetScheduler(scheduler);
  scheduler->Update(0.1f, 0.1f);
  // Shows that the collector is really called by the scheduler; without this, an unchanged count
  // below would prove nothing.
  ASSERT_EQ(frames, 1);
  destroyer->armed = true;
  scheduler->Update(0.1f, 0.1f);
  EXPECT_EQ(stats, nullptr);
  EXPECT_EQ(frames, 1);
  // A later pass does not reach the collector either. The destroyer resets its pointer again,
  // which does nothing on an empty one.
  scheduler->Update(0.1f, 0.1f);
  EXPECT_EQ(frames, 1);
}

TEST(QualityStatsTest, RequiredPartsAndTheirTexts) {
  try {
    QualityStatsHttpClient client(nullptr);
    // Reached just when the constructor did not throw.
    FAIL();
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "_client cannot be null or empty!");
  }
  LanternfoldQualityStats stats;
  try {
    stats.SetAppEvents(nullptr);
    FAIL();
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "_appEvents cannot be null or empty!");
  }
  // Without a tracker the report still empties the statistics.
  auto http = std::make_shared<Lanternfold::Network::FakeHttpClient>();
  auto client = std::make_shared<QualityStatsHttpClient>(http);
  client->NewTrace("https://a.test/x", 0, *Answer(200, 0, 0, 0, 0));
  client->NewTrace("", 0, *Answer(200, 0, 0, 0, 0));
  EXPECT_EQ(client->getStats().size(), 1u) << "an answer without a URL is not counted";
  stats.SetHttpClient(client);
  // Called directly, since this collector was given no app events that could trigger it.
  stats.OnAppWillGoBackground();
  EXPECT_TRUE(client->getStats().empty());
}

TEST(QualityStatsInstallerTest, DecoratesTheClientUnlessEmpty) {
  for (bool useEmpty : {false, true}) {
    SCOPED_TRACE(useEmpty);
    Dependency::DependencyContainer container;
    auto http = std::make_shared<Lanternfold::Network::FakeHttpClient>();
    // The plain client has to be bound before the installer runs, so that there is something to
    // wrap.
    container.Bind<Lanternfold::Network::IHttpClient>().ToInstance(http);
    container.Bind<IEventTracker>().ToInstance(std::make_shared<FakeEventTracker>());
    container.Bind<AppEvents::IAppEvents>().ToInstance(std::make_shared<AppEvents::FakeAppEvents>());
    container.Bind<Utils::IUpdateScheduler>().ToInstance(std::make_shared<Utils::FakeUpdateScheduler>());
    QualityStatsInstaller installer;
    EXPECT_FALSE(installer.Settings.UseEmpty);
    installer.Settings.UseEmpty = useEmpty;
    installer.InstallBindings(container);
    auto resolved = container.Resolve<Lanternfold::Network::IHttpClient>();
    auto decorator = std::dynamic_pointer_cast<QualityStatsHttpClient>(resolved);
    EXPECT_EQ(decorator != nullptr, !useEmpty);
    // With UseEmpty the resolve gives null instead of a collector, so callers have to expect that
    // there is none.
    auto stats = container.Resolve<LanternfoldQualityStats>();
    EXPECT_EQ(stats != nullptr, !useEmpty);
    if (useEmpty) continue;
    // The decorator wraps the very client bound above, so that client still does the sending.
    EXPECT_EQ(decorator->Inner(), http);
    auto request = std::make_shared<HttpRequest>();
    request->SetUrl("https://api.test/a?session_id=s");
    http->On("https://api.test/", 200);
    // Sending without a callback is allowed and the answer is still counted.
    resolved->Send(request, nullptr);
    ASSERT_EQ(decorator->getStats().size(), 1u);
    EXPECT_EQ(decorator->getStats()[0].first, "https://api.test/a");
    decorator->Dispose();
    // A second Dispose has to do no harm.
    decorator->Dispose();
    EXPECT_TRUE(http->Disposed()) << "the wrapped client is disposed through the decorator";
  }
}

}  // namespace
