// The player's achievement records: the "achievements" section read and written, and the records
// the achievements create and fill.
#include <gtest/gtest.h>

#include <limits>

#include "game/progression/GoalsModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/progression/tests/ProgressionTestSupport.hpp"

namespace {

using namespace ProgressionTest;

// An achievement's goals "0" .. "n-1", each with its state.
std::shared_ptr<GoalsModel> Achievement(int goals) {
  GoalsTypeModel::Goals definitions;
  GoalsModel::GoalStates states;
  for (int i = 0; i < goals; ++i) {
    // The definition has no conditions and no reward. The same object goes into the definitions
    // and into the state, so both refer to one goal.
    auto definition =
        std::make_shared<GoalTypeModel>(std::to_string(i), GoalTypeModel::Conditions{}, nullptr, nullptr);
    definitions.push_back(definition);
    states.push_back(std::make_shared<GoalModel>(std::to_string(i), false, false, definition));
  }
  auto model = std::make_shared<GoalsModel>();
  // No processor and an empty player are passed, since the records are filled by direct calls and
  // not by events.
  model->Init(std::move(states), std::make_shared<GoalsTypeModel>(std::move(definitions)), nullptr, {});
  return model;
}

// Returns the exact text, so comparisons with it also check the order of keys and records.
std::string Written(const PlayerAchievementsModel& model) {
  auto document = MakeAttr<AttrDic>();
  model.Write(*document);
  return Text(document);
}

TEST(PlayerAchievements, RoundTrip) {
  // Records, goals and keys come back in their order; missing keys read as their defaults.
  const std::string saved =
      R"({"achievements":{"achievements":[)"
      R"({"achievement_id":"b","completed":true,"goals":[{"goal_id":"1","completed":true,"claimed":true,"progress":40},)"
      R"({"goal_id":"0","completed":true,"claimed":false,"progress":-2}]},)"
      R"({"achievement_id":"a","completed":false,"goals":[]}],"must_display_unlock_animation":false}})";
  // "b" is stored before "a" and goal "1" before goal "0", so a model that sorted its records
  // would fail the text comparison. The negative progress of -2 must come back unchanged as well.
  PlayerAchievementsModel model(*Json(saved)->AsDic());
  EXPECT_EQ(model.Key(), "achievements");
  EXPECT_FALSE(model.MustDisplayUnlockAnimation());
  ASSERT_EQ(model.SavedAchievements().size(), 2u);
  EXPECT_EQ(model.GetAchievementById("b")->GetGoalById("1")->Amount, 40);
  EXPECT_EQ(Written(model), saved);

  struct Case {
    const char* document;
    const char* written;
    bool flag;
  };
  // An absent, empty or non-object section is written as {}, but one key in it is enough for both
  // keys to be written. The flag reads as true when missing. List entries that are not objects,
  // such as 7 and "x", become records with default values and are not dropped.
  const Case cases[] = {
      // A save without the section, or with an empty one, keeps it empty while nothing is recorded.
      {R"({})", R"({"achievements":{}})", true},
      {R"({"achievements":{}})", R"({"achievements":{}})", true},
      {R"({"achievements":{"achievements":[]}})",
       R"({"achievements":{"achievements":[],"must_display_unlock_animation":true}})", true},
      {R"({"achievements":{"must_display_unlock_animation":true}})",
       R"({"achievements":{"achievements":[],"must_display_unlock_animation":true}})", true},
      // Records and goals with missing keys, or of the wrong kind.
      {R"({"achievements":{"achievements":[{}, 7, {"goals":[{}, "x"]}]}})",
       R"({"achievements":{"achievements":[{"achievement_id":"","completed":false,"goals":[]},)"
       R"({"achievement_id":"","completed":false,"goals":[]},{"achievement_id":"","completed":false,"goals":[)"
       R"({"goal_id":"","completed":false,"claimed":false,"progress":0},)"
       R"({"goal_id":"","completed":false,"claimed":false,"progress":0}]}],"must_display_unlock_animation":true}})",
       true},
      {R"({"achievements":"text"})", R"({"achievements":{}})", true},
      {R"({"achievements":{"achievements":5,"must_display_unlock_animation":false}})",
       R"({"achievements":{"achievements":[],"must_display_unlock_animation":false}})", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.document);
    PlayerAchievementsModel read(*Json(c.document)->AsDic());
    EXPECT_EQ(read.MustDisplayUnlockAnimation(), c.flag);
    EXPECT_EQ(Written(read), c.written);
    // Reading the written form and writing it again must change nothing, so defaults filled in
    // once are not altered by later saves.
    PlayerAchievementsModel again(*Json(c.written)->AsDic());
    EXPECT_EQ(Written(again), c.written) << "written again, the same";
  }
}

TEST(PlayerAchievements, RecordsAreCreatedFilledAndKeepGoalsAddedLater) {
  PlayerAchievementsModel model;
  model.Read(*Json("{}")->AsDic());
  auto achievement = Achievement(2);
  // Called twice on purpose: the second call finds the record by its id and adds no other.
  model.CreatePlayerAchievementModel("a1", *achievement);
  model.CreatePlayerAchievementModel("a1", *achievement);
  ASSERT_EQ(model.SavedAchievements().size(), 1u) << "one record per achievement";
  auto record = model.GetAchievementById("a1");
  record->CompleteGoal("0");
  record->ClaimGoal("0");
  // The amount is cut to the int32_t range, so the largest int64_t is written as 2147483647.
  record->SaveGoalProgress("1", std::numeric_limits<int64_t>::max());
  // The record has no goal "9". Saving and claiming it are ignored: nothing is thrown and no entry
  // appears in the text below.
  record->SaveGoalProgress("9", 5);
  record->ClaimGoal("9");
  EXPECT_EQ(model.GetAchievementById("zz"), nullptr);
  const std::string first = Written(model);
  EXPECT_EQ(first, R"({"achievements":{"achievements":[{"achievement_id":"a1","completed":false,"goals":[)"
                   R"({"goal_id":"0","completed":true,"claimed":true,"progress":0},)"
                   R"({"goal_id":"1","completed":false,"claimed":false,"progress":2147483647}]}],)"
                   R"("must_display_unlock_animation":true}})");

  // The achievement gained a goal since: its record is appended when the record is met again, and
  // its claim survives the next round trip.
  PlayerAchievementsModel restarted(*Json(first)->AsDic());
  // The saved record knows goals "0" and "1" while the achievement now has "0" to "2", so "2"
  // alone is appended and the existing entries keep their state.
  restarted.CreatePlayerAchievementModel("a1", *Achievement(3));
  // Depends on the call above: without the appended entry this claim would be ignored, as the one
  // for "9" was.
  restarted.GetAchievementById("a1")->ClaimGoal("2");
  restarted.SetMustDisplayUnlockAnimation(false);
  PlayerAchievementsModel again(*Json(Written(restarted))->AsDic());
  auto goals = again.GetAchievementById("a1")->SavedGoals;
  // The size is asserted because the checks below index up to 2.
  ASSERT_EQ(goals.size(), 3u);
  EXPECT_EQ(goals[0]->Id, "0");
  EXPECT_TRUE(goals[0]->Claimed) << "the earlier claims kept";
  EXPECT_EQ(goals[2]->Id, "2");
  EXPECT_TRUE(goals[2]->Claimed);
  EXPECT_FALSE(again.MustDisplayUnlockAnimation());
  // The capped amount survives two more reads without changing.
  EXPECT_EQ(goals[1]->Amount, std::numeric_limits<int32_t>::max());
}

}  // namespace
