// The achievements: the table read into achievements and their goal chains, the model's build
// (saved amounts, the retroactive pass, the sort) and its reactions (records, events, toasts), and
// their tracking.
#include <gtest/gtest.h>

#include <limits>

#include "game/progression/AchievementConditionEventBased.hpp"
#include "game/progression/AchievementConditionPlayerStatsBased.hpp"
#include "game/progression/AchievementParser.hpp"
#include "game/progression/AchievementsModelExtensions.hpp"
#include "game/progression/AchievementsTypesManager.hpp"
#include "game/progression/GoalException.hpp"
#include "game/progression/tests/AchievementsTestSupport.hpp"
#include "game/shell/AchievementGameNotificationMessage.hpp"

namespace {

using namespace AchievementsTest;

class AchievementsConfig : public ModelFixture {};
// Named for the model it tests; the model's class is ::AchievementsModel.
class AchievementsModel : public ModelFixture {};

// Keeps the model's own order, because the tests use this list to check the sort.
std::vector<std::string> Ids(const IAchievementsModel& model) {
  std::vector<std::string> ids;
  for (const auto& achievement : model.Achievements()) ids.push_back(achievement->Id());
  return ids;
}

// Gives null both for an unknown goal id and for a first condition that does not report progress.
// The tests dereference the result directly, so they must ask for goals that exist.
std::shared_ptr<IAchievementGoalProgress> Progress(const AchievementModel& achievement, const char* goalId) {
  auto goal = achievement.GetGoalById(goalId);
  return goal
             ? std::dynamic_pointer_cast<IAchievementGoalProgress>(goal->TypeModel()->GetConditions().front())
             : nullptr;
}

// Works on the goal definitions directly, without Init, so only the reading of increments and
// rewards is tested, not the model.
TEST_F(AchievementsConfig, ThresholdTable) {
  // Increments [10, 40, 50] need 10, 50 and 100, whatever the condition kind; the ids are the indices.
  struct Case {
    const char* type;
    const char* eventName;
    // Chooses the check below: statistic conditions are asked for their required amount, the
    // others are fed events until they are reached.
    bool statistic;
  };
  const Case cases[] = {
      {"use_hint_powerup", "use_hint_powerup", true},
      {"send_invitation", "send_invitation", false},
      {"event_collect", "EVENT_POINTS_GAIN", false},
      // An unknown text counts the words found, on an event name nobody sends.
      {"no_such_type", "no_such_type", true},
  };
  // The three rewards differ, so a reward attached to the wrong goal would show.
  const auto rewards = AchievementParser::GetRewards(Json(R"([{"gold":1},{"gold":2},{"gold":3}])"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    auto definitions =
        AchievementsTypesManager::GetGoalsTypesModel(player, c.type, Json("[10, 40, 50]"), rewards);
    ASSERT_EQ(definitions->Count(), 3u);
    // The running sum of the increments: 10, then 10 + 40 = 50, then 50 + 50 = 100.
    const int64_t thresholds[] = {10, 50, 100};
    for (size_t i = 0; i < 3; ++i) {
      const auto& goal = definitions->GetGoals()[i];
      EXPECT_EQ(goal->Id(), std::to_string(i));
      EXPECT_EQ(goal->Reward()->Resources().Get("gold"), static_cast<int64_t>(i + 1));
      const auto condition = goal->GetConditions().front();
      EXPECT_TRUE(condition->Matches(c.eventName, nullptr));
      // Holds for the unknown type as well: its condition answers to its own text and not to this
      // event name.
      EXPECT_FALSE(condition->Matches("find_words_hidden", nullptr));
      if (c.statistic) {
        ASSERT_TRUE(std::dynamic_pointer_cast<AchievementConditionPlayerStatsBased>(condition));
        EXPECT_EQ(std::dynamic_pointer_cast<IAchievementGoalProgress>(condition)->AmountRequired(),
                  thresholds[i]);
      } else {
        // The condition adds up what it is given. For the second goal 49 is not enough, and one
        // more makes 50. Each goal has its own condition, so the count starts from zero in each
        // round.
        EXPECT_FALSE(condition->ValidateEvent(player, Value(thresholds[i] - 1)));
        EXPECT_TRUE(condition->ValidateEvent(player, Value(1))) << "reached at " << thresholds[i];
      }
    }
  }
  // A missing reward leaves its goal out and is counted; the later goals keep their thresholds.
  int32_t missing = 0;
  // Three increments meet only two rewards, so goal "2" is the one left out. The empty second item
  // still counts as a reward, which is why goal "1" stays.
  auto shorter = AchievementsTypesManager::GetGoalsTypesModel(
      player, "use_hint_powerup", Json("[10, 40, 50]"),
      AchievementParser::GetRewards(Json(R"([{"gold":1},{}])")), &missing);
  EXPECT_EQ(shorter->Count(), 2u);
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(shorter->GetGoalById("1")->Reward()->Resources().Count(), 0)
      << "an empty item is an empty reward";
  EXPECT_FALSE(shorter->GetGoalById("2"));
}

TEST_F(AchievementsConfig, EntriesKeptAndLeftOut) {
  // Only enabled entries with goals and a version reached are kept, and only they get a record; a
  // goal without a reward is left out with one error line; an entry that cannot be read is skipped.
  const std::string entries =
      std::string("[") +
      R"({"id":"short","type":"use_hint_powerup","enabled":true,"goals":[1,2,3],"rewards":[{"gold":5},{"gold":5}],)"
      R"("tid_title":"tid_short"},)"
      R"({"id":"off","type":"combos","enabled":false,"goals":[1],"rewards":[{"gold":1}]},)"
      R"({"id":"empty","type":"combos","enabled":true,"goals":[],"rewards":[]},)"
      R"({"id":"new","type":"combos","enabled":true,"min_version":"3.0","goals":[1],"rewards":[{"gold":1}]},)"
      R"({"id":"old","type":"combos","enabled":true,"min_version":"2.5","goals":[1],"rewards":[{"gold":1}]},)"
      R"({"id":"bad","type":"combos","enabled":true,"goals":[1],"rewards":[{"gold":-1}]},)" +
      Entry("odd", "no_such_type", "[1]") + "]";
  // Three of the seven entries survive: "off" is disabled, "empty" has no goals, "new" asks for
  // 3.0 while the app is at 2.5.0, and "bad" has a negative reward.
  Init(Table(entries));
  // The model lists the ids alphabetically here, although the table gives short, old, odd; the
  // records checked next keep the table's order.
  EXPECT_EQ(Ids(*model), (std::vector<std::string>{"odd", "old", "short"}));
  std::vector<std::string> recorded;
  for (const auto& record : records->SavedAchievements()) recorded.push_back(record->AchievementId);
  EXPECT_EQ(recorded, (std::vector<std::string>{"short", "old", "odd"})) << "in table order";
  // Three goals but two rewards leave two goals, and the saved record must have the same number.
  EXPECT_EQ(model->GetAchievementById("short")->GoalsTotal(), 2);
  EXPECT_EQ(records->GetAchievementById("short")->SavedGoals.size(), 2u);
  // One error for the goal without a reward in "short" and one for the negative reward in "bad".
  // Entries left out for being disabled, empty or too new log nothing.
  ASSERT_EQ(log->Errors.size(), 2u);
  EXPECT_NE(log->Errors[0].find("short"), std::string::npos);
  EXPECT_NE(log->Errors[1].find("negative"), std::string::npos);
  EXPECT_EQ(model->GetAchievementById("odd")->AchievementTypeId(), "no_such_type");
  EXPECT_EQ(model->GetAchievementById("short")->TidTitle().Value(), "tid_short");

  // The entries given as a dictionary: its values, in stored order.
  Init(Table("{\"x\":" + Entry("b", "combos", "[1]", 2) + ",\"y\":" + Entry("a", "combos", "[1]", 1) + "}"));
  // The display order decides: "a" has 1 and "b" has 2, although "b" is stored first.
  EXPECT_EQ(Ids(*model), (std::vector<std::string>{"a", "b"}));
  // The three records of the first load stay although their entries are gone from the table, so 3
  // + 2 = 5.
  EXPECT_EQ(records->SavedAchievements().size(), 5u) << "b, then a, appended";
  EXPECT_EQ(records->SavedAchievements()[3]->AchievementId, "b");
}

TEST_F(AchievementsConfig, Globals) {
  struct Case {
    const char* globals;
    bool enabled;
    int32_t unlockLevel;
    bool correctVersion;
    bool enoughLevel;
  };
  const Case cases[] = {
      // An empty key is skipped; a key given twice keeps the later value.
      {R"([{"key":"","value":false},{"key":"enabled","value":false},{"key":"enabled","value":true},)"
       R"({"key":"minimum_level","value":4},{"key":"min_version","value":"2.5"}])",
       true, 4, true, true},
      // Missing keys: the feature off, unlock level 0, every version.
      {R"([])", false, 0, true, true},
      {R"([{"key":"enabled","value":true},{"key":"minimum_level","value":8},{"key":"min_version","value":"2.6"}])",
       true, 8, false, false},
      {R"("not a list")", false, 0, true, true},
  };
  // All rows use the same model, so they also show that Init drops the globals of the load before:
  // the second row expects off and level 0 after the first left on and level 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.globals);
    Init(Table("[]", c.globals));
    EXPECT_EQ(model->IsEnabled(), c.enabled);
    EXPECT_EQ(model->UnlockLevel(), c.unlockLevel);
    // The app is at 2.5.0, so a minimum of 2.5 passes and 2.6 does not; without a minimum every
    // version passes.
    EXPECT_EQ(model->IsCorrectVersion(), c.correctVersion);
    // The expected value leaves out the player's level, which is a separate question answered by
    // PlayerIsEnoughLevel.
    EXPECT_EQ(model->Active(), c.enabled && c.correctVersion);
    EXPECT_EQ(model->PlayerIsEnoughLevel(), c.enoughLevel) << "the player is at level 7";
    EXPECT_TRUE(Attr::IsNullOrEmpty(model->GetGlobal("missing")));
  }
  // No table at all.
  model->Init(player, nullptr);
  // A null config is accepted and reads as the feature being off, the same as missing globals.
  EXPECT_FALSE(model->Active());
  EXPECT_EQ(model->UnlockLevel(), 0);
}

// The records are read before Init because the build takes the saved flags from them.
TEST_F(AchievementsConfig, SavedFlagsRestoreGoals) {
  // A saved goal completed and claimed comes back so; an achievement all claimed comes back
  // completed, silently.
  records->Read(
      *Json(R"({"achievements":{"achievements":[)"
            R"({"achievement_id":"a","goals":[{"goal_id":"0","completed":true,"claimed":true}]},)"
            R"({"achievement_id":"b","goals":[{"goal_id":"0","completed":true,"claimed":true}]}]}})")
           ->AsDic());
  // Signalled before Init so that the empty tracker checked below proves the restore is silent;
  // before this signal nothing of the model would be tracked anyway.
  appEvents->TriggerGameWasLoaded();
  Init(Table("[" + Entry("a", "combos", "[1, 1]") + "," + Entry("b", "combos", "[1]") + "]"));
  const auto a = model->GetAchievementById("a");
  EXPECT_TRUE(a->GetGoalById("0")->Completed());
  EXPECT_TRUE(a->GetGoalById("0")->Claimed());
  EXPECT_FALSE(a->GetGoalById("1")->Completed());
  EXPECT_FALSE(a->Completed());
  // Goal "0" is already claimed, so the current goal moves on to the next one.
  EXPECT_EQ(a->GetCurrentGoal()->Id(), "1");
  EXPECT_TRUE(model->GetAchievementById("b")->Completed());
  EXPECT_EQ(Ids(*model), (std::vector<std::string>{"a", "b"})) << "completed last";
  EXPECT_TRUE(tracker->Events.empty());
  // The claimed goals are the first of "a" and the only one of "b", so 2 of the 2 + 1 = 3 goals;
  // only "b" has all of its goals claimed and counts as a completed achievement.
  EXPECT_EQ(AchievementsModelExtensions::GetClaimedGoalsCount(*model), 2);
  EXPECT_EQ(AchievementsModelExtensions::GetGoalsCount(*model), 3);
  EXPECT_EQ(AchievementsModelExtensions::GetCompletedAchievementsCount(*model), 1);
  EXPECT_EQ(AchievementsModelExtensions::GetCompletedGoalsCount(*model), 2);
  EXPECT_EQ(AchievementsModelExtensions::GetValidAchievementsCount(*model), 2);
}

// Covers progress made before the model existed: past invites and an earlier social connection are
// credited while Init builds the achievements.
TEST_F(AchievementsModel, RetroactivePass) {
  for (int i = 0; i < 3; ++i)
    invites->AddInviteData(std::make_shared<InviteInboxMessage>(std::to_string(100 + i)));
  // Has to be set before Init, since no event announces the connection afterwards in this test.
  social->ConnectedBefore = true;
  // With the game already loaded, the empty tracker below shows that the pass itself is silent.
  appEvents->TriggerGameWasLoaded();
  Init(Table("[" + Entry("inv", "invitation_accepted", "[1, 2, 5]") + "," +
             Entry("fb", "facebook_connect", "[1]") + "," + Entry("sent", "send_invitation", "[1]") + "]"));
  const auto inv = model->GetAchievementById("inv");
  EXPECT_TRUE(inv->GetGoalById("0")->Completed());
  EXPECT_TRUE(inv->GetGoalById("1")->Completed());
  EXPECT_FALSE(inv->GetGoalById("2")->Completed());
  // The three past invites are credited to each goal of the chain, so the last one holds 3 and
  // stays open.
  EXPECT_EQ(Progress(*inv, "2")->CurrentAmountToSave(), 3);
  EXPECT_EQ(Progress(*inv, "2")->AmountRequired(), 5);
  // Goal "0" is completed but not yet claimed, so it is still the current one. The pointers are
  // compared, so it has to be the very same condition object.
  EXPECT_EQ(inv->GetCurrentGoalProgress(), Progress(*inv, "0")) << "the first unclaimed goal";
  EXPECT_TRUE(model->GetAchievementById("fb")->GetGoalById("0")->Completed());
  EXPECT_FALSE(model->GetAchievementById("sent")->GetGoalById("0")->Completed())
      << "invites sent are not retroactive";
  // Counts achievements, not goals: "inv" has two goals to claim but adds one, and "fb" adds the
  // other.
  EXPECT_EQ(model->AchievementsToClaim(), 2);
  EXPECT_EQ(Ids(*model).back(), "sent") << "nothing to claim";
  // Silent: no tracking, no toast; the amounts are saved, the completions are not.
  EXPECT_TRUE(tracker->Events.empty());
  EXPECT_TRUE(Toasts.empty());
  EXPECT_EQ(records->GetAchievementById("inv")->GetGoalById("2")->Amount, 3);
  EXPECT_FALSE(records->GetAchievementById("inv")->GetGoalById("0")->Completed);
  // Such a goal is claimable all the same, and its claim is recorded.
  inv->ClaimGoal("0", "inv");
  EXPECT_TRUE(records->GetAchievementById("inv")->GetGoalById("0")->Claimed);
  EXPECT_EQ(player->Resources().Get("gold"), 5);
  // Only the claim is tracked. Other goals of "inv" are still unclaimed, so the achievement is not
  // completed with it.
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"achievement.goal_reward_claimed"}));
}

// Follows a goal from reached to claimed to refused claims. Reaching the goal tracks
// goal_completed, but the achievement itself completes only when its last goal is claimed.
TEST_F(AchievementsModel, ClaimOrder) {
  appEvents->TriggerGameWasLoaded();
  Init(Table("[" + Entry("hint", "use_hint_powerup", "[1]", 9) + "," +
             Entry("other", "use_hint_powerup", "[100]", 5) + "]"));
  // Both subscriptions write into one list, so the order between the two signals can be checked.
  std::vector<std::string> raised;
  auto completed = model->AchievementCompleted().Subscribe(
      [&](const std::shared_ptr<AchievementModel>& a) { raised.push_back("completed " + a->Id()); });
  auto claimed =
      model->GoalClaimed().Subscribe([&](const std::shared_ptr<AchievementModel>& a, GoalModel& g) {
        raised.push_back("claimed " + a->Id() + " " + g.Id());
      });
  // With nothing to claim the display order decides, 5 before 9.
  EXPECT_EQ(Ids(*model), (std::vector<std::string>{"other", "hint"}));

  // One hint reaches the 1 needed by "hint" but not the 100 needed by "other".
  UseHints(1);
  const auto hint = model->GetAchievementById("hint");
  ASSERT_TRUE(hint->GetGoalById("0")->Completed());
  EXPECT_TRUE(records->GetAchievementById("hint")->GetGoalById("0")->Completed);
  // A reward waiting to be claimed outranks the display order, so "hint" with 9 now stands before
  // "other" with 5.
  EXPECT_EQ(Ids(*model), (std::vector<std::string>{"hint", "other"})) << "claimable first";
  ASSERT_EQ(Tracked(), (std::vector<std::string>{"achievement.goal_completed"}));
  // The whole text is compared, so the order of the fields counts as well as their values.
  EXPECT_EQ(
      Fields(0),
      R"({"achievements":{"achievement_id":"hint","achievement_type":"use_hint_powerup","level":7,"goal_id":"0"}})");

  hint->ClaimGoal("0", "hint");
  // Completion of the achievement is announced before the claim that caused it; listeners and the
  // tracked events below rely on the same order.
  EXPECT_EQ(raised, (std::vector<std::string>{"completed hint", "claimed hint 0"}));
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"achievement.goal_completed", "achievement.completed",
                                                 "achievement.goal_reward_claimed"}));
  EXPECT_EQ(
      Fields(1),
      R"({"achievements":{"achievement_id":"hint","achievement_type":"use_hint_powerup","level":7,"total_goals":1}})");
  EXPECT_EQ(
      Fields(2),
      R"({"achievements":{"achievement_id":"hint","achievement_type":"use_hint_powerup","level":7,"goal_id":"0"}})");
  EXPECT_TRUE(hint->Completed());
  EXPECT_TRUE(records->GetAchievementById("hint")->Completed);
  EXPECT_TRUE(records->GetAchievementById("hint")->GetGoalById("0")->Claimed);
  EXPECT_EQ(Ids(*model), (std::vector<std::string>{"other", "hint"})) << "completed last";
  EXPECT_EQ(player->Resources().Get("gold"), 5);

  // The claim's errors reach the caller and change nothing.
  EXPECT_THROW(hint->ClaimGoal("0", "hint"), GoalAlreadyClaimedException);
  EXPECT_THROW(hint->ClaimGoal("9", "hint"), GoalNotFoundException);
  // "other" has counted 1 of its 100, so its goal exists but cannot be claimed yet.
  EXPECT_THROW(model->GetAchievementById("other")->ClaimGoal("0", "other"), GoalNotCompletedException);
  // After the three refused claims the gold, the tracked events and the raised signals are as they
  // were after the one good claim.
  EXPECT_EQ(player->Resources().Get("gold"), 5);
  EXPECT_EQ(tracker->Events.size(), 3u);
  EXPECT_EQ(raised.size(), 2u);
}

TEST_F(AchievementsModel, EventPoints) {
  // The game-loaded signal is not given here: counting and saving do not wait for it, only
  // tracking does.
  Init(Table("[" + Entry("ev", "event_collect", "[50]") + "]"));
  const auto ev = model->GetAchievementById("ev");
  player->Resources().Add("event_points", 30);
  EXPECT_EQ(Progress(*ev, "0")->CurrentAmountToSave(), 30);
  EXPECT_EQ(records->GetAchievementById("ev")->GetGoalById("0")->Amount, 30) << "saved as it counts";
  // The wallet drops back to 0 but the goal keeps its 30, because it counts gains and not the
  // balance.
  player->Resources().Add("event_points", -30);
  EXPECT_EQ(Progress(*ev, "0")->CurrentAmountToSave(), 30) << "a spend counts nothing";
  player->Resources().Add("gold", 100);
  EXPECT_EQ(Progress(*ev, "0")->CurrentAmountToSave(), 30) << "another resource counts nothing";
  // 30 + 20 reaches the 50 needed, although the spend in between leaves only 20 in the wallet.
  player->Resources().Add("event_points", 20);
  EXPECT_TRUE(ev->GetGoalById("0")->Completed());
}

TEST_F(AchievementsModel, StaleRecord) {
  // A saved record of an achievement gone is skipped: the later ones are still restored.
  records->Read(
      *Json(R"({"achievements":{"achievements":[)"
            R"({"achievement_id":"gone","goals":[{"goal_id":"0","progress":4}]},)"
            R"({"achievement_id":"a2","goals":[{"goal_id":"0","progress":7},{"goal_id":"1","progress":7},)"
            R"({"goal_id":"5","progress":9}]}]}})")
           ->AsDic());
  // Two past invites are enough for the goal of "inv", which comes after the restored achievement
  // in the table.
  for (int i = 0; i < 2; ++i)
    invites->AddInviteData(std::make_shared<InviteInboxMessage>(std::to_string(100 + i)));
  Init(Table("[" + Entry("a2", "send_invitation", "[5, 10]") + "," +
             Entry("inv", "invitation_accepted", "[2]") + "]"));
  const auto a2 = model->GetAchievementById("a2");
  // No completed flag was saved, yet the goal comes back completed because its saved 7 covers the
  // 5 needed. The record's goal "5" matches no goal of "a2", and its 9 is credited to neither.
  EXPECT_TRUE(a2->GetGoalById("0")->Completed());
  EXPECT_FALSE(a2->GetGoalById("1")->Completed());
  EXPECT_EQ(Progress(*a2, "1")->CurrentAmountToSave(), 7);
  EXPECT_TRUE(model->GetAchievementById("inv")->GetGoalById("0")->Completed())
      << "the retroactive pass goes on too";
  EXPECT_TRUE(records->GetAchievementById("gone")) << "kept in the save";

  // A sum past the 32-bit range is saved at its top, not wrapped.
  processor->Process("send_invitation", Value(std::numeric_limits<int64_t>::max()));
  // The goal already holds 7, so a plain 64-bit sum would overflow too; the goal must still
  // complete, and the record stops at 2147483647.
  EXPECT_TRUE(a2->GetGoalById("1")->Completed());
  EXPECT_EQ(records->GetAchievementById("a2")->GetGoalById("1")->Amount, std::numeric_limits<int32_t>::max());
}

TEST_F(AchievementsModel, ToastGating) {
  struct Case {
    const char* name;
    // False passes a null tutorial manager to the model, which must then show toasts without
    // asking.
    bool tutorialBound;
    bool tutorialCompleted;
    size_t toasts;
  };
  const Case cases[] = {
      {"intro unfinished", true, false, 0},
      {"intro finished", true, true, 1},
      {"no tutorial source", false, false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each row starts over: an empty save, no events or toasts, and the hint count back at 0, so
    // that the one hint below reaches the goal anew.
    records->Read(*Json("{}")->AsDic());
    tracker->Events.clear();
    Toasts.clear();
    UseHints(0);
    tutorials->Completed = c.tutorialCompleted;
    // The tutorial manager is fixed at construction, so each row needs its own model. The leading
    // :: is needed because the test class of the same name would hide the real one.
    auto gated = std::make_shared<::AchievementsModel>(processor, social, appInfo,
                                                       c.tutorialBound ? tutorials : nullptr);
    // The fixture's sink belongs to its own model, so this one has to be given another.
    gated->SetToastSink(
        [this](std::shared_ptr<GameNotificationMessage> message) { Toasts.push_back(message); });
    // Writes to the same tracker as the fixture's own tracking, which stays quiet because the
    // fixture's model never gets a table in this test.
    AchievementsTrackingManager gatedTracking(gated, appEvents, player, tracker);
    appEvents->TriggerGameWasLoaded();
    gated->Init(player, Config(Table("[" + Entry("hint", "use_hint_powerup", "[1]") + "]")));
    UseHints(1);
    // The tutorial gate holds back only the toast: in every row, shown or not, the completion is
    // saved and tracked.
    EXPECT_TRUE(records->GetAchievementById("hint")->GetGoalById("0")->Completed) << "saved";
    EXPECT_EQ(Tracked(), (std::vector<std::string>{"achievement.goal_completed"})) << "tracked";
    ASSERT_EQ(Toasts.size(), c.toasts);
    if (c.toasts) {
      EXPECT_EQ(Toasts[0]->Type(), GameNotificationMessage::MessageType::Achievement);
      auto message = std::dynamic_pointer_cast<AchievementGameNotificationMessage>(Toasts[0]);
      ASSERT_TRUE(message);
      EXPECT_EQ(message->Achievement(), gated->GetAchievementById("hint"));
    }
    if (c.tutorialBound) {
      // The fake answers alike for every id, so this is what ties the gate to the intro tutorial.
      EXPECT_EQ(tutorials->Asked.back(), "achievements_intro_tutorial");
    }
    // The rows share the player and the processor, so this model is disposed before the next row
    // builds another.
    gated->Dispose();
  }
}

TEST_F(AchievementsModel, Restart) {
  // After a restart and a new load, or a second load without one, one wallet change gives one
  // reaction and one tracking event.
  const std::string table = Table("[" + Entry("ev", "event_collect", "[1]") + "]");
  appEvents->TriggerGameWasLoaded();
  Init(table);
  // Holding the old achievement keeps it alive after the model lets go of it, so its listeners can
  // still be counted.
  const auto before = model->GetAchievementById("ev");
  ASSERT_EQ(before->ListenerCount(), 1u);
  appEvents->TriggerGameWillRestart();
  EXPECT_TRUE(model->Achievements().empty());
  EXPECT_EQ(before->ListenerCount(), 0u) << "its goal left the processor";
  // This point would reach the goal of 1 if the old achievement still listened; with the model
  // emptied it leaves no trace.
  player->Resources().Add("event_points", 1);
  EXPECT_TRUE(tracker->Events.empty());

  appEvents->TriggerGameWasLoaded();
  Init(table);
  // The second load has to replace what the first one subscribed, or the single wallet change
  // below would be counted twice.
  Init(table);
  int progress = 0;
  auto counted = model->GoalCompleted().Subscribe(
      [&](const std::shared_ptr<AchievementModel>&, GoalModel&) { ++progress; });
  player->Resources().Add("event_points", 1);
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(Tracked(), (std::vector<std::string>{"achievement.goal_completed"}));
  // The toast count covers the whole test, so it also shows that nothing was announced around the
  // restart.
  EXPECT_EQ(Toasts.size(), 1u);
}

TEST_F(AchievementsModel, TrackOpen) {
  // Called without a table and before the game has loaded: opening the screen is tracked
  // regardless of the model's state.
  tracking->TrackOpenAchievementsScreen(AchievementOpenSource::NOTIFICATION);
  ASSERT_EQ(Tracked(), (std::vector<std::string>{"achievement.open"}));
  EXPECT_EQ(Fields(0), R"({"achievements":{"source":"notification"}})");
  // Before the game has loaded nothing of the model is tracked.
  Init(Table("[" + Entry("hint", "use_hint_powerup", "[1]") + "]"));
  UseHints(1);
  // Still just the open event: the goal was reached, but its completion is not tracked before the
  // load signal.
  EXPECT_EQ(tracker->Events.size(), 1u);
  // The toast appears all the same, so it depends on the model alone and not on the load signal.
  EXPECT_EQ(Toasts.size(), 1u);
}

}  // namespace
