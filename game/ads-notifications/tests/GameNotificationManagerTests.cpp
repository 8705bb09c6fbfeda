// The game's local notifications over a pinned local zone and a fake device clock: the list built
// from the configuration and the player's state, the random offsets and the "nextNotif" cache,
// and what turns the list off.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/crash/IBreadcrumbManager.hpp"
#include "framework/notifications/INotificationServices.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/ads-notifications/NotificationModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/PlayerSettings.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace {

using namespace Lanternfold;
using Notifications::Notification;

constexpr int64_t kJan1 = 1'767'225'600;  // 2026-01-01 00:00, in seconds since 1970
constexpr int64_t kZone = 2 * 3600;       // the device's zone: two hours east of UTC

// Gives a wall-clock moment in the device's zone, counted in seconds as if that zone were UTC; At
// takes the zone off again. Day 0 is the first of January, so Local(0, 6, 30) is kJan1 + 23,400.
int64_t Local(int day, int h, int m = 0) {
  return kJan1 + day * 86'400LL + h * 3600 + m * 60;
}

// Stands in for the platform's permission. Allows starts true, so lists are built unless a test
// takes the permission away.
class RecordingServices : public Engyn::Object, public Notifications::INotificationServices {
 public:
  void RequestPermissions() override { ++Requests; }
  bool UserAllows() override { return Allows; }
  bool Allows = true;
  int Requests = 0;
};

class Breadcrumbs : public Engyn::Object, public Crash::IBreadcrumbManager {
 public:
  void Log(std::string_view info) override { Lines.emplace_back(info); }
  std::vector<std::string> Lines;
};

// The "notifications" rows: the general data (sending hours 9 to 21 unless given) and the rows.
std::string Rows(const std::string& rows, const std::string& general = "") {
  // The value of the general row is left open here, so `general` lands inside the same object as
  // the defaults and must begin with a comma. The other rows follow after a comma that is added
  // just when there are any; a stray one would break the array.
  return R"([{"key": "general_notification_data", "value": {"title": "notif_title", "min_hour_to_send": 9,
             "max_hour_to_send": 21)" +
         general + "}}" + (rows.empty() ? "" : ", " + rows) + "]";
}

// Builds one row. `more` goes inside the value object after the message, so it too must begin with
// a comma. The time is printed with six decimals, 4 as 4.000000, and nothing is escaped, so keys
// and messages must be plain text.
std::string Row(const char* key, double time, const char* message, const std::string& more = "") {
  return std::string(R"({"key": ")") + key + R"(", "value": {"time": )" + std::to_string(time) +
         R"(, "message": ")" + message + "\"" + more + "}}";
}

// The root with the game model, the rescue fakes, a level manager holding level 6 ("cats" across,
// "cow" down), a recording tracker and breadcrumbs; the manager made by hand over them.
class NotificationsTest : public PlayerTest::PlayerFixture {
 public:
  void SetUp() override {
    // A fixed seed makes the random offsets the same on each run, which the check that they vary
    // relies on.
    Utils::RandomUtils::InitState(5);
    SetGlobals(R"({"daily_puzzle_unlock_level": 50})", "{}");
    // The root gets the very objects the fixture holds, so a test can read the events and
    // breadcrumbs recorded through the bindings. They are bound before the root starts.
    InstallRoot([this](Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<RegionManager>().ToInstance(regions);
      c.Bind<AnimalManager>().ToInstance(animals);
      c.Bind<DailyGoalManager>().ToInstance(goals);
      c.Bind<ServerSync::IEventTracker>().ToInstance(events);
      c.Bind<Crash::IBreadcrumbManager>().ToInstance(breadcrumbs);
    });
    StartRoot();
    // Drops what starting the root logged, so a later look at the errors sees just what came
    // after.
    logs.log->Errors.clear();
    // A milestone far away: the animal is in progress, not nearly done.
    game->Parse(Attributes::JsonAttrParser().ParseString(
        R"({"animal_milestones":{"animal_milestones":[{"lvl":1,"rq_lvl":100000,"rq_piece":3}]}})"));
    // "cats" fills the first row and "cow" the first column, sharing the c. With both still to
    // find, the hint names "cow", the shorter one.
    LevelManager::StandardLevelDataHandler(*levels).HandleData(
        *Attributes::JsonAttrParser()
             .ParseString(R"({"a": {"level_id": 6, "data": {"letters": ["c", "a", "t", "s", "o", "w"],
                         "board": [["c", "a", "t", "s"], ["o", "", "", ""], ["w", "", "", ""]]}}})")
             ->AsDic());
    goals->IsEnabled = false;
    // The collaborators are handed over one by one here, before Configure calls Init with the
    // game, the player and the rows.
    manager->SetNotificationServices(services);
    manager->SetLocalizationManager(localization);
    manager->SetDailyGoalManager(goals);
    manager->SetLevelManager(levels);
    manager->SetAppEvents(appEvents);
    // The preferences are reached through a shared accessor, so a cache written by an earlier test
    // could otherwise be read as this one's.
    Engyn::Prefs::Current().DeleteKey(GameNotificationManager::CachePrefsKey);
  }
  // The largest offset is static state that a configuration with "max_offset_seconds" changes.
  // Left at 1800, it would add random seconds to the exact delays other tests expect.
  void TearDown() override { Notification::SetDefaultMaxOffset(Notification::InitialDefaultMaxOffset); }

  // Sets the clock from a Local value by taking the zone off first: Local(0, 10) becomes 08:00
  // UTC.
  void At(int64_t localSeconds) {
    fakeClock->SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                           (localSeconds - kZone) * Engyn::Clock::TicksPerSecond);
  }
  // The player on level 6 with level 6 saved and `found` found, `noAds` seconds of ad removal.
  void Start(std::vector<std::string> found = {}, int64_t noAds = 0, int32_t level = 6) {
    auto data = Data({{"en", level}});
    data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"timed_no_ads", noAds}});
    // The saving animal is put in place before the player's Init, as the last parts of the
    // player's state are also gathered before it.
    PlayerCollectionSection::Of(*player).SetSavingAnimalForInit(
        std::make_shared<SavingAnimalModel>(regions, animals));
    // The saved level is 6 whatever `level` says, so Start({}, 0, 7) gives a player who has moved
    // past the saved level.
    data.SavedLevel = std::make_shared<SavedLevelModel>(6, 0, 3, 4, 0, 0, 0);
    data.SavedLevel->WordsFound = std::move(found);
    // The data is moved away here, so all of it must be filled in above this line.
    player->Init(std::move(data));
  }
  // Builds a new model from the rows and gives it to the same manager. A test may call it again to
  // change the configuration; Start must have set up the player first.
  void Configure(const std::string& rows) {
    model = std::make_shared<NotificationModel>(Attributes::JsonAttrParser().ParseString(rows));
    manager->Init(game, player, model);
  }

  // The part of a notification that differs between cases. The defaulted comparison lets whole
  // vectors be compared, so the order of the list is tested along with its content.
  struct Expected {
    int64_t Delay;
    std::string Channel;
    std::string DeepLink;
    std::string Text;
    bool operator==(const Expected&) const = default;
  };
  // Checks the title and the extra key that all the notifications share, then keeps the rest. A
  // missing deep link becomes an empty string, so it shows up as a mismatch and not as a read of
  // an empty optional.
  static std::vector<Expected> Of(const std::vector<Notification>& list) {
    std::vector<Expected> out;
    for (const Notification& n : list) {
      EXPECT_EQ(n.Title, "Mossglyphs");
      EXPECT_EQ(n.ExtraDataKeys, "Deeplink");
      out.push_back({n.FireDelay(), n.ChannelID, n.ExtraDataValues.value_or(""), n.Message});
    }
    return out;
  }

  ModelTest::ScopedLogCapture logs;
  // Keeps the zone fixed while the fixture lives, so the expected hours don't depend on the
  // machine running the test.
  Utils::ScopedLocalOffset zone{kZone};
  std::shared_ptr<LevelManager> levels = std::make_shared<LevelManager>();
  std::shared_ptr<RecordingServices> services = std::make_shared<RecordingServices>();
  std::shared_ptr<ScreenTest::FakeLocalization> localization =
      std::make_shared<ScreenTest::FakeLocalization>();
  std::shared_ptr<ServerSync::FakeEventTracker> events = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<Breadcrumbs> breadcrumbs = std::make_shared<Breadcrumbs>();
  std::shared_ptr<AppEvents::FakeAppEvents> appEvents = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<GameNotificationManager> manager = std::make_shared<GameNotificationManager>();
  std::shared_ptr<NotificationModel> model;
};

// The localized forms of the message keys used in the rows, with the hint's word already filled
// in.
const char* kHint = "Stuck on your level? Try the word cow!";
const char* kDaily = "Your daily reward is waiting for you.";
const char* kAnimal = "An animal is waiting for your rescue.";
const char* kNoAds = "Your ad-free time is about to end.";

// One manager serves all the cases, each with its own clock, player and rows. None of them sets
// "max_offset_seconds", and the expected delays are exact to the second.
TEST_F(NotificationsTest, TheListFollowsTheClockTheConfigurationAndThePlayer) {
  // The unit of "time" depends on the row: hours from now for the hint, an hour of the day for the
  // daily reward, seconds for the animal and the ad removal.
  const std::string hint = Row("hint_data_hourly", 4, "notif_hint_message");
  // Adds two repeats at 18:30 on the following days. Built at 20:00, they are due after 22 h 30
  // min and 46 h 30 min, behind the first one at now plus "time".
  const std::string series = R"(, "repeat_days": 2, "repeat_time": "18:30")";
  struct Case {
    const char* name;
    // Decides where a four-hour hint falls against the sending hours. From 17:10 it is due at
    // 21:10, too late, and moves to 09:00, 15 h 50 min away. From 05:30 it is due at 09:30 and
    // goes to 09:00 the next day, 27 h 30 min away. From 21:00 it falls at 01:00 and is dropped.
    int64_t now;
    std::string rows;
    // Starts the player again with other state; left empty, the case keeps the plain Start of the
    // loop.
    std::function<void(NotificationsTest&)> player;
    // Delays are in seconds from `now`, in the order the list is built. At 10:00 a 19:00 reward
    // for three days gives 33, 57 and 81 hours, starting tomorrow. The last resort comes after
    // them although it may be earlier: 9 hours with no relaxing days, 7 * 24 + 9 with seven.
    std::vector<Expected> expected;
  };
  // For the ad removal the row's time is taken from what is left: 3600 - 600 = 3000, while 500 -
  // 600 is below zero and gives nothing. An unreadable repeat time such as "18h30" or "24:00"
  // costs the whole series, its first notification included, but leaves the other rows alone.
  const std::vector<Case> cases = {
      {"a hint due at 10:30 stays",
       Local(0, 6, 30),
       Rows(hint),
       {},
       {{4 * 3600, "hint", "/wordhint", kHint}}},
      {"a hint due at 21:10 waits for 09:00",
       Local(0, 17, 10),
       Rows(hint),
       {},
       {{15 * 3600 + 50 * 60, "hint", "/wordhint", kHint}}},
      {"a hint due at 09:30 waits for 09:00 tomorrow",
       Local(0, 5, 30),
       Rows(hint),
       {},
       {{27 * 3600 + 30 * 60, "hint", "/wordhint", kHint}}},
      {"a hint due at 01:00, built the evening before, is dropped", Local(0, 21), Rows(hint), {}, {}},
      {"the shortest word not found",
       Local(0, 10),
       Rows(hint),
       [](NotificationsTest& t) { t.Start({"cow"}); },
       {{4 * 3600, "hint", "/wordhint", "Stuck on your level? Try the word cats!"}}},
      {"every word found: no hint",
       Local(0, 10),
       Rows(hint),
       [](NotificationsTest& t) {
         // With both words of the level found there is none left to name, so the hint is left out
         // and not sent with a blank word.
         t.Start({"cow", "cats"});
       },
       {}},
      {"a saved level behind the player's: no hint",
       Local(0, 10),
       Rows(hint),
       [](NotificationsTest& t) { t.Start({}, 0, 7); },
       {}},
      {"three daily rewards at 19:00, quiet hours aside",
       Local(0, 10),
       Rows(Row("daily_reward_data", 19, "notif_daily_reward_message"),
            R"(, "total_daily_days": 3, "max_hour_to_send": 18)"),
       {},
       {{33 * 3600, "generic", "/dailyreward", kDaily},
        {57 * 3600, "generic", "/dailyreward", kDaily},
        {81 * 3600, "generic", "/dailyreward", kDaily},
        {9 * 3600, "generic", "/dailyreward", kDaily}}},
      {"the last resort on the day after relaxing",
       Local(0, 10),
       Rows(Row("daily_reward_data", 19, "notif_daily_reward_message"), R"(, "total_time_to_relax_days": 7)"),
       {},
       {{(7 * 24 + 9) * 3600, "generic", "/dailyreward", kDaily}}},
      {"a series built at 20:00: now plus its time, then 18:30 on the next two days",
       Local(0, 20),
       Rows(Row("animal_incomplete", 1800, "notif_animal_incomplete_message", series)),
       {},
       {{1800, "generic", "/animalincomplete", kAnimal},
        {22 * 3600 + 30 * 60, "generic", "/animalincomplete", kAnimal},
        {46 * 3600 + 30 * 60, "generic", "/animalincomplete", kAnimal}}},
      {"a series without time adds nothing",
       Local(0, 20),
       Rows(Row("animal_incomplete", 0, "notif_animal_incomplete_message", series)),
       {},
       {}},
      {"ad removal with 3600 s left ends in 3000 s",
       Local(0, 10),
       Rows(Row("no_ads_expire_data", 600, "notif_no_ads_expire_message")),
       [](NotificationsTest& t) { t.Start({}, 3600); },
       {{3000, "generic", "/noadsexpire", kNoAds}}},
      {"ad removal with 500 s left: none",
       Local(0, 10),
       Rows(Row("no_ads_expire_data", 600, "notif_no_ads_expire_message")),
       [](NotificationsTest& t) { t.Start({}, 500); },
       {}},
      {"a bad repeat time skips only its series",
       Local(0, 10),
       Rows(Row("animal_incomplete", 1800, "notif_animal_incomplete_message",
                R"(, "repeat_days": 2, "repeat_time": "18h30")") +
                ", " + Row("daily_reward_data", 19, "notif_daily_reward_message"),
            R"(, "total_daily_days": 1)"),
       {},
       {{33 * 3600, "generic", "/dailyreward", kDaily}, {9 * 3600, "generic", "/dailyreward", kDaily}}},
      {"a repeat time out of the clock's range skips its series",
       Local(0, 10),
       Rows(Row("animal_incomplete", 1800, "notif_animal_incomplete_message",
                R"(, "repeat_days": 1, "repeat_time": "24:00")")),
       {},
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    At(c.now);
    // A plain start comes before the case's own, so found words or ad removal from the case before
    // don't carry over. The configuration comes last because Init is given the player.
    Start();
    if (c.player) c.player(*this);
    Configure(c.rows);
    EXPECT_EQ(Of(manager->Notifications()), c.expected);
  }
}

// A billion reward days and a hundred repeats ask for far more than the limit. The test also shows
// that the list is cut without first building all of them, which would not finish in reasonable
// time or memory.
TEST_F(NotificationsTest, AnUnboundedRepeatIsCappedLatestFirst) {
  At(Local(0, 10));
  Start();
  Configure(Rows(Row("daily_reward_data", 19, "notif_daily_reward_message") + ", " +
                     Row("animal_incomplete", 1800, "notif_animal_incomplete_message",
                         R"(, "repeat_days": 100, "repeat_time": "18:30")"),
                 R"(, "total_daily_days": 1000000000)"));
  const auto list = manager->Notifications();
  ASSERT_EQ(list.size(), GameNotificationManager::MaxNotifications);
  // The earliest kept: the series' first, the first reward, the first repeat; the last kept is
  // earlier than every one dropped (day 33 onwards of both series).
  EXPECT_EQ(list[0].FireDelay(), 33 * 3600) << "the first daily reward";
  int64_t latest = 0;
  for (const auto& n : list) latest = std::max(latest, n.FireDelay());
  // Day 32 is the last that fits: its reward is due after 32 * 24 + 9 = 777 hours, under the limit
  // of 792, while the one of day 33 would come after 801.
  EXPECT_LT(latest, 33 * 86400);
  for (const auto& e : logs.log->Errors) ADD_FAILURE() << e;
}

// With offsets on, the delays can't be written down beforehand, so they are checked against a
// range and the cache is checked against the list that was returned.
TEST_F(NotificationsTest, OffsetsStayInRangeAndTheCacheHoldsTheChosenMoments) {
  At(Local(0, 10));
  Start({}, 3600);
  Configure(Rows(Row("no_ads_expire_data", 600, "notif_no_ads_expire_message") + ", " +
                     Row("daily_reward_data", 19, "notif_daily_reward_message"),
                 R"(, "total_daily_days": 2, "max_offset_seconds": 1800)"));
  // Init passes the configured limit on to the static default of Notification, which TearDown puts
  // back.
  EXPECT_EQ(Notification::DefaultMaxOffset(), 1800);
  const auto list = manager->Notifications();
  // Stops the test on another size, since the loops below use the list's index to read the four
  // entries of `base`.
  ASSERT_EQ(list.size(), 4u);
  // Two daily rewards, the last resort (today's 19:00, no relaxing days) and the ad removal's end.
  const int64_t base[] = {33 * 3600, 57 * 3600, 9 * 3600, 3000};
  // The expected cache is put together from the returned list, so it matches just when the cache
  // holds the moments that were drawn and not a second draw.
  std::string expected = R"({"items":[)";
  for (size_t i = 0; i < list.size(); ++i) {
    // An offset can only delay: the ad removal's end may come from 3000 to 4800 seconds from now,
    // both ends included.
    EXPECT_GE(list[i].FireDelay(), base[i]);
    EXPECT_LE(list[i].FireDelay(), base[i] + 1800);
    // "TimeMilli" holds local seconds, the moment of building plus the delay. Without an offset
    // the ad removal's end would be Local(0, 10) + 3000.
    expected += std::string(i ? "," : "") + R"({"TimeMilli":)" +
                std::to_string(Local(0, 10) + list[i].FireDelay()) + R"(,"Message":")" + list[i].Message +
                R"(","ChannelId":"generic","DeepLink":")" + *list[i].ExtraDataValues + R"("})";
  }
  EXPECT_EQ(Engyn::Prefs::Current().GetString(GameNotificationManager::CachePrefsKey), expected + "]}");
  // The range check alone would also pass with no offsets at all, so at least one delay must
  // differ from its base.
  bool varied = false;
  for (size_t i = 0; i < list.size(); ++i) varied |= list[i].FireDelay() != base[i];
  EXPECT_TRUE(varied) << "the seeded offsets are drawn";
  // One breadcrumb is written for each notification, in list order, so index 3 is the ad removal's
  // end.
  ASSERT_EQ(breadcrumbs->Lines.size(), 4u);
  EXPECT_EQ(breadcrumbs->Lines[3], std::string("[Notification] message: ") + kNoAds +
                                       " | extraDataKeys: Deeplink | extraDataValues: /noadsexpire");
}

// Goes through the switches one after another on a single manager: the player's setting, the
// platform's permission, a pending restart, an empty configuration and disposal. The steps build
// on each other, so their order matters.
TEST_F(NotificationsTest, SwitchedOffDisallowedOrRestartingBuildsNothing) {
  At(Local(0, 10));
  Start();
  Configure(Rows(Row("daily_reward_data", 19, "notif_daily_reward_message"), R"(, "total_daily_days": 1)"));
  EXPECT_TRUE(GameNotificationManager().Notifications().empty()) << "nothing before the title's Init";
  ASSERT_EQ(manager->Notifications().size(), 2u) << "the reward and the last resort";
  // Kept to compare with later. It must not be empty, or the check that switching off leaves the
  // cache alone would prove nothing.
  const std::string cache = Engyn::Prefs::Current().GetString(GameNotificationManager::CachePrefsKey);
  ASSERT_NE(cache, "");

  // Fires the game-loaded event and returns the data of the first status event it causes, or
  // "none". Old events are cleared first, so an earlier status can't be mistaken for a new one.
  auto status = [this] {
    events->Events.clear();
    appEvents->TriggerGameWasLoaded();
    for (const auto& e : events->Events)
      if (e.Name == GameNotificationManager::StatusEvent)
        return Attributes::JsonAttrSerializer().SerializeString(e.Data);
    return std::string("none");
  };
  EXPECT_EQ(status(), R"({"notification":{"enabled":true}})");

  player->Profile.Settings()->NotificationsEnabled = false;
  Start({"cow"});
  // Set again after Start, which initializes the player anew, so the setting is surely off when
  // the list is asked for.
  player->Profile.Settings()->NotificationsEnabled = false;
  EXPECT_TRUE(manager->Notifications().empty());
  // Switched off, the manager returns early and leaves the stored moments as they were. This
  // differs from an enabled build with nothing to send, which writes an empty list further down.
  EXPECT_EQ(Engyn::Prefs::Current().GetString(GameNotificationManager::CachePrefsKey), cache) << "kept";
  EXPECT_EQ(status(), R"({"notification":{"enabled":false}})");

  player->Profile.Settings()->NotificationsEnabled = true;
  // The reported status needs both the player's setting and the platform's permission; here the
  // setting is on and the answer is still false.
  services->Allows = false;
  EXPECT_TRUE(manager->Notifications().empty()) << "the platform does not allow them";
  EXPECT_EQ(status(), R"({"notification":{"enabled":false}})");

  services->Allows = true;
  // The restart blocks the list until the game-loaded event, which lifts the block again with no
  // new Init.
  appEvents->TriggerGameWillRestart();
  EXPECT_TRUE(manager->Notifications().empty()) << "a restart is pending";
  appEvents->TriggerGameWasLoaded();
  EXPECT_EQ(manager->Notifications().size(), 2u);

  // Nothing to schedule: the cache is emptied.
  Configure(Rows(""));
  EXPECT_TRUE(manager->Notifications().empty());
  EXPECT_EQ(Engyn::Prefs::Current().GetString(GameNotificationManager::CachePrefsKey), R"({"items":[]})");
  // Disposal must unhook the manager from the app events; otherwise the trigger below would still
  // record a status.
  manager->Dispose();
  events->Events.clear();
  appEvents->TriggerGameWasLoaded();
  EXPECT_TRUE(events->Events.empty()) << "disposed: no longer hooked";
}

// Rows of the wrong kind read as their defaults; only that entry is lost.
TEST(NotificationModel, BadRowsReadAsDefaultsAndHoursAreClamped) {
  // Captures the log before the model is made, because the rows are read in its constructor.
  ModelTest::ScopedLogCapture logs;
  NotificationModel model(Attributes::JsonAttrParser().ParseString(R"([
      "not a row",
      {"key": "general_notification_data", "value": {"title": 5, "max_offset_seconds": "1800",
        "total_daily_days": 3, "total_time_to_relax_days": 7.9, "max_hour_to_send": 30, "min_hour_to_send": -2}},
      {"key": "hint_data_hourly", "value": {"time": "soon", "message": "notif_hint_message"}},
      {"key": "daily_reward_data", "value": {"time": 1, "message": "first"}},
      {"key": "daily_reward_data", "value": {"time": 19, "message": "notif_daily_reward_message"}},
      {"key": "finish_daily_data", "value": [1, 2]},
      {"key": "no_ads_expire_data", "value": {"time": 600, "message": ["x"]}}])"));
  EXPECT_EQ(model.Title(), "");
  EXPECT_EQ(model.MaxOffsetSeconds(), 0);
  EXPECT_EQ(model.TotalDailyDays(), 3);
  // A fraction is cut off, 7.9 to 7, while the string "1800" above is not converted and reads as
  // 0.
  EXPECT_EQ(model.LastReminderOffsetDays(), 7);
  // Hours are brought into 0 to 23: 30 becomes 23 and -2 becomes 0.
  EXPECT_EQ(model.MaxHourToSend(), 23);
  EXPECT_EQ(model.MinHourToSend(), 0);
  // Each field falls back by itself: the hint loses its unreadable time but keeps its message, and
  // the ad removal below the other way round.
  EXPECT_EQ(model.GetNotificationData(GameNotificationType::LEVEL_HINT).Time, 0.f);
  EXPECT_EQ(model.GetNotificationData(GameNotificationType::LEVEL_HINT).Message, "notif_hint_message");
  EXPECT_EQ(model.GetNotificationData(GameNotificationType::DAILY_REWARD).Time, 19.f) << "the later row";
  EXPECT_EQ(model.GetNotificationData(GameNotificationType::FINISH_DAILY_PUZZLE).Message, "");
  EXPECT_EQ(model.GetNotificationData(GameNotificationType::NO_ADS_EXPIRE).Time, 600.f);
  EXPECT_EQ(model.GetNotificationData(GameNotificationType::NO_ADS_EXPIRE).Message, "");
  EXPECT_EQ(model.GetNotificationData(GameNotificationType::NEW_DAILY_GOAL).Time, 0.f) << "missing";
  EXPECT_TRUE(logs.log->Errors.empty()) << "bad rows are warnings";

  // The shipped rows.
  std::ifstream file(std::string(MG_SOURCE_DIR) + "/content-src/game.json");
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  auto shipped = Attributes::JsonAttrParser().ParseString(text);
  NotificationModel content(
      shipped->AsDic()->Get("config")->AsDic()->Get("globals")->AsDic()->Get("notifications"));
  // The model holds the localization key; the manager's notifications carry the text made from it.
  EXPECT_EQ(content.Title(), "notif_title");
  EXPECT_EQ(content.MaxOffsetSeconds(), 1800);
  EXPECT_EQ(content.TotalDailyDays(), 3);
  EXPECT_EQ(content.LastReminderOffsetDays(), 7);
  EXPECT_EQ(content.MinHourToSend(), 9);
  EXPECT_EQ(content.MaxHourToSend(), 21);
  // The same units as in the list test: 4 hours, 19 o'clock, 600 seconds, and 86400 seconds for
  // one day.
  EXPECT_EQ(content.GetNotificationData(GameNotificationType::LEVEL_HINT).Time, 4.f);
  EXPECT_EQ(content.GetNotificationData(GameNotificationType::DAILY_REWARD).Time, 19.f);
  EXPECT_EQ(content.GetNotificationData(GameNotificationType::FINISH_DAILY_PUZZLE).Time, 12.f);
  EXPECT_EQ(content.GetNotificationData(GameNotificationType::NO_ADS_EXPIRE).Time, 600.f);
  EXPECT_EQ(content.GetNotificationData(GameNotificationType::ANIMAL_NEARLY_DONE).Time, 86400.f);
  EXPECT_TRUE(logs.log->Errors.empty());
}

}  // namespace
