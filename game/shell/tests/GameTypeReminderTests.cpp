// The reminders' settings and the player's reminder state on a fake clock: the rows, the due test,
// the cooldown and the save section.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/utils/TimeUtils.hpp"
#include "game/model/GameTypeReminderModel.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "platform/engyn/core/Clock.hpp"
#include "platform/engyn/testing/ScopedClock.hpp"

namespace {

using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

// Lets a test write settings or a save as inline text, odd shapes such as a bare number included,
// and hand the models the attribute tree they read.
AttrPtr<Lanternfold::Attributes::Attr> Json(const std::string& text) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(text);
}

// Far from zero on purpose, because a stamp of 0 means never played or never reminded. The save
// test at the end uses the same number as its stored stamp.
constexpr int64_t kStart = 1'800'000'000;  // seconds since 1970
constexpr int64_t kDay = 86'400;

// The time between is 172800 seconds, or 2 * kDay, and the cooldown 86400, or one kDay; the tests
// step to one second before these limits and then onto them. The minimum level is joined into the
// last row, and its default of 0 holds nobody back.
std::shared_ptr<GameTypeReminderModel> Settings(int minDaily = 0) {
  return std::make_shared<GameTypeReminderModel>(Json(
      R"([{"key": "game_type_reminder_enabled", "value": true},
          {"key": "game_type_reminder_time_between", "value": 172800},
          {"key": "game_type_reminder_cooldown", "value": 86400},
          {"key": "game_type_reminder_min_level_daily_puzzle", "value": )" +
      std::to_string(minDaily) + "}]"));
}

// Member order matters: members are built in the order they are declared, so the fake clock exists
// before scopedClock takes it, and it is installed before the player and the reminders are made.
struct ReminderTest : ::testing::Test {
  std::shared_ptr<Engyn::FakeClock> clock = std::make_shared<Engyn::FakeClock>(
      Engyn::Clock::UnixEpochTicks + kStart * Engyn::Clock::TicksPerSecond);
  Engyn::Testing::ScopedClock scopedClock{clock};
  std::shared_ptr<PlayerModel> player = std::make_shared<PlayerModel>();
  PlayerGameTypeReminderModel reminders;

  ReminderTest() {
    PlayerModel::InitData data;
    data.Resources = std::make_shared<ResourcePool>();
    data.CampaignLanguage = "en";
    data.LanguagesProgressionData =
        std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{});
    player->Init(std::move(data));
    // Level 10 is one short of the minimum of 11 that the due test sets later, so raising the
    // player by a single level crosses it.
    player->SetHighestLevelNotCompleted(10);
  }
  static int64_t Now() { return Lanternfold::Utils::TimeUtils::Timestamp(); }
  // Sets an absolute time and does not advance the clock, so a test may also step backwards.
  void At(int64_t seconds) {
    clock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + seconds * Engyn::Clock::TicksPerSecond);
  }
  // The clock must move first: the player's setter takes no time and stamps the present moment.
  // The clock is left at that moment afterwards.
  void Play(GameType type, int64_t at) {
    At(at);
    player->Features.SetLastPlayedGameTypeTimeStamp(type);
  }
};

// Enabled appears as false and then true, and the multiplayer level as 30 and then 25, so the
// later row decides both. The row without a key and the bare 7 are passed over and do not spoil
// the rows before them.
TEST(GameTypeReminderSettings, RowsAreReadByKeyTheLaterWinning) {
  GameTypeReminderModel model(Json(R"([
      {"key": "game_type_reminder_enabled", "value": false},
      {"key": "game_type_reminder_enabled", "value": true},
      {"key": "game_type_reminder_time_between", "value": 172800},
      {"key": "game_type_reminder_cooldown", "value": 86400},
      {"key": "game_type_reminder_min_level_event", "value": 12},
      {"key": "game_type_reminder_min_level_daily_puzzle", "value": 4},
      {"key": "game_type_reminder_min_level_multiplayer", "value": 30},
      {"key": "game_type_reminder_min_level_multiplayer", "value": 25},
      {"value": 99}, 7])"));
  EXPECT_TRUE(model.Enabled());
  EXPECT_EQ(model.TimeBetween(), 172800);
  EXPECT_EQ(model.Cooldown(), 86400);
  EXPECT_EQ(model.MinLevel(GameType::EVENT), 12);
  EXPECT_EQ(model.MinLevel(GameType::DAILY_PUZZLE), 4);
  EXPECT_EQ(model.MinLevel(GameType::MULTIPLAYER), 25);
  EXPECT_EQ(model.MinLevel(GameType::TRIVIA), 0) << "a missing key reads 0";
  // A value outside the enum must also answer 0, as a lookup that trusted it would reach for a
  // type that does not exist.
  EXPECT_EQ(model.MinLevel(static_cast<GameType>(-1)), 0);

  // An empty list, a null, a number and a dictionary without these two keys all leave the
  // reminders off.
  for (const char* empty : {"[]", "null", "3", R"({"game_type_reminder_cooldown": 5})"}) {
    GameTypeReminderModel none(Json(empty));
    EXPECT_FALSE(none.Enabled()) << empty;
    EXPECT_EQ(none.TimeBetween(), 0) << empty;
  }
  EXPECT_EQ(GameTypeReminderModel(Json(R"({"game_type_reminder_cooldown": 5})")).Cooldown(), 5)
      << "a dictionary of the keys too";
}

TEST_F(ReminderTest, ATypeIsDueOnlyOncePlayedAndTheTimeBetweenHasPassedSincePlayOrReminder) {
  reminders.SetSources(Settings(), player);
  EXPECT_FALSE(reminders.ShouldShowPopup(GameType::DAILY_PUZZLE)) << "never played, never reminded";
  At(kStart + 100 * kDay);
  EXPECT_FALSE(reminders.ShouldShowPopup(GameType::DAILY_PUZZLE)) << "however long after";

  // Steps the clock back from day 100 to kStart, so the play stamp is kStart and the cases below
  // count from it.
  Play(GameType::DAILY_PUZZLE, kStart);
  struct Case {
    int64_t at;
    bool due;
  };
  // The limit is inclusive: 172799 seconds after the play is too early, 172800 is due, and it
  // stays due from then on.
  for (const auto& c : std::vector<Case>{{kStart, false},
                                         {kStart + 2 * kDay - 1, false},
                                         {kStart + 2 * kDay, true},
                                         {kStart + 9 * kDay, true}}) {
    At(c.at);
    EXPECT_EQ(reminders.ShouldShowPopup(GameType::DAILY_PUZZLE), c.due) << c.at - kStart;
  }
  EXPECT_FALSE(reminders.ShouldShowPopup(GameType::EVENT)) << "only the type played";

  // No time is passed in, so the reminder is stamped from the clock, which the last case left at
  // day 9.
  reminders.OnShowedPopup(GameType::DAILY_PUZZLE);
  EXPECT_EQ(reminders.GetLastReminded(GameType::DAILY_PUZZLE), kStart + 9 * kDay);
  // The wait now runs from the later of the play on day 0 and the reminder on day 9, so it ends on
  // day 11.
  At(kStart + 11 * kDay - 1);
  EXPECT_FALSE(reminders.ShouldShowPopup(GameType::DAILY_PUZZLE)) << "the reminder counts as the later time";
  At(kStart + 11 * kDay);
  EXPECT_TRUE(reminders.ShouldShowPopup(GameType::DAILY_PUZZLE));

  // The time is still due on day 11, so only the level decides here: 10 is below 11 and refused,
  // while exactly 11 is enough.
  reminders.SetSources(Settings(11), player);
  EXPECT_FALSE(reminders.ShouldShowPopup(GameType::DAILY_PUZZLE)) << "below the type's minimum level";
  player->SetHighestLevelNotCompleted(11);
  EXPECT_TRUE(reminders.ShouldShowPopup(GameType::DAILY_PUZZLE));
}

// The cooldown takes no type: one reminder for the event starts it for the whole model. It ends
// exactly 86400 seconds later, with the last second before that still inside.
TEST_F(ReminderTest, AfterAnyReminderTheCooldownHoldsTheOthers) {
  reminders.SetSources(Settings(), player);
  EXPECT_FALSE(reminders.InCooldown()) << "never reminded";
  reminders.OnShowedPopup(GameType::EVENT);
  EXPECT_TRUE(reminders.InCooldown());
  At(kStart + kDay - 1);
  EXPECT_TRUE(reminders.InCooldown());
  At(kStart + kDay);
  EXPECT_FALSE(reminders.InCooldown());

  // Null settings are allowed, and both questions then answer false.
  reminders.SetSources(nullptr, player);
  EXPECT_FALSE(reminders.InCooldown()) << "no settings: nothing to wait for";
  EXPECT_FALSE(reminders.ShouldShowPopup(GameType::EVENT));
}

TEST_F(ReminderTest, ASaveWithoutTheSectionReadsZeroAndWritesAllFourTypes) {
  PlayerGameTypeReminderModel fromEmpty(*Json("{}")->AsDic());
  for (const auto& [type, stamp] : fromEmpty.LastReminded()) EXPECT_EQ(stamp, 0);
  auto out = Lanternfold::Attributes::MakeAttr<AttrDic>();
  // Comparing the whole text pins the nesting, the key names and their order, which follows the
  // enum, and shows that types never reminded are written as 0 and not left out.
  fromEmpty.Serialize(*out);
  EXPECT_EQ(
      Lanternfold::Attributes::JsonAttrSerializer().SerializeString(out),
      R"({"game_type_reminder":{"game_type_last_reminded_timestamp":{"event":0,"daily_puzzle":0,"multiplayer":0,"trivia":0}}})");

  // A partial section is accepted: the good stamp is kept, while the text where a number belongs
  // reads as 0 without failing the load.
  PlayerGameTypeReminderModel read(*Json(R"({"game_type_reminder": {"game_type_last_reminded_timestamp":
      {"daily_puzzle": 1800000000, "multiplayer": "x"}}})")
                                        ->AsDic());
  EXPECT_EQ(read.GetLastReminded(GameType::DAILY_PUZZLE), 1800000000);
  EXPECT_EQ(read.GetLastReminded(GameType::MULTIPLAYER), 0);
}

}  // namespace
