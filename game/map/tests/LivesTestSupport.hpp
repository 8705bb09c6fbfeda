/*
 * Joins a real player, wallet, configuration provider and lives tracking to a clock and app events
 * that the test controls. MakeManager connects them, but the configuration is read and the first
 * refill made when the test triggers the loaded moment. After that a test moves the time with
 * Advance and ticks the scheduler so that the manager notices, then reads the wallet, the saved
 * timestamp or the recorded events.
 */
#pragma once
// The lives services on a fake clock: a player whose wallet holds the lives, the lives'
// configuration from a configuration model, the tracking that records every economy event, a
// scheduler ticked by hand and the app's moments triggered by hand.
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/map/LivesConfigProvider.hpp"
#include "game/map/LivesManager.hpp"
#include "game/map/LivesModel.hpp"
#include "game/map/LivesTrackingManager.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/GameLoaderTestSupport.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace LivesTest {

// Takes the text of a JSON object for the globals; the other sections are empty or null. Nothing
// is checked here: bad values reach the provider, which corrects them on loading.
inline std::shared_ptr<ConfigModel> Config(const std::string& globals) {
  using namespace Lanternfold::Attributes;
  auto config = std::make_shared<ConfigModel>();
  config->Init(JsonAttrParser().ParseString(globals)->AsDic(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(),
               MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), MakeAttr<AttrDic>(), {}, {}, nullptr, nullptr,
               nullptr, nullptr, nullptr);
  return config;
}

struct LivesWorld {
  // The order of the members matters, because they are built from top to bottom: the clock is
  // installed before the rest, and the tracking, configuration and events exist before the
  // services that take them.
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  std::shared_ptr<LivesModel> livesModel = std::make_shared<LivesModel>();
  std::shared_ptr<ConfigModel> config = Config(
      R"({"lives_max_amount": 5, "lives_refill_time_seconds": 1800, "lives_refill_cost": {"gold": 1000}})");
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<ModelTest::RecordingScheduler> scheduler =
      std::make_shared<ModelTest::RecordingScheduler>();
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::shared_ptr<LivesTrackingManager> livesTracking = std::make_shared<LivesTrackingManager>(tracking);
  std::shared_ptr<LivesConfigProvider> configProvider =
      std::make_shared<LivesConfigProvider>(config, appEvents);
  std::vector<EconomyTrackData> tracked;

  // `lives` in the wallet (with 2000 gold) and a last refill `agoSeconds` before now.
  explicit LivesWorld(int64_t lives = 5, int64_t agoSeconds = 0) {
    // The sink keeps `this`, so a world has to stay where it was constructed; a copy or a move
    // would leave the sink writing into the old object.
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { tracked.push_back(d); });
    livesModel->SetLastRefillTimestamp(Now() - agoSeconds);
    player->Init(1, std::make_shared<ResourcePool>(ResourcePool{{"lives", lives}, {"gold", 2000}}),
                 livesModel, false, nullptr);
  }

  // Passes on the members as they are at this moment, so a test that replaces the configuration
  // provider must do so first.
  std::shared_ptr<LivesManager> MakeManager() {
    return std::make_shared<LivesManager>(player, configProvider, livesTracking, scheduler, appEvents);
  }
  // Static, but it follows whichever clock is installed, so the result is the fake time only while
  // a world exists.
  static int64_t Now() { return Lanternfold::Utils::TimeUtils::Timestamp(); }
  int64_t Lives() const { return player->Resources().Get("lives"); }
  // Moves the time and nothing else; the manager acts on it at the next tick. A negative value
  // turns the clock back.
  void Advance(double seconds) { clock->AdvanceWall(seconds); }
  // (amount, category) of every lives event.
  std::vector<std::pair<int64_t, std::string>> LivesEvents() const {
    std::vector<std::pair<int64_t, std::string>> out;
    for (const auto& d : tracked)
      if (d.ResourceType == QPResourcesUtils::ResourceType::LIVE) out.emplace_back(d.Amount, d.Category);
    return out;
  }
};

}  // namespace LivesTest
