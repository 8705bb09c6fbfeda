/*
 * Parses login data into a leaderboards model and checks which rewards and end times the model
 * holds afterwards. The parsers write into a model shared with the test, which then reads its
 * unclaimed and claimed lists as short strings. One model is parsed into repeatedly to show that
 * logins may repeat a reward without it being added again, even after it was claimed. Rewards
 * leave the unclaimed list from the front.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/utils/TimeUtils.hpp"
#include "game/social/LeaderBoardsModel.hpp"
#include "game/social/LeaderBoardsModelParser.hpp"
#include "game/social/PlayerLeaderBoardCustomDataParser.hpp"
#include "game/social/tests/SocialTestSupport.hpp"

namespace {

using SocialTest::Json;
using Reward = LeaderBoardsModel::UnclaimedReward;

// Writes each reward as year/week:rank in list order, so one comparison covers content, order and
// duplicates: rank 3 in week 7 of 2020 becomes 2020/7:3.
std::string Rewards(const std::vector<Reward>& rewards) {
  std::string out;
  for (const auto& r : rewards)
    out += (out.empty() ? "" : " ") + std::to_string(r.Year) + "/" + std::to_string(r.Week) + ":" +
           std::to_string(r.Rank);
  return out;
}

TEST(LeaderBoards, TheParserReadsThePendingRewardsOfBothPlaces) {
  struct Case {
    const char* why;
    const char* data;
    const char* rewards;
  };
  // Only a year or week key that is not a number drops an entry. A week whose value is empty or no
  // dictionary is kept with rank 0, as weeks 9 and 10 of the second case show.
  const Case cases[] = {
      {"one weekly reward",
       R"({"leaderboards": {"weekly": {"pending_rewards": {"2020": {"7": {"position": 3}}}}}})", "2020/7:3"},
      {"keys that are no numbers are skipped, no position is 0",
       R"({"leaderboards": {"weekly": {"pending_rewards": {"20x0": {"7": {"position": 3}},
           "2021": {"w8": {"position": 1}, "9": {}, "10": 5, "11": {"position": 2}}}}}})",
       "2021/9:0 2021/10:0 2021/11:2"},
      {"the player's list after the weekly one",
       R"({"user": {"pending_rewards": {"2022": {"1": {"position": 8}}}},
           "leaderboards": {"weekly": {"pending_rewards": {"2022": {"2": {"position": 4}}}}}})",
       "2022/2:4 2022/1:8"},
      {"the same reward in both lists is added once",
       R"({"user": {"pending_rewards": {"2022": {"1": {"position": 8}}}},
           "leaderboards": {"weekly": {"pending_rewards": {"2022": {"1": {"position": 8}}}}}})",
       "2022/1:8"},
      {"wrong kinds read as nothing",
       R"({"leaderboards": [1], "user": "x", "end_ts": {"a": 1}, "pending_rewards": {"2020": {"1": {}}}})",
       ""},
  };
  for (const Case& c : cases) {
    auto model = std::make_shared<LeaderBoardsModel>();
    // The custom-data parser wraps the model's parser, so both the weekly list and the player's
    // own list go through this one call.
    PlayerLeaderBoardCustomDataParser hook(std::make_shared<LeaderBoardsModelParser>(model));
    hook.Parse(Json(c.data));
    EXPECT_EQ(Rewards(model->UnclaimedRewards()), c.rewards) << c.why;
  }
  auto model = std::make_shared<LeaderBoardsModel>();
  // Null data is accepted, and the parser still returns the model it was made with.
  EXPECT_EQ(LeaderBoardsModelParser(model).Parse(nullptr), model);
}

TEST(LeaderBoards, BothEndTimesAreReadTheTopLevelOneLast) {
  auto model = std::make_shared<LeaderBoardsModel>();
  int raised = 0;
  Engyn::Subscription s = model->OnNewWeeklyEnd().Subscribe([&] { ++raised; });
  LeaderBoardsModelParser parser(model);
  parser.Parse(Json(R"({"leaderboards": {"weekly": {"end_ts": 1000}}, "end_ts": 1600000000})"));
  // Each end time raises the event, so one parse with two of them raises it twice and the later,
  // top-level one is what stays.
  EXPECT_EQ(raised, 2);
  EXPECT_EQ(model->WeeklyEnd(), Lanternfold::Utils::TimeUtils::GetDateTime(1600000000));
  parser.Parse(Json(R"({"leaderboards": {"weekly": {}}})"));
  EXPECT_EQ(raised, 2) << "no end time, no event";
}

TEST(LeaderBoards, RewardsAreNotAddedTwiceOverLoginsAndAnEmptyListAnswersNone) {
  auto model = std::make_shared<LeaderBoardsModel>();
  LeaderBoardsModelParser parser(model);
  const auto login = Json(
      R"({"leaderboards": {"weekly": {"pending_rewards": {"2020": {"7": {"position": 3}, "8": {"position": 1}}}}}})");
  parser.Parse(login);
  parser.Parse(login);
  EXPECT_EQ(Rewards(model->UnclaimedRewards()), "2020/7:3 2020/8:1") << "a second login adds nothing";

  ASSERT_TRUE(model->GetFirstReward());
  // The constructor takes the rank first, then the year and the week, unlike the order in the
  // strings.
  EXPECT_TRUE(model->GetFirstReward()->IsSame(Reward(3, 2020, 7)));
  const auto taken = model->RemoveFirstReward();
  ASSERT_TRUE(taken);
  EXPECT_TRUE(taken->IsSame(Reward(3, 2020, 7)));
  // The data still contains week 7, so the model has to look through its claimed rewards as well
  // as the waiting ones before it adds anything.
  parser.Parse(login);
  EXPECT_EQ(Rewards(model->UnclaimedRewards()), "2020/8:1") << "a claimed reward never comes back";
  EXPECT_EQ(Rewards(model->ClaimedRewards()), "2020/7:3");

  model->RemoveFirstReward();
  EXPECT_FALSE(model->HasPendingReward());
  // Reading or removing from an empty list answers with nothing, and the failed removal leaves the
  // claimed list as it was.
  EXPECT_FALSE(model->GetFirstReward());
  EXPECT_FALSE(model->RemoveFirstReward());
  EXPECT_EQ(Rewards(model->ClaimedRewards()), "2020/7:3 2020/8:1");
}

}  // namespace
