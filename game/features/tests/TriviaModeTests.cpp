// The trivia run's rules and data: the continue price, the run's provider, the question's rules
// and exit confirmation, its level tracking, its background and an empty run.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/BoardModel.hpp"
#include "game/features/TriviaLevelModel.hpp"
#include "game/features/tests/TriviaTestSupport.hpp"
#include "game/modes/trivia/TriviaContinuePrice.hpp"
#include "game/modes/trivia/TriviaGameModeManager.hpp"
#include "game/modes/trivia/TriviaLevelProvider.hpp"
#include "game/modes/trivia/TriviaLevelTrackingHandler.hpp"
#include "game/modes/trivia/ui/TriviaBoardModifier.hpp"
#include "game/modes/trivia/ui/TriviaModeHandlers.hpp"

namespace {

using namespace TriviaTest;
using FeatureTest::ScopedClock;
using FeatureTest::ScopedLogCapture;

// Builds a cost from literal entries, added in the order given, so a test can state a whole price
// in one line.
ResourcePool Pool(std::vector<ResourcePool::Entry> entries) {
  ResourcePool pool;
  for (const auto& [name, amount] : entries) pool.Add(name, amount);
  return pool;
}

TEST(TriviaContinuePrice, DoublesPerPaidContinueAndSaturates) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  struct Case {
    ResourcePool::Entry base;
    int32_t paid;
    int64_t expected;
  };
  // The rows cover plain doubling (50 x 2^2 = 200) and three ways past the top. 3 x 2^62 overflows
  // although 2^62 itself fits, a million doublings go far beyond any valid 64-bit shift, and kMax
  // / 2 + 1 is 2^62, whose double is just one more than kMax. The last row starts at kMax with
  // nothing paid, so it must come back unchanged.
  const Case cases[] = {
      {{"gold", 50}, 0, 50},     {{"gold", 50}, 1, 100},       {{"gold", 50}, 2, 200},
      {{"gold", 3}, 62, kMax},   {{"gold", 1}, 1000000, kMax}, {{"gold", kMax / 2 + 1}, 1, kMax},
      {{"gold", kMax}, 0, kMax},
  };
  for (const Case& c : cases) {
    // The added star entry must have no influence on the result: neither its name nor its 9 may
    // show up in the price.
    const auto price = TriviaContinuePrice(Pool({c.base, {"star", 9}}), c.paid);
    ASSERT_TRUE(price) << c.paid;
    EXPECT_EQ(price->first, "gold") << "the first entry only";
    EXPECT_EQ(price->second, c.expected) << c.base.second << " x 2^" << c.paid;
  }
  // 2^62 is the largest power of two an int64_t holds, so a clamp that starts one doubling too
  // early would fail here.
  EXPECT_EQ(TriviaContinuePrice(Pool({{"gold", 1}}), 62)->second, int64_t{1} << 62) << "exact up to the top";
}

TEST(TriviaContinuePrice, BadCostsOfferNoPaymentAndSayWhy) {
  // One pool for each way to be unusable: no entry at all, a resource name that is not known, and
  // an amount of zero, which doubling could never raise.
  const std::vector<ResourcePool> bad{ResourcePool(), Pool({{"no_such_resource", 50}}), Pool({{"gold", 0}})};
  for (const auto& cost : bad) {
    // A new capture for each cost keeps the expected count at exactly one error, whatever the
    // costs before it logged.
    ScopedLogCapture log;
    EXPECT_FALSE(TriviaContinuePrice(cost, 0)) << cost.ToString();
    EXPECT_EQ(log.Errors().size(), 1u) << cost.ToString();
  }
}

// A started schedule of the fixture table: bucket one (difficulties 1, 1, 2, 2) is active.
struct TriviaModeRun : ::testing::Test {
  // Declared before the root because members are constructed in order: the clock already stands
  // 100 seconds into the schedule when the root binds its services, and it is still in place while
  // the root is destroyed.
  ScopedClock clock{TriviaRoot::kStart + 100};
  TriviaRoot root;
  void SetUp() override {
    // The table has to be handed over before the load, since loading also updates the schedule
    // that makes bucket one active.
    root.Configure();
    root.Load();
  }
  static int32_t DifficultyOf(const std::shared_ptr<LevelModel>& level) {
    // Casting to a reference makes a level of another type throw std::bad_cast, which fails the
    // test at once instead of yielding a null pointer.
    return dynamic_cast<const TriviaLevelModel&>(*level).Difficulty;
  }
};

TEST_F(TriviaModeRun, TheProviderDrawsTheRunOnceAndReplacesAQuestionInItsSlot) {
  TriviaLevelProvider provider(root.Buckets());
  ASSERT_EQ(provider.Questions().size(), 4u);
  // The stored info is keyed by difficulty. The run 1, 1, 2, 2 takes two questions of difficulty
  // 1, so that index stands at 2 before a single question was requested.
  EXPECT_EQ(root.Storage()->LevelIndexInfo().at(1).Index, 2) << "drawn when the run starts";
  // The chapter number plays no part: 7 still gives the whole run, with both ends inclusive, so
  // four questions are 0 to 3.
  EXPECT_EQ(provider.GetFirstAndLastLevelInChapter(7), std::make_pair(0, 3));

  // Keeps its own pointer to the question, because the slot holds another one after the
  // replacement and the two are compared below.
  const auto second = provider.Questions()[2];
  // Asking for a level also makes it the current one, and that is the slot ReplaceCurrentQuestion
  // works on further down.
  EXPECT_EQ(provider.GetLevel(2, 0), second);
  EXPECT_EQ(provider.NextLevel(), 2) << "the index is remembered";
  EXPECT_FALSE(provider.IsLastQuestion());

  ASSERT_TRUE(provider.ReplaceCurrentQuestion());
  const auto replaced = provider.Questions()[2];
  EXPECT_NE(replaced->Level(), second->Level());
  EXPECT_EQ(DifficultyOf(replaced), DifficultyOf(second));
  EXPECT_EQ(provider.CurrentQuestionIndex(), 2) << "same slot, same index";
  // Slot 2 has difficulty 2: two draws at the start of the run plus one for the replacement make
  // 3.
  EXPECT_EQ(root.Storage()->LevelIndexInfo().at(2).Index, 3) << "a replacement draws one more";

  EXPECT_TRUE(provider.GetLevel(3, 0));
  EXPECT_TRUE(provider.IsLastQuestion());
  // Index 4 is one past the end of four questions. The result is empty and the current index stays
  // at 3, so a failed request does not move the run on.
  EXPECT_FALSE(provider.GetLevel(4, 0)) << "none past the last";
  EXPECT_EQ(provider.CurrentQuestionIndex(), 3);
}

TEST_F(TriviaModeRun, TheQuestionsRulesAndTimesComeFromTheFeature) {
  BoardModel board;
  TriviaGameModeManager::Services services;
  // The feature's model is the sole service set here; the rules and times below need none of the
  // callbacks.
  services.Feature = root.Model();
  TriviaGameModeManager mode(board, services);
  EXPECT_EQ(mode.WordRules(), WordRuleSet::Trivia());
  EXPECT_FALSE(mode.WordRules().AcceptBonusWords) << "a bonus word is no result";
  EXPECT_TRUE(mode.WordRules().OffensiveWords);
  for (bool allowed :
       {mode.IsTimedHintAllowed(), mode.IsVideoAdsPowerUpAllowed(), mode.IsHighlightLastWordAllowed(),
        mode.IsTilesModificationAllowed(), mode.IsPiggyContributionAllowed(), mode.IsTravelScoreAllowed(),
        mode.AutoPlayInterstitialVideoAllowed(), mode.IsBoardTutorialAllowed()})
    EXPECT_FALSE(allowed);
  EXPECT_TRUE(mode.AllowsCollectibles());
  EXPECT_TRUE(mode.AllowsDictionary());
  EXPECT_FALSE(mode.DisableTimeMode());
  EXPECT_EQ(mode.GetExtraTimeAfterReplaying(), 0);
  EXPECT_EQ(mode.TimeLeftRedSeconds(), 10) << "the feature's default";
  EXPECT_EQ(mode.TimeLeftWarningSfxSeconds(), 7) << "the table's value";
}

TEST(TriviaGameMode, LeavingAfterTheFirstQuestionAsksWithTheQuestionNumber) {
  struct Case {
    int32_t index;
    bool playerDriven;
    bool asks;
  };
  // Asking takes both conditions: at least one question behind the player and an exit the player
  // started. Index 2 appears twice to show that an exit not driven by the player goes straight
  // through.
  const Case cases[] = {{0, true, false}, {1, true, true}, {2, true, true}, {2, false, false}};
  for (const Case& c : cases) {
    BoardModel board;
    std::vector<int32_t> asked;
    TriviaGameModeManager::Callback confirm;
    int tracked = 0, left = 0;
    TriviaGameModeManager::Services services;
    services.QuestionIndex = [&] { return c.index; };
    // The fake stores the leave callback instead of calling it, so the state between the question
    // and the answer can be checked.
    services.ConfirmExit = [&](int32_t index, TriviaGameModeManager::Callback leave) {
      asked.push_back(index);
      confirm = std::move(leave);
    };
    services.TrackQuit = [&] { ++tracked; };
    TriviaGameModeManager mode(board, services);
    mode.QuitLevel(c.playerDriven, [&] { ++left; });
    EXPECT_EQ(asked, c.asks ? std::vector<int32_t>{c.index} : std::vector<int32_t>{}) << c.index;
    EXPECT_EQ(left, c.asks ? 0 : 1) << "asking leaves nothing yet: " << c.index;
    // The callback is filled only in the cases that ask; running it stands for the player agreeing
    // to leave.
    if (c.asks) confirm();
    EXPECT_EQ(left, 1) << c.index;
    // Both paths, direct and confirmed, must end with a single tracked quit.
    EXPECT_EQ(tracked, 1) << "the quit is tracked before the action: " << c.index;
  }
}

TEST_F(TriviaModeRun, LevelEventsCarryTheQuestionsData) {
  auto tracking = std::make_shared<TrackingManager>();
  TriviaLevelTrackingHandler handler(tracking);
  TriviaLevelProvider provider(root.Buckets());
  const auto question = provider.GetLevel(1, 0);
  // The handler gets its question from this call, and both the event data and the level data below
  // are built from it.
  handler.SetCurrentQuestion(1, question);

  auto data = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  handler.FillWithCurrentQuestionData(*data);
  // The text is compared whole, so the order of the keys counts too. Id and time are read from the
  // drawn question, while the difficulty can be a literal because slot 1 of 1, 1, 2, 2 is always
  // 1.
  const std::string expected =
      "{\"current_level\":1,\"trivia_question_id\":" + std::to_string(question->Level()) +
      ",\"trivia_question_difficulty\":1,\"trivia_question_time\":" + std::to_string(question->Time()) + "}";
  EXPECT_EQ(Lanternfold::Attributes::JsonAttrSerializer().SerializeString(data), expected);

  const auto levelData = handler.GetLevelData();
  ASSERT_TRUE(levelData);
  EXPECT_EQ(levelData->GetValue("level_type")->ToString(), "trivia");
  // Here the level is the question's own id, unlike current_level above, which is the index in the
  // run.
  EXPECT_EQ(levelData->GetValue("level")->ToInt(), question->Level());
  EXPECT_TRUE(levelData->GetValue("level_first_time")->ToBool());
  EXPECT_EQ(levelData->GetValue("trivia_question_difficulty")->ToInt(), 1);
}

TEST_F(TriviaModeRun, TheBackgroundIsTheBucketsOrTheDefault) {
  TriviaBoardModifier modifier({}, root.Buckets());
  EXPECT_EQ(modifier.BackgroundName(), "world_001_stage_01") << "bucket one has none";
  // The same modifier is asked again after the bucket moves on, so the name has to be looked up on
  // each call and not kept from construction.
  root.Buckets()->IncreaseBucketIndex();
  EXPECT_EQ(modifier.BackgroundName(), "world_002_stage_01");
  EXPECT_EQ(TriviaBoardModifier({}, nullptr).BackgroundName(), "world_001_stage_01");
}

TEST_F(TriviaModeRun, AnEmptyRunLogsOnceAndHasNoBoard) {
  // Three steps from bucket one go past the last bucket of the fixture table; the assertion after
  // the loop stops the test if the table ever grows.
  for (int i = 0; i < 3; ++i) root.Buckets()->IncreaseBucketIndex();
  ASSERT_TRUE(root.Buckets()->ReachedMaxBucket());
  // Started after the bucket steps, so that only what the run itself logs is searched.
  ScopedLogCapture log;
  TriviaModeHandlers run(root.Buckets(), ModeServices{});
  EXPECT_FALSE(run.HasQuestions());
  // Counts exact matches of this one text, so other errors logged on the way would not disturb the
  // result.
  EXPECT_EQ(std::count(log.Errors().begin(), log.Errors().end(), TriviaModeHandlers::EmptyRunText), 1);

  TriviaModeHandlers again(root.Buckets(), ModeServices{});
  EXPECT_FALSE(again.HasQuestions()) << "still past the last bucket";
}

TEST_F(TriviaModeRun, ARunOfTheActiveBucketHasItsQuestions) {
  ScopedLogCapture log;
  TriviaModeHandlers run(root.Buckets(), ModeServices{});
  EXPECT_TRUE(run.HasQuestions());
  // The counterpart of the empty run: with bucket one active, the same construction must not log
  // that text.
  EXPECT_EQ(std::count(log.Errors().begin(), log.Errors().end(), TriviaModeHandlers::EmptyRunText), 0);
}

}  // namespace
