#pragma once
// What the wheel's and the subscription perks' tests start from: a fake server clock, the game
// model parsed from a small configuration, a player with a "daily_rewards" section, a wallet log,
// app events, videos with a remaining count and a counting saver.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/ads-notifications/RewardedAdsManager.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/IEconomyTracker.hpp"
#include "game/model/IGameSaver.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/store/SpinningWheelManager.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"
#include "game/store/StoreHistory.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace WheelTest {

inline Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

class WalletLog : public Engyn::Object, public IEconomyTracker {
 public:
  void TrackEconomy(const EconomyTrackData& change) override { Changes.push_back(change); }
  int Count(const std::string& category) const {
    int n = 0;
    for (const auto& c : Changes) n += c.Category == category;
    return n;
  }
  std::vector<EconomyTrackData> Changes;
};

class CountingSaver : public Engyn::Object, public IGameSaver {
 public:
  void SaveGame() override { ++Saves; }
  void SaveLocalGame() override {}
  void DeleteLocalGame() override {}
  int Saves = 0;
};

// Videos the test gives a remaining count for the wheel's source.
class CountedAds : public RewardedAdsManager {
 public:
  int32_t GetRemainingAds(AdsSource source) override {
    return source == AdsSource::DailyReward ? Remaining : 0;
  }
  int32_t Remaining = 0;
};

// Theme 0 costs "ticket" and draws from "daily"; theme 7 costs "trivia_ticket" inside (100, 200)
// days after the clock's start, for a theme change between days.
inline std::string WheelConfig(const std::string& daily) {
  return R"({"spinning_wheel": {
      "themes": [
        {"id": 0, "cost": "ticket", "rewards": "daily", "pie_normal": "pie"},
        {"id": 7, "cost": "trivia_ticket", "rewards": "daily", "start_timestamp": 1767312000, "end_timestamp": 1767484800}],
      "daily": )" +
         daily + R"(,
      "config": [{"key": "daily_reward_video_ads_max_free_spins", "value": 3}]}})";
}

inline std::string EightEntries() {
  std::string rows = "[";
  for (int i = 1; i <= 8; ++i)
    rows += std::string(i > 1 ? "," : "") + R"({"reward": {"gold": )" + std::to_string(i * 10) +
            R"(}, "weight": 1, "appear_weight": 1})";
  return rows + "]";
}

struct WheelFixture : ::testing::Test {
  static constexpr int64_t kStart = 1767225600;  // 2026-01-01 00:00 UTC
  static constexpr int64_t kDay = 86400;

  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>();
  Engyn::Testing::ScopedClock scopedClock{clock};
  ModelTest::ScopedLogCapture logs;
  std::shared_ptr<GameModel> game = std::make_shared<GameModel>();
  std::shared_ptr<PlayerModel> player;
  std::shared_ptr<WalletLog> wallet = std::make_shared<WalletLog>();
  std::shared_ptr<CountingSaver> saver = std::make_shared<CountingSaver>();
  std::shared_ptr<CountedAds> ads = std::make_shared<CountedAds>();
  std::shared_ptr<Lanternfold::AppEvents::FakeAppEvents> appEvents =
      std::make_shared<Lanternfold::AppEvents::FakeAppEvents>();
  std::shared_ptr<SpinningWheelManager> manager;

  void Configure(const std::string& config = WheelConfig(EightEntries())) {
    game->Parse(Json(config));
    game->SpinningWheelModel()->SeedRandom(7);
  }
  // A player whose "daily_rewards" is the given section (none: a new player).
  void MakePlayer(const std::string& dailyRewards = "", ResourcePool resources = {}) {
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>(std::move(resources));
    data.StoreHistory = std::make_shared<StoreHistory>();
    auto wheel = std::make_shared<SpinningWheelPlayerModel>();
    if (!dailyRewards.empty()) wheel->Parse(Json(dailyRewards));
    data.PlayerModelSpinningWheel = wheel;
    player = std::make_shared<PlayerModel>();
    player->Init(std::move(data));
  }
  void MakeManager() {
    manager = std::make_shared<SpinningWheelManager>(
        SpinningWheelManager::Services{player, game, ads, std::make_shared<SubscriptionsFeatureStatus>(),
                                       nullptr, wallet, saver, appEvents});
  }
  // The day kStart + days as a saved "date".
  static std::string SavedDay(int days) {
    const YearMonthDay d =
        YearMonthDay::FromDateTime(Lanternfold::Utils::TimeUtils::GetDateTime(kStart + days * kDay));
    return R"({"date": {"year": )" + std::to_string(d.Year) + R"(, "month": )" + std::to_string(d.Month) +
           R"(, "day": )" + std::to_string(d.Day) + "}}";
  }
  int64_t Held(const char* name) const { return player->Resources().Get(name); }
  void At(int64_t timestamp) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + timestamp * Engyn::Clock::TicksPerSecond);
  }
};

}  // namespace WheelTest
