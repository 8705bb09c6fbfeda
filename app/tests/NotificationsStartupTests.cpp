// The game's local notifications through the real start-up, headless: the player on level 6 with
// it in progress, the app leaves the foreground, and the platform is handed the hint for the level
// and the daily rewards, which the "nextNotif" preference lists too.
#include <gtest/gtest.h>

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/tests/AppTest.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/notifications/INotificationServicesInternal.hpp"
#include "framework/notifications/NotificationManager.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/ads-notifications/CacheNotificationCollectionModel.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/core/Clock.hpp"

namespace {

using namespace Mossglyphs::Testing;
using Lanternfold::Dependency::Services;
using Lanternfold::Notifications::Notification;

// Stands in for the device's notification service and keeps what it is handed, in order.
// Cancelling empties the list, so after a reschedule it holds the current set rather than old and
// new together.
class RecordingPlatform : public Engyn::Object,
                          public Lanternfold::Notifications::INotificationServicesInternal {
 public:
  void RequestPermissions() override {}
  bool UserAllows() override { return true; }
  void Schedule(const Notification& notification) override { Scheduled.push_back(notification); }
  void ClearReceived() override {}
  void CancelPending() override { Scheduled.clear(); }
  void SetupChannels(std::span<const Lanternfold::Notifications::NotificationChannel>) override {}
  std::vector<Notification> Scheduled;
};

class Notifications : public AppTest {};

TEST_F(Notifications, ListOnBackgroundHeadless) {
  // With no offset from UTC, the 10:00 set below is 10:00 local time on whatever machine runs the
  // test.
  Lanternfold::Utils::ScopedLocalOffset zone{0};
  ASSERT_TRUE(BootHeadlessUntilLoaded());
  Engyn::HeadlessHost& host = game->Host();
  // 2026-01-01 10:00: every reminder falls inside the sending hours.
  host.Clock().SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                           (1'767'225'600LL + 10 * 3600) * Engyn::Clock::TicksPerSecond);
  auto platform = std::make_shared<RecordingPlatform>();
  auto scheduler = Services::Resolve<Lanternfold::Notifications::NotificationManager>();
  auto notifications = Services::Resolve<GameNotificationManager>();
  ASSERT_TRUE(scheduler && notifications);
  ASSERT_TRUE(notifications->Initialized()) << "the title has started them";
  // Both managers get the same recorder, and before the app is paused, since that is when the
  // notifications are handed over.
  scheduler->SetServices(platform);
  notifications->SetNotificationServices(platform);

  auto player = Services::Resolve<PlayerModel>();
  auto levels = Services::Resolve<LevelManager>();
  ASSERT_TRUE(player && levels && levels->Levels());
  player->SetHighestLevelNotCompleted(6);
  auto level = levels->Levels()->GetLevel(6, 0);
  ASSERT_TRUE(level);
  // The saved level is what puts level 6 in progress; the hint counted below depends on it.
  player->SetSavedLevel(std::make_shared<SavedLevelModel>(*level));

  // The step between the two calls is where the game notices it has left the foreground. No step
  // follows the second call, so the list is read as the pause left it.
  host.Input().Pause(true);
  host.Step();
  host.Input().Pause(false);

  int hints = 0, rewards = 0;
  for (const Notification& n : platform->Scheduled) {
    // A hint must match in both link and channel, while a reward is counted by its link alone.
    hints += n.ExtraDataValues == "/wordhint" && n.ChannelID == "hint" ? 1 : 0;
    rewards += n.ExtraDataValues == "/dailyreward" ? 1 : 0;
  }
  EXPECT_EQ(hints, 1) << "the level in progress";
  EXPECT_EQ(rewards, 4) << "three days and the last resort";

  auto cache = CacheNotificationCollectionModel::Parse(
      Engyn::Prefs::Current().GetString(GameNotificationManager::CachePrefsKey));
  ASSERT_TRUE(cache);
  // Stops the test when the sizes differ, because the loop indexes both lists with the same i.
  ASSERT_EQ(cache->Items.size(), platform->Scheduled.size());
  for (size_t i = 0; i < cache->Items.size(); ++i) {
    EXPECT_EQ(cache->Items[i].Model.Message, platform->Scheduled[i].Message);
    EXPECT_EQ(cache->Items[i].Model.ChannelId, platform->Scheduled[i].ChannelID);
    // A notification without a link must be stored as an empty text.
    EXPECT_EQ(cache->Items[i].Model.DeepLink, platform->Scheduled[i].ExtraDataValues.value_or(""));
    // The stored value is in seconds, whatever the field's name says: midnight plus 10 hours is
    // 1767261600, and a notification due an hour later is stored as 1767265200.
    EXPECT_EQ(cache->Items[i].Model.TimeMilli,
              1'767'225'600LL + 10 * 3600 + platform->Scheduled[i].FireDelay());
  }
}

}  // namespace
