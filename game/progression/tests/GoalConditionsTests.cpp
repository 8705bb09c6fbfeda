// Goal conditions: the "and" and "or" containers read from the configuration, and the achievement
// kinds that count events, statistics and resources.
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "game/progression/AchievementConditionEventBased.hpp"
#include "game/progression/AchievementConditionPlayerStatsBased.hpp"
#include "game/progression/AchievementConditionResourceEventBased.hpp"
#include "game/progression/AchievementConditionResourcePoolBased.hpp"
#include "game/progression/AndConditionTypeModel.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/progression/OrConditionTypeModel.hpp"
#include "game/progression/tests/ProgressionTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace {

using namespace ProgressionTest;

// Builds a new parser on each call, so no parser state carries over from one case to the next. An
// exception thrown while parsing passes through to the caller, and the refusal check in
// ContainerTable depends on that.
std::shared_ptr<IModelCondition> ParseCondition(std::string_view json) {
  return GoalsTypeModelParser::MakeConditionsParser()->Parse(Json(json));
}

// GoogleTest constructs the fixture anew for each test, so statistics, resources and log lines set
// by one test do not reach another.
class GoalConditions : public Fixture {};

TEST_F(GoalConditions, ContainerTable) {
  // The containers as the configuration gives them, checked against the player's state alone.
  struct Case {
    const char* json;
    int32_t repetitions;
    // The expected result of ValidateModel, which is asked with the player and no event.
    bool validatesByModel;
  };
  // An empty "and" holds because nothing in it fails; an empty "or" does not because nothing in it
  // holds. Missing "repetitions", or a missing "value", reads as 1, while an explicit 0 stays 0.
  // In the nested row the inner "or" holds through its empty "and", so the outer "and" holds too.
  const Case cases[] = {
      {R"({"type": "and", "value": {"conditions": []}})", 1, true},
      {R"({"type": "or", "value": {"conditions": []}})", 1, false},
      {R"({"type": "and", "value": {"repetitions": 0, "conditions": []}})", 0, true},
      {R"({"type": "or", "value": {"repetitions": 3, "conditions": []}})", 3, false},
      {R"({"type": "and"})", 1, true},
      // Containers of containers: they bottom out in the empty lists.
      {R"({"type": "and", "value": {"conditions": [{"type": "and", "value": {}}, {"type": "or", "value":
          {"conditions": [{"type": "and", "value": {}}]}}]}})",
       1, true},
      {R"({"type": "or", "value": {"conditions": [{"type": "or", "value": {}}]}})", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    auto condition = ParseCondition(c.json);
    // An assertion that ends the test, because the lines below dereference the pointer.
    ASSERT_NE(condition, nullptr);
    EXPECT_EQ(condition->RequiredRepetitions(), c.repetitions);
    EXPECT_EQ(condition->ValidateModel(player), c.validatesByModel);
    EXPECT_FALSE(condition->Matches("find_words", nullptr)) << "only containers: no event name matches";
  }

  // An inner condition asking repetitions of its own is refused.
  try {
    // The outer "and" is well formed by itself; the inner count of 2 is what makes the whole parse
    // throw.
    ParseCondition(
        R"({"type": "and", "value": {"conditions": [{"type": "or", "value": {"repetitions": 2}}]}})");
    // Reached when nothing was thrown. Without it, a parser that accepted the text would pass this
    // block unnoticed.
    ADD_FAILURE() << "not refused";
  } catch (const Engyn::Exception& e) {
    EXPECT_STREQ(e.what(),
                 "Condition container cannot contain conditions with repetitions. Set the repetitions in the "
                 "container itself or use a condition array");
  }
  // An inner count of 1 equals the default, so writing it out must not be taken for a request to
  // repeat.
  EXPECT_NE(ParseCondition(
                R"({"type": "or", "value": {"conditions": [{"type": "and", "value": {"repetitions": 1}}]}})"),
            nullptr)
      << "one repetition is allowed";
}

TEST_F(GoalConditions, AnAndRemembersWhatValidatedAndAnOrTakesTheFirst) {
  auto a = std::make_shared<FlagCondition>("a");
  auto b = std::make_shared<FlagCondition>("b");
  // One repetition is asked of the container as a whole. Its two inner conditions may be met by
  // different events, as the steps below show.
  AndConditionTypeModel both("and", 1, {a, b});
  b->Holds = false;
  // One matching inner condition is enough for the container to match, even for an "and".
  EXPECT_TRUE(both.Matches("b", nullptr));
  EXPECT_FALSE(both.Matches("c", nullptr));
  // During this call a holds, by the flag's default, and b does not. The result is false, but a's
  // success is recorded.
  EXPECT_FALSE(both.ValidateEvent(player, nullptr)) << "b does not hold yet";
  // With a's flag lowered, the next call can succeed only through what the container recorded
  // about a.
  a->Holds = false;
  b->Holds = true;
  EXPECT_TRUE(both.ValidateEvent(player, nullptr)) << "a validated at the first event and is still counted";
  EXPECT_EQ(a->Events, 1) << "a is not asked again";

  auto c = std::make_shared<FlagCondition>("c");
  auto d = std::make_shared<FlagCondition>("d");
  OrConditionTypeModel either("or", 1, {c, d});
  c->Holds = false;
  // c is asked first and fails, so the check goes on to d, which holds. That is the one call d
  // receives.
  EXPECT_TRUE(either.ValidateEvent(player, nullptr));
  c->Holds = true;
  EXPECT_TRUE(either.ValidateEvent(player, nullptr));
  EXPECT_EQ(d->Events, 1) << "the first that holds ends the check";
  // ValidateModel asks the inner conditions through HoldsByModel, which is false in both, although
  // their event flags are set.
  EXPECT_FALSE(either.ValidateModel(player));
}

TEST_F(GoalConditions, ABadEntryFailsItsGoalOnlyWithOneErrorLine) {
  // Of the six entries, g2 has an unknown type, g3 an inner condition with 2 repetitions, g4 a
  // null condition and the second g1 a repeated id. Each of these costs its own entry and one
  // error line, and parsing goes on to the next, so g1 and g5 remain.
  auto goals = GoalsTypeModelParser().Parse(Json(R"([
      {"id": "g1", "conditions": [{"type": "and", "value": {}}]},
      {"id": "g2", "conditions": [{"type": "xor", "value": {}}]},
      {"id": "g3", "conditions": [{"type": "or", "value": {"conditions": [{"type": "and", "value":
          {"conditions": [], "repetitions": 2}}]}}]},
      {"id": "g4", "conditions": [null]},
      {"id": "g1", "conditions": []},
      {"id": "g5", "conditions": [], "reward": {"enabled": true, "rewards": {"gold": 5}}, "tutorial": {"step": 1}}])"));
  std::vector<std::string> ids;
  for (const auto& goal : *goals) ids.push_back(goal->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"g1", "g5"}));
  // The size tells the two g1 entries apart: the first has one condition, the second none.
  EXPECT_EQ(goals->GetGoalById("g1")->GetConditions().size(), 1u) << "the first g1 is kept";
  EXPECT_EQ(ProgressionTest::Text(goals->GetGoalById("g5")->Tutorial()), R"({"step":1})");
  EXPECT_EQ(goals->GetGoalById("g5")->Reward()->Resources().Get("gold"), 5);
  // The count is asserted because the lines below index into the list, whose messages follow the
  // order of the entries.
  ASSERT_EQ(log->Errors.size(), 4u);
  EXPECT_EQ(log->Errors[0], "The goal \"g2\" was left out: No parser for type 'xor' found.");
  EXPECT_NE(log->Errors[1].find("Condition container cannot contain conditions with repetitions."),
            std::string::npos);
  EXPECT_EQ(log->Errors[2], "The goal \"g4\" was left out: A condition entry is empty");
  EXPECT_EQ(log->Errors[3], "The goal \"g1\" is defined twice: the first one is kept");
}

TEST_F(GoalConditions, ACompoundGoalCompletesOnlyByTheModelCheck) {
  // Both goals hold nothing but containers. The empty "and" inside the first holds, and the empty
  // "or" inside the second does not.
  auto goals = GoalsTypeModelParser().Parse(Json(R"([
      {"id": "nested_and", "conditions": [{"type": "and", "value": {"conditions": [{"type": "and", "value": {}}]}}]},
      {"id": "nested_or", "conditions": [{"type": "or", "value": {"conditions": [{"type": "or", "value": {}}]}}]}])"));
  GoalsModel model;
  // The model is set up before the player is initialised again, because that initialisation
  // triggers the check that completes nested_and. The fixture's own call came too early for this
  // model.
  model.Init({}, goals, processor, player);
  player->Init(PlayerModel::InitData{});
  EXPECT_TRUE(model.GetGoalById("nested_and")->Completed()) << "completed by the model check";
  // A goal gets a state when something happens to it, so a lookup for a defined but untouched goal
  // returns null.
  EXPECT_EQ(model.GetGoalById("nested_or"), nullptr) << "no state: nothing touched it";
  EXPECT_EQ(model.ListenerCount(), 1u) << "the open goal listens";
  // The container type names and the goal's own id are tried as event names, to show that none of
  // them acts as one.
  for (const char* name : {"and", "or", "nested_or", ""}) processor->Process(name, Value(1));
  EXPECT_EQ(model.GetGoalById("nested_or"), nullptr) << "no event reaches it";
}

TEST_F(GoalConditions, CumulativeThresholds) {
  // Goals of 10 then 40: the second validates once the counted amount reaches 50.
  AchievementConditionEventBased first("send_invitation", 10, 0);
  // The last argument is the amount the earlier goals take up, so the threshold is 10 + 40 = 50.
  AchievementConditionEventBased second("send_invitation", 40, 10);
  EXPECT_TRUE(second.Matches("send_invitation", nullptr));
  EXPECT_FALSE(second.Matches("send_invitations", nullptr));
  // The amount is counted inside the condition, so its goal sees one repetition however large the
  // amount is.
  EXPECT_EQ(second.RequiredRepetitions(), 1);
  EXPECT_FALSE(second.ValidateModel(player));
  struct Step {
    AttrPtr<Attr> event;
    bool firstHolds, secondHolds, updated;
    // The counted amount less the 10 of the earlier goal, held at 0 from below.
    int64_t displayOfSecond;
  };
  // The running totals are 4, 10, 10, 10, 10, 49 and 50. The first condition holds from 10 on. The
  // second displays 49 - 10 = 39 and then holds at 50, displaying 40. An event without a "value",
  // a null event and a value of 0 leave the total alone, so they report no update.
  const Step steps[] = {
      {Value(4), false, false, true, 0},   {Value(6), true, false, true, 0},
      {Json("{}"), true, false, false, 0}, {nullptr, true, false, false, 0},
      {Value(0), true, false, false, 0},   {Value(39), true, false, true, 39},
      {Value(1), true, true, true, 40},
  };
  int i = 0;
  for (const Step& s : steps) {
    SCOPED_TRACE(i++);
    // Both conditions are given every event, since each keeps a total of its own.
    EXPECT_EQ(first.ValidateEvent(player, s.event), s.firstHolds);
    EXPECT_EQ(second.ValidateEvent(player, s.event), s.secondHolds);
    // Must be read after ValidateEvent, as it tells whether that latest call changed the total.
    EXPECT_EQ(second.ProgressUpdated(), s.updated);
    EXPECT_EQ(second.CurrentAmountToDisplay(), s.displayOfSecond);
  }
  EXPECT_EQ(second.AmountRequired(), 40) << "its own value";
  // The saved amount includes the 10 of the earlier goal, unlike the displayed 40.
  EXPECT_EQ(second.CurrentAmountToSave(), 50);
  EXPECT_FLOAT_EQ(second.Progress(), 1.f);
  EXPECT_FLOAT_EQ(first.Progress(), 1.f) << "capped";

  // Restored from the saved amount; an event without "value" validates on it alone.
  AchievementConditionEventBased restored("send_invitation", 40, 10);
  restored.SetSavedValue(49);
  // Progress is measured on the cumulative scale: 49 / 50 = 0.98, not 39 / 40 = 0.975.
  EXPECT_FLOAT_EQ(restored.Progress(), 0.98f);
  EXPECT_FALSE(restored.ValidateEvent(player, nullptr));
  restored.SetSavedValue(50);
  EXPECT_TRUE(restored.ValidateEvent(player, nullptr));
  EXPECT_FALSE(restored.ProgressUpdated());

  // A hostile "value" stops at the top of the range instead of wrapping below the threshold.
  AchievementConditionEventBased hostile("send_invitation", 10, 0);
  // A non-zero start is needed here: 5 plus the largest int64_t does not fit, whereas 0 plus it
  // would.
  hostile.SetSavedValue(5);
  EXPECT_TRUE(hostile.ValidateEvent(player, Value(std::numeric_limits<int64_t>::max())));
  EXPECT_TRUE(hostile.ValidateEvent(player, Value(std::numeric_limits<int64_t>::max())));
  EXPECT_EQ(hostile.CurrentAmountToSave(), std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(hostile.ProgressUpdated()) << "already at the top";
  // The largest and the smallest int64_t add up to -1, which is in range. The total is stored as
  // it is and the condition stops holding.
  EXPECT_FALSE(hostile.ValidateEvent(player, Value(std::numeric_limits<int64_t>::min())));
  EXPECT_EQ(hostile.CurrentAmountToSave(), -1);
  EXPECT_EQ(hostile.CurrentAmountToDisplay(), 0) << "never below 0";
}

TEST_F(GoalConditions, TheResourceAndStatisticKinds) {
  using Resource = AchievementConditionResourceEventBased;
  // The event name is the resource's name and the kind of change joined by an underscore, and
  // Matches compares against it below.
  EXPECT_EQ(Resource::GetConditionName(ResourceType::EVENT_POINTS, Resource::ResourceEventType::GAIN),
            "EVENT_POINTS_GAIN");
  Resource spent(ResourceType::GOLD, Resource::ResourceEventType::SPEND, 5, 0);
  EXPECT_TRUE(spent.Matches("GOLD_SPEND", nullptr));
  EXPECT_FALSE(spent.Matches("GOLD_GAIN", nullptr));
  EXPECT_TRUE(spent.ValidateEvent(player, Value(5)));

  // Statistics: the event's arguments are ignored and no progress is reported.
  struct Case {
    AchievementType type;
    // Sets the one statistic that the row's type has to read.
    std::function<void(PlayerStatistics&)> set;
  };
  const Case cases[] = {
      {AchievementType::USE_HINT_POWERUP, [](PlayerStatistics& s) { s.SetUseHintPowerUp(12); }},
      {AchievementType::USE_SELECT_POWERUP, [](PlayerStatistics& s) { s.SetUseSelectPowerUp(12); }},
      {AchievementType::USE_SUPER_HINT_POWERUP, [](PlayerStatistics& s) { s.SetUseSuperHintPowerUp(12); }},
      {AchievementType::COMBOS, [](PlayerStatistics& s) { s.SetComboStreaks(12); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(ToString(c.type));
    // The name "combos" is the same in every row, so the type alone selects the statistic. The
    // threshold is 2 + 10 = 12.
    AchievementConditionPlayerStatsBased statistic(player, "combos", 2, 10, c.type);
    EXPECT_EQ(statistic.AmountRequired(), 12) << "cumulative";
    EXPECT_FALSE(statistic.ValidateModel(player));
    c.set(*player->GetPlayerStatistics());
    // An event value of -100 would pull a counted total down, but here the amount is read from the
    // player and stays 12.
    EXPECT_TRUE(statistic.ValidateEvent(player, Value(-100)));
    EXPECT_TRUE(statistic.ValidateModel(player));
    EXPECT_FALSE(statistic.ProgressUpdated());
    // The 10 of the earlier goals is not subtracted, unlike in the event-based kind, which would
    // display 2.
    EXPECT_EQ(statistic.CurrentAmountToDisplay(), 12) << "the absolute statistic";
    // The player is shared by the rows, so all four statistics go back to 0. A leftover 12 could
    // hide a type that reads the wrong one.
    player->GetPlayerStatistics()->SetUseHintPowerUp(0);
    player->GetPlayerStatistics()->SetUseSelectPowerUp(0);
    player->GetPlayerStatistics()->SetUseSuperHintPowerUp(0);
    player->GetPlayerStatistics()->SetComboStreaks(0);
  }
  AchievementConditionPlayerStatsBased other(player, "add_friend", 1, 0, AchievementType::ADD_FRIEND);
  EXPECT_EQ(other.PlayerModelAmount(), 0) << "a type without a statistic";

  // The resource total of event points, above the earlier goals.
  AchievementConditionResourcePoolBased pool(player, "event_collect", 30, 20, AchievementType::EVENT_COLLECT);
  player->Resources().Set("event_points", 35);
  EXPECT_FALSE(pool.ValidateModel(player));
  EXPECT_EQ(pool.CurrentAmountToDisplay(), 15);
  EXPECT_FLOAT_EQ(pool.Progress(), 0.5f);
  player->Resources().Set("event_points", 50);
  EXPECT_TRUE(pool.ValidateEvent(player, nullptr));
  // A type without a resource is refused at construction, whereas the statistics kind accepts an
  // unsupported type and reads 0.
  EXPECT_THROW(AchievementConditionResourcePoolBased(player, "combos", 1, 0, AchievementType::COMBOS),
               Engyn::KeyNotFoundError);

  // Without the player, none of them reads anything.
  std::weak_ptr<PlayerModel> gone;
  // An empty weak pointer stands for a player that was destroyed. The amount then reads as 0,
  // below the threshold of 1, and a null player passed to ValidateModel is accepted.
  AchievementConditionPlayerStatsBased orphan(gone, "combos", 1, 0, AchievementType::COMBOS);
  EXPECT_EQ(orphan.CurrentAmountToSave(), 0);
  EXPECT_FALSE(orphan.ValidateModel(nullptr));
}

}  // namespace
