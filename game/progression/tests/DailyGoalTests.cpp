// The daily goal over a pinned local zone and a fake device clock: the table, the player's goal
// through the days, the steps the player model and the board report, and the next goal's start
// with its local notification.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Log.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/RandomUtils.hpp"
#include "game/ads-notifications/GameNotificationManager.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/model/ResourcesReward.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"
#include "game/progression/DailyGoalCollectionDataModel.hpp"
#include "game/progression/DailyGoalManager.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerDailyGoalSection.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace Lanternfold;
using Attributes::AttrDic;
using Attributes::AttrPtr;
using Utils::DateTime;
using Utils::TimeSpan;

constexpr int64_t kJan1 = 1'767'225'600;  // 2026-01-01 00:00, in seconds since 1970
constexpr int64_t kZone = 2 * 3600;       // the device's zone: two hours east of UTC

AttrPtr<AttrDic> Json(const std::string& text) {
  return Attributes::JsonAttrParser().ParseString(text)->AsDic();
}
std::string Text(const AttrPtr<Attributes::Attr>& node) {
  return Attributes::JsonAttrSerializer().SerializeString(node);
}
// Local seconds since 1970 of a wall-clock moment `day` days after 2026-01-01.
int64_t Local(int day, int h, int m = 0, int s = 0) {
  return kJan1 + day * 86'400LL + h * 3600 + m * 60 + s;
}

// The error lines logged while it lives.
class ErrorLog : public Base::Log::ILogger {
 public:
  ErrorLog() {
    Base::Log::SetLogger(std::shared_ptr<ErrorLog>(this, [](ErrorLog*) {}));
  }
  ~ErrorLog() override { Base::Log::SetLogger(nullptr); }
  void Log(std::string_view, const Engyn::Object*) override {}
  void LogWarning(std::string_view, const Engyn::Object*) override {}
  void LogError(std::string_view m, const Engyn::Object*) override { Errors.emplace_back(m); }
  void LogException(const std::exception& e, const Engyn::Object*) override { Errors.emplace_back(e.what()); }
  std::vector<std::string> Errors;
};

// {"daily_goal": ...} with the given definitions and settings.
std::string Config(const std::string& goals, int unlockLevel = 5, const std::string& startTime = "08:00") {
  return R"({"daily_goal": {"global": [{"key": "unlock_level", "value": )" + std::to_string(unlockLevel) +
         R"(}, {"key": "start_time", "value": ")" + startTime +
         R"("}, {"key": "enabled", "value": true}], "daily_goal_v2": [)" + goals + "]}}";
}
// One enabled definition paying 30 gold (bonus 60), by weight.
std::string Def(int id, const char* type, int require, int duration, const std::string& more = "") {
  return R"({"id": )" + std::to_string(id) + R"(, "type": ")" + type + R"(", "require": )" +
         std::to_string(require) + R"(, "duration": )" + std::to_string(duration) +
         R"(, "enabled": true, "rewards": [{"gold": 30, "weight": 1}], "bonus_rewards": [{"gold": 60, "weight": 1}])" +
         more + "}";
}

// A root with the game model, the rescue fakes and the real daily-goal manager over the player,
// reporting to a recording tracker; the zone pinned and the random generator seeded.
class DailyGoalTest : public PlayerTest::PlayerFixture {
 protected:
  void SetUp() override {
    Utils::RandomUtils::InitState(11);
    analytics->Init();
    InstallRoot([this](Dependency::IBindingContainer& c) {
      c.Bind<GameModel>().ToInstance(game);
      c.Bind<RegionManager>().ToInstance(regions);
      c.Bind<AnimalManager>().ToInstance(animals);
      c.Bind<DailyGoalManager>().ToInstance(manager);
    });
    StartRoot();
    At(Local(0, 9));
    Configure(Config(Def(1, "complete_level", 4, 12)));
  }

  void At(int64_t localSeconds) {
    fakeClock->SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                           (localSeconds - kZone) * Engyn::Clock::TicksPerSecond);
  }
  void Configure(const std::string& config) { game->Parse(Json(config)); }
  // The player initialised at that level, with an animal to rescue.
  void Start(int32_t level) {
    auto data = Data({{"en", level}});
    data.Resources = std::make_shared<ResourcePool>();
    PlayerCollectionSection::Of(*player).SetSavingAnimalForInit(
        std::make_shared<SavingAnimalModel>(regions, animals));
    data.SavedLevel = std::make_shared<SavedLevelModel>(level, 0, 1, 1, 0, 0, 0);
    player->Init(std::move(data));
  }
  std::shared_ptr<DailyGoalProgressModel> Goal() const {
    return PlayerDailyGoalSection::Of(*player).DailyGoalProgress();
  }
  std::vector<std::string> ProgressEvents() const {
    std::vector<std::string> out;
    for (const auto& e : events->Events)
      if (e.Name == "daily_goal.progress") out.push_back(Text(e.Data));
    return out;
  }

  Utils::ScopedLocalOffset zone{kZone};
  std::shared_ptr<ServerSync::FakeEventTracker> events = std::make_shared<ServerSync::FakeEventTracker>();
  std::shared_ptr<TrackingManager> analytics = std::make_shared<TrackingManager>(player, events);
  std::shared_ptr<DailyGoalManager> manager = std::make_shared<DailyGoalManager>(game, player, analytics);
};

TEST(DailyGoalConfig, ParseTable) {
  Engyn::HeadlessHost host;
  DailyGoalCollectionDataModel table(*Json(R"({
    "daily_goal_v2": [
      {"id": 1, "type": "complete_word", "require": 3, "duration": 24, "rq_lvl": 7, "enabled": true,
       "rewards": [{"gold": 10, "weight": 1}, {"gold": 20, "weight": 3}], "bonus_rewards": [{"hint_power_up": 1}]},
      {"id": 1, "type": "complete_level", "require": 9},
      {"id": 2, "type": "Complete_Word"},
      {"id": 3, "type": "complete_words"},
      {"id": 4},
      {"id": 5, "type": "complete_x_letters_word", "extra_data": {"wordLength": 5}},
      {"id": 6, "type": "collect_animal_piece", "extra_data": {}}],
    "global": [{"key": "unlock_level", "value": 5}, {"key": "start_time", "value": "08:30"},
               {"key": "unlock_level", "value": 9}, {"key": "toast_fade_time", "value": 2.5},
               {"key": "toast_fade_time_when_complete", "value": 4}, {"key": "enable_double_reward", "value": true}]
  })"),
                                     "1.2.0");
  std::vector<int32_t> ids;
  std::vector<DailyGoalType> types;
  for (const auto& goal : table.DailyGoalDataModels()) {
    ids.push_back(goal->Id);
    types.push_back(goal->Type);
  }
  EXPECT_EQ(ids, (std::vector<int32_t>{1, 2, 3, 4, 5, 6})) << "a repeated id keeps its first definition";
  using T = DailyGoalType;
  EXPECT_EQ(types, (std::vector<T>{T::COMPLETE_WORD, T::COMPLETE_LEVEL, T::COMPLETE_LEVEL, T::COMPLETE_LEVEL,
                                   T::COMPLETE_X_LETTERS_WORD, T::COLLECT_ANIMAL_PIECE}))
      << "names are compared with their case; unknown or missing ones count levels";
  const auto first = table.Find(1);
  EXPECT_EQ(first->Require, 3);
  EXPECT_EQ(first->Duration, 24);
  EXPECT_EQ(first->RequireLevel, 7);
  EXPECT_TRUE(first->Enable);
  ASSERT_EQ(first->Rewards.size(), 2u);
  EXPECT_EQ(first->Rewards[1]->Resources().ToString(), "[ResourcePool: gold=20, weight=3]");
  EXPECT_EQ(first->BonusRewards[0]->Resources().ToString(), "[ResourcePool: hint_power_up=1]");
  EXPECT_FALSE(table.Find(2)->Enable) << "\"enabled\" is false when missing";
  EXPECT_TRUE(table.Find(5)->ExtraData);
  EXPECT_FALSE(table.Find(6)->ExtraData) << "an empty \"extra_data\" is none";
  EXPECT_FALSE(table.Find(7));
  EXPECT_EQ(table.UnlockLevel, 5) << "a repeated setting keeps its first row";
  EXPECT_EQ(table.StartTime, TimeSpan(8, 30, 0));
  EXPECT_FALSE(table.Enabled);
  EXPECT_FLOAT_EQ(table.ToastFadeTime, 2.5f);
  EXPECT_FLOAT_EQ(table.ToastFadeTimeWhenComplete, 4.f);
  EXPECT_TRUE(table.EnabledDoubleReward);

  // "enabled" and the app's version against "min_version" and "max_version", both bounds included.
  struct Version {
    const char* fields;
    bool enable;
  };
  for (const Version& v : {Version{R"("enabled": true)", true}, Version{R"("enabled": false)", false},
                           Version{R"("enabled": false, "min_version": "1.0", "max_version": "2.0")", false},
                           Version{R"("enabled": true, "min_version": "1.2.0")", true},
                           Version{R"("enabled": true, "min_version": "1.2.1")", false},
                           Version{R"("enabled": true, "max_version": "1.2")", true},
                           Version{R"("enabled": true, "max_version": "1.1.9")", false},
                           Version{R"("enabled": true, "min_version": "", "max_version": "")", true}})
    EXPECT_EQ(DailyGoalDataModel(*Json(std::string("{") + v.fields + "}"), "1.2.0").Enable, v.enable)
        << v.fields;

  // The two settings the feature cannot go without, and a start that is no time span.
  struct Fault {
    const char* global;
    const char* message;
  };
  for (const Fault& f :
       {Fault{R"([{"key": "start_time", "value": "08:00"}])",
              "The given key 'unlock_level' was not present in the dictionary."},
        Fault{R"([{"key": "unlock_level", "value": 5}])",
              "The given key 'start_time' was not present in the dictionary."},
        Fault{R"([{"key": "unlock_level", "value": 5}, {"key": "start_time", "value": "8h"}])",
              "String '8h' was not recognized as a valid TimeSpan."}}) {
    try {
      DailyGoalCollectionDataModel(*Json(std::string(R"({"global": )") + f.global + "}"), "1.0");
      ADD_FAILURE() << f.global;
    } catch (const Engyn::Exception& e) {
      EXPECT_EQ(e.Message(), f.message);
    }
  }
  // Without the table the feature is off and the rest of the configuration still loads; so is a start
  // outside the day.
  ErrorLog log;
  DailyGoalCollectionDataModel late(*Json(R"({"global": [{"key": "unlock_level", "value": 5},
      {"key": "start_time", "value": "1.08:00"}, {"key": "enabled", "value": true}]})"),
                                    "1.0");
  EXPECT_FALSE(late.Enabled);
  EXPECT_EQ(late.StartTime, TimeSpan());
  log.Errors.clear();
  auto off = DailyGoalCollectionDataModel::FromConfig(*Json(R"({"globals": {}})"), "1.0");
  EXPECT_FALSE(off->Enabled);
  EXPECT_TRUE(off->DailyGoalDataModels().empty());
  EXPECT_TRUE(log.Errors.empty()) << "a warning (kept in builds that log warnings), no error";
  EXPECT_THROW(DailyGoalCollectionDataModel::FromConfig(*Json(R"({"daily_goal": {}})"), "1.0"),
               Engyn::KeyNotFoundError);

  // Weights 1 and 3: a draw up to 1 (included) takes the first, above it the second.
  struct Draw {
    float r;
    int64_t gold;
  };
  for (const Draw& d : {Draw{0.f, 10}, Draw{1.f, 10}, Draw{1.0001f, 20}, Draw{4.f, 20}, Draw{9.f, 20}})
    EXPECT_EQ(DailyGoalProgressModel::RewardAt(first->Rewards, d.r).Get("gold"), d.gold) << d.r;
  std::vector<std::shared_ptr<IResourcesReward>> unweighted{
      std::make_shared<ResourcesReward>(ResourcePool{{"gold", 5}}, true),
      std::make_shared<ResourcesReward>(ResourcePool{{"weight", 2}, {"gold", 9}}, true)};
  EXPECT_EQ(DailyGoalProgressModel::RewardAt(unweighted, 0.f).Get("gold"), 5)
      << "weight 0 is drawn only at 0";
  EXPECT_EQ(DailyGoalProgressModel::RewardAt(unweighted, 0.5f).Get("gold"), 9);
  EXPECT_EQ(DailyGoalProgressModel::RandomReward({}).Count(), 0) << "an empty list draws an empty pool";
  // The draw takes its number from the shared generator.
  for (int32_t seed = 0; seed < 20; ++seed) {
    Utils::RandomUtils::InitState(seed);
    const float r = Utils::RandomUtils::Range(0.f, 4.f);
    Utils::RandomUtils::InitState(seed);
    EXPECT_EQ(DailyGoalProgressModel::RandomReward(first->Rewards).Get("gold"), r <= 1.f ? 10 : 20) << seed;
  }

  // A save without "view_time" reads 0: the new-goal popup may open by itself.
  DailyGoalProgressModel saved(
      Json(R"({"id": 1, "progress": 2, "start_time": 5, "end_time": 9, "claimed": true})").get(), nullptr,
      nullptr);
  EXPECT_EQ(saved.LastViewTimestamp(), 0);
  EXPECT_TRUE(saved.ShouldShowNewDailyGoalPopup());
  EXPECT_EQ(Text(saved.Serialize()),
            R"({"id":1,"progress":2,"start_time":5,"end_time":9,"claimed":true,"view_time":0})");
}

TEST_F(DailyGoalTest, LocalClockTimeline) {
  // Unlocked at 07:30: no goal until a level is completed after 08:00.
  At(Local(0, 7, 30));
  Start(4);
  player->LevelCompleted(4);
  EXPECT_FALSE(Goal()) << "unlocked before the day's start";
  At(Local(0, 8));
  EXPECT_FALSE(PlayerDailyGoalSection::Of(*player).StartNewDailyGoal())
      << "08:00 itself is not past the start";
  At(Local(0, 8, 0, 1));
  player->LevelCompleted(5);
  ASSERT_TRUE(Goal());
  EXPECT_EQ(Goal()->CurrentPlayerProgress(), 0) << "the level that made it counts for nothing";
  EXPECT_EQ(Goal()->StartTimestamp(), Local(0, 8));
  EXPECT_EQ(Goal()->EndTimestamp(), Local(0, 20)) << "start plus 12 hours";

  // A check the same day never draws; the next day only once past 08:00.
  At(Local(0, 9));
  player->LevelCompleted(6);
  EXPECT_EQ(Goal()->CurrentPlayerProgress(), 1);
  for (int64_t moment : {Local(0, 23), Local(1, 7, 59), Local(1, 8)}) {
    At(moment);
    Goal()->CheckNewDailyGoal();
    EXPECT_EQ(Goal()->StartTimestamp(), Local(0, 8)) << moment;
    EXPECT_EQ(Goal()->CurrentPlayerProgress(), 1) << moment;
  }
  At(Local(1, 8, 0, 1));
  Goal()->CheckNewDailyGoal();
  EXPECT_EQ(Goal()->StartTimestamp(), Local(1, 8));
  EXPECT_EQ(Goal()->CurrentPlayerProgress(), 0);

  // Drawn at 23:00 with 12 hours: the window was 08:00 to 20:00, already over.
  At(Local(1, 23));
  DailyGoalProgressModel late(nullptr, manager, player.get());
  EXPECT_EQ(late.EndTimestamp(), Local(1, 20));
  EXPECT_FALSE(late.DailyGoalInProgress());
  late.IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  EXPECT_EQ(late.CurrentPlayerProgress(), 0) << "out of the window";

  // Steps of 2 then 3 toward 4: the first is tracked, the second claims and pays the base reward.
  At(Local(2, 9));
  Goal()->CheckNewDailyGoal();
  events->Events.clear();
  const int64_t gold = player->Resources().Get("gold");
  Goal()->ResetLastRewardResource();
  Goal()->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_WORD, 1);
  EXPECT_FALSE(Goal()->LastSaveDailyGoal()) << "a step of another type";
  Goal()->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 2);
  ASSERT_TRUE(Goal()->LastSaveDailyGoal());
  EXPECT_EQ(Goal()->LastSaveDailyGoal()->ProgressAmount, 2);
  EXPECT_FALSE(Goal()->LastSaveDailyGoalHasRewards());
  ASSERT_EQ(ProgressEvents().size(), 1u);
  EXPECT_NE(ProgressEvents()[0].find(R"("completed":false,"objective_amount":4,"objective_completed":2)"),
            std::string::npos)
      << ProgressEvents()[0];
  Goal()->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 3);
  EXPECT_EQ(Goal()->CurrentPlayerProgress(), 5);
  EXPECT_EQ(Goal()->LastSaveDailyGoal()->ProgressAmount, 3);
  EXPECT_TRUE(Goal()->Claimed());
  ASSERT_TRUE(Goal()->LastSaveDailyGoalHasRewards());
  EXPECT_EQ(Goal()->LastSaveDailyGoal()->Rewards->ToString(), "[ResourcePool: gold=30, weight=1]");
  EXPECT_EQ(Goal()->LastSaveDailyGoal()->BonusRewards->ToString(), "[ResourcePool: gold=60, weight=1]");
  EXPECT_EQ(player->Resources().Get("gold"), gold + 30);
  EXPECT_EQ(player->Resources().Get("weight"), 0) << "the weight is no resource";
  EXPECT_EQ(ProgressEvents().size(), 1u) << "the claim is the popup's to report";
  EXPECT_FALSE(Goal()->DailyGoalInProgress());

  // A step after the claim counts, but pays and tracks nothing.
  Goal()->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  EXPECT_EQ(Goal()->CurrentPlayerProgress(), 6);
  EXPECT_FALSE(Goal()->LastSaveDailyGoalHasRewards());
  EXPECT_EQ(player->Resources().Get("gold"), gold + 30);
  EXPECT_EQ(ProgressEvents().size(), 1u);

  // A goal of two days viewed at 06:00 may open again at 06:30; viewed at 08:30, not that day.
  Configure(Config(Def(1, "complete_level", 4, 48)));
  At(Local(3, 9));
  DailyGoalProgressModel twoDays(nullptr, manager, player.get());
  At(Local(4, 6));
  twoDays.OnViewedDailyGoal();
  At(Local(4, 6, 30));
  EXPECT_TRUE(twoDays.ShouldShowNewDailyGoalPopup());
  At(Local(4, 8, 30));
  twoDays.OnViewedDailyGoal();
  EXPECT_EQ(twoDays.LastViewTimestamp(), Local(4, 8, 30));
  for (int64_t moment : {Local(4, 9), Local(4, 23, 59)}) {
    At(moment);
    EXPECT_FALSE(twoDays.ShouldShowNewDailyGoalPopup()) << moment;
  }

  // The clock set back before the window's start: nothing counts, nothing is lost, the goal stays.
  const std::string before = Text(twoDays.Serialize());
  At(Local(3, 7));
  twoDays.IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  twoDays.CheckNewDailyGoal();
  EXPECT_EQ(Text(twoDays.Serialize()), before);
  At(Local(3, 9, 30));
  twoDays.IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_LEVEL, 1);
  EXPECT_EQ(twoDays.CurrentPlayerProgress(), 1);
}

TEST_F(DailyGoalTest, MendedFaultsKeepTheGoalUsable) {
  ErrorLog log;
  // No definition qualifies (all above the player's level): no goal is kept, logged once.
  Configure(Config(Def(1, "complete_level", 4, 24, R"(, "rq_lvl": 50)")));
  Start(6);
  EXPECT_FALSE(Goal());
  player->LevelCompleted(6);
  EXPECT_FALSE(Goal());
  // Only the goal's own lines: the fixture's rescue has no milestone table and says so too.
  EXPECT_EQ(std::count_if(log.Errors.begin(), log.Errors.end(),
                          [](const std::string& e) { return e.find("daily goal") != std::string::npos; }),
            1);

  // A new day with nothing to draw keeps the old goal.
  Configure(Config(Def(1, "complete_level", 4, 24)));
  ASSERT_TRUE(PlayerDailyGoalSection::Of(*player).StartNewDailyGoal());
  Configure(Config(Def(1, "complete_level", 4, 24, R"(, "rq_lvl": 50)")));
  At(Local(1, 9));
  Goal()->CheckNewDailyGoal();
  EXPECT_EQ(Goal()->CurrentDailyGoalId(), 1);
  EXPECT_EQ(Goal()->StartTimestamp(), Local(0, 8));

  // A saved goal the table no longer defines: the load's check draws one it does.
  Configure(Config(Def(2, "complete_word", 3, 24)));
  EXPECT_FALSE(Goal()->CurrentDailyGoal());
  Goal()->CheckNewDailyGoal();
  EXPECT_EQ(Goal()->CurrentDailyGoalId(), 2);
  EXPECT_TRUE(Goal()->DailyGoalInProgress());

  // No rewards configured: the goal is claimed with empty pools and nothing is given.
  Configure(Config(R"({"id": 2, "type": "complete_word", "require": 1, "duration": 24, "enabled": true})"));
  const ResourcePool wallet = player->Resources();
  Goal()->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_WORD, 1);
  EXPECT_TRUE(Goal()->Claimed());
  ASSERT_TRUE(Goal()->LastSaveDailyGoalHasRewards());
  EXPECT_EQ(Goal()->LastSaveDailyGoal()->Rewards->Count(), 0);
  EXPECT_EQ(Goal()->LastSaveDailyGoal()->BonusRewards->Count(), 0);
  EXPECT_TRUE(player->Resources().Equals(wallet));
}

TEST_F(DailyGoalTest, LevelCompletedOnANewDay) {
  // Day D: a goal of animal pieces for two days.
  Configure(Config(Def(1, "collect_animal_piece", 10, 48)));
  Start(6);
  ASSERT_TRUE(Goal());
  ASSERT_EQ(Goal()->CurrentDailyGoal()->Type, DailyGoalType::COLLECT_ANIMAL_PIECE);
  PlayerDailyGoalSection::Of(*player).ShouldShowDailyGoalUnlockPopup =
      true;  // as a new player's save reads it
  EXPECT_TRUE(manager->ShouldShowUnlockPopup(*player)) << "the first board after the goal exists";

  // Day D+1, with only a level goal left to draw: the pieces count first, then the new goal and the level.
  At(Local(1, 9));
  Configure(Config(Def(1, "collect_animal_piece", 10, 48, R"(, "enabled": false)") + "," +
                   Def(2, "complete_level", 3, 24)));
  events->Events.clear();
  player->LevelCompleted(6);
  const auto tracked = ProgressEvents();
  ASSERT_EQ(tracked.size(), 2u) << ::testing::PrintToString(tracked);
  EXPECT_NE(tracked[0].find(R"("objective_completed":2,)"), std::string::npos) << tracked[0];
  EXPECT_NE(tracked[0].find(R"("type":"COLLECT_ANIMAL_PIECE")"), std::string::npos) << tracked[0];
  EXPECT_NE(tracked[1].find(R"("objective_completed":1,)"), std::string::npos) << tracked[1];
  EXPECT_NE(tracked[1].find(R"("type":"COMPLETE_LEVEL")"), std::string::npos) << tracked[1];
  EXPECT_EQ(Goal()->CurrentDailyGoalId(), 2);
  EXPECT_EQ(Goal()->StartTimestamp(), Local(1, 8));
  EXPECT_EQ(player->HighestLevelNotCompleted(), 7);

  // The level end's progress popup: only once the level to play is past the unlock level.
  Configure(Config(Def(2, "complete_level", 3, 24), 10));
  player->SetHighestLevelNotCompleted(10);
  EXPECT_FALSE(manager->ShowsLevelEndProgress(*player)) << "unlock level 10 at level 10";
  player->SetHighestLevelNotCompleted(11);
  EXPECT_TRUE(manager->ShowsLevelEndProgress(*player));

  // The unlock popup is shown once.
  PlayerDailyGoalSection::Of(*player).ShouldShowDailyGoalUnlockPopup = false;
  EXPECT_FALSE(manager->ShouldShowUnlockPopup(*player));
}

TEST_F(DailyGoalTest, BoardWordKinds) {
  struct Case {
    const char* type;
    const char* extra;
    const char* word;
    bool bonus;
    bool counts;
  };
  const char* five = R"(, "extra_data": {"wordLength": 5})";
  for (const Case& c :
       {Case{"complete_word", "", "cat", false, true}, Case{"complete_word", "", "cat", true, true},
        Case{"complete_bonus_word", "", "cat", false, false},
        Case{"complete_bonus_word", "", "cat", true, true},
        Case{"complete_x_letters_word", five, "apple", false, true},
        Case{"complete_x_letters_word", five, "apple", true, true},
        Case{"complete_x_letters_word", five, "pear", false, false},
        Case{"complete_x_letters_word", five, "caf\xC3\xA9s", true, true},
        // U+1F600 is two UTF-16 units: four letters, five units.
        Case{"complete_x_letters_word", five,
             "a\xF0\x9F\x98\x80"
             "bc",
             false, true},
        Case{"complete_x_letters_word", "", "apple", false, false},
        Case{"complete_level", "", "apple", false, false}}) {
    DailyGoalDataModel goal(*Json(Def(1, c.type, 5, 24, c.extra)), "");
    EXPECT_EQ(goal.CountsWord(c.word, c.bonus), c.counts) << c.type << " " << c.word << " bonus " << c.bonus;
  }

  // The step below the target, as the board reports it.
  Configure(Config(Def(1, "complete_word", 5, 12)));
  Start(6);
  events->Events.clear();
  Goal()->IncreaseDailyGoalProgress(DailyGoalType::COMPLETE_WORD, 1);
  ASSERT_EQ(ProgressEvents().size(), 1u);
  EXPECT_EQ(ProgressEvents()[0],
            std::string(R"({"daily_goal":{"completed":false,"objective_amount":5,"objective_completed":1,)") +
                R"("time_left":39600,"id":"MF8x",)" /* Base64 of "0_1" */ +
                R"("type":"COMPLETE_WORD","reward":"","bonus_reward":""},"language":"en"})");
}

// The zone's offset east of UTC: one hour until 2026-01-02 01:00 UTC, two hours after.
int64_t SummerFromJan2(int64_t utcTicks) {
  const int64_t change =
      Engyn::Clock::UnixEpochTicks + (kJan1 + 86'400 + 3600) * Engyn::Clock::TicksPerSecond;
  return utcTicks < change ? 3600 : 7200;
}

TEST_F(DailyGoalTest, StartTimes) {
  Start(6);
  auto local = [](int64_t seconds) {
    return DateTime(Engyn::Clock::UnixEpochTicks + seconds * TimeSpan::TicksPerSecond);
  };
  struct Case {
    int64_t now;
    int64_t next;
  };
  for (const Case& c : {Case{Local(0, 7, 59), Local(0, 8)}, Case{Local(0, 8), Local(1, 8)},
                        Case{Local(0, 23, 59, 59), Local(1, 8)}}) {
    At(c.now);
    EXPECT_EQ(manager->GetNextDailyGoalStartTime(), local(c.next)) << c.now;
  }

  // Unlocked from the unlock level on, over every language.
  Configure(Config(Def(1, "complete_level", 4, 12), 10));
  player->SetHighestLevelNotCompleted(9);
  EXPECT_FALSE(manager->IsUnlocked());
  player->SetHighestLevelNotCompleted(10);
  EXPECT_TRUE(manager->IsUnlocked());

  // The local notification of the next goal, moved out of the quiet hours.
  class Settings : public Engyn::Object, public IGameNotificationDataProvider {
   public:
    std::string Title() const override { return "tid_notification_title"; }
    int32_t MaxHourToSend() const override { return 22; }
    int32_t MinHourToSend() const override { return MinHour; }
    GameNotificationData GetNotificationData(GameNotificationType type) const override {
      return type == GameNotificationType::NEW_DAILY_GOAL ? GameNotificationData{0, "tid_new_daily_goal", {}}
                                                          : GameNotificationData{};
    }
    int32_t MinHour = 7;
  };
  auto settings = std::make_shared<Settings>();
  const int32_t offset = Notifications::Notification::DefaultMaxOffset();
  Notifications::Notification::SetDefaultMaxOffset(0);
  GameNotificationManager notifications;
  notifications.SetDailyGoalManager(manager);
  EXPECT_TRUE(notifications.Notifications().empty()) << "nothing before the title's Init";
  notifications.Init(game, player, settings);
  // The goal's own among the game's other reminders (the daily puzzle's, unlocked here).
  auto goalsOnly = [&notifications] {
    auto all = notifications.Notifications();
    std::erase_if(all, [](const auto& n) { return n.ExtraDataValues != "/newdailygoal"; });
    return all;
  };
  At(Local(0, 7, 30));
  auto list = goalsOnly();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].FireDelay(), 1800);
  EXPECT_EQ(list[0].Title, "tid_notification_title");
  EXPECT_EQ(list[0].Message, "tid_new_daily_goal");
  EXPECT_EQ(list[0].ChannelID, "generic");
  EXPECT_EQ(list[0].ExtraDataKeys, "Deeplink");
  EXPECT_EQ(list[0].ExtraDataValues, "/newdailygoal");
  settings->MinHour = 9;
  list = goalsOnly();
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].FireDelay(), 5400) << "08:00 is quiet: 09:00";
  player->SetHighestLevelNotCompleted(9);
  EXPECT_TRUE(goalsOnly().empty()) << "locked";
  Notifications::Notification::SetDefaultMaxOffset(offset);

  // Over a change to summer time the goal follows the wall clock: 08:00 local is 06:00 UTC then.
  player->SetHighestLevelNotCompleted(10);
  const auto previous = DateTime::SetLocalOffsetSource(&SummerFromJan2);
  fakeClock->SetUtcTicks(Engyn::Clock::UnixEpochTicks + (kJan1 + 8 * 3600) * Engyn::Clock::TicksPerSecond);
  DailyGoalProgressModel summer(nullptr, manager, player.get());
  EXPECT_EQ(summer.StartTimestamp(), Local(0, 8));
  auto atUtc = [&](int h, int m, int s) {
    fakeClock->SetUtcTicks(Engyn::Clock::UnixEpochTicks +
                           (kJan1 + 86'400 + h * 3600 + m * 60 + s) * Engyn::Clock::TicksPerSecond);
  };
  atUtc(5, 30, 0);
  EXPECT_EQ(manager->GetNextDailyGoalStartTime(), local(Local(1, 8)));
  atUtc(5, 59, 59);
  summer.CheckNewDailyGoal();
  EXPECT_EQ(summer.StartTimestamp(), Local(0, 8)) << "07:59:59 local";
  atUtc(6, 0, 1);
  summer.CheckNewDailyGoal();
  EXPECT_EQ(summer.StartTimestamp(), Local(1, 8)) << "08:00:01 local";
  DateTime::SetLocalOffsetSource(previous);
}

}  // namespace
