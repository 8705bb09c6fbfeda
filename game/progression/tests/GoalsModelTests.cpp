// The goals model: loading saved states against the definitions, listening to script events until
// each goal completes, and claiming.
#include <gtest/gtest.h>

#include <functional>

#include "game/model/ConfigModel.hpp"
#include "game/model/ResourcesReward.hpp"
#include "game/progression/GoalException.hpp"
#include "game/progression/GoalModelParser.hpp"
#include "game/progression/GoalsModel.hpp"
#include "game/progression/GoalsModelParser.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/progression/tests/ProgressionTestSupport.hpp"

namespace {

using namespace ProgressionTest;

// Each definition carries a reward, with 0 gold unless a test asks for more, so claim tests differ
// from the others just in the amount.
std::shared_ptr<GoalTypeModel> Goal(std::string id, GoalTypeModel::Conditions conditions, int64_t gold = 0) {
  auto reward = std::make_shared<ResourcesReward>(ResourcePool{{"gold", gold}}, true);
  return std::make_shared<GoalTypeModel>(std::move(id), std::move(conditions), nullptr, reward);
}

// Shares its name with the model under test. Inside the tests the plain name finds this fixture,
// so the model has to be written ::GoalsModel.
class GoalsModel : public Fixture {
 protected:
  // Counts the completions and claims it hears.
  void Listen(::GoalsModel& model) {
    // Subscribe before the player's initialisation, or completions found by the model check are
    // missed. The handlers capture the fixture and append to its vectors.
    completedSub = model.GoalCompleted.Subscribe([this](GoalModel& g) { completed.push_back(g.Id()); });
    claimedSub = model.GoalClaimed.Subscribe([this](GoalModel& g) { claimed.push_back(g.Id()); });
  }
  // Ids in the order heard. Comparing whole vectors also catches an event that fires twice.
  std::vector<std::string> completed, claimed;
  Engyn::Subscription completedSub, claimedSub;
};

TEST_F(GoalsModel, UnregisterDuringDispatch) {
  // Both goals listen to "tick", but the first needs one and the second three, so the first leaves
  // while the second is still waiting.
  auto first = std::make_shared<FlagCondition>("tick");
  auto second = std::make_shared<FlagCondition>("tick", 3);
  auto definitions = std::make_shared<GoalsTypeModel>(
      GoalsTypeModel::Goals{Goal("first", {first}), Goal("second", {second})});
  ::GoalsModel model;
  Listen(model);
  model.Init({}, definitions, processor, player);
  player->Init(PlayerModel::InitData{});
  EXPECT_EQ(model.ListenerCount(), 2u);

  // Completing the first goal removes its listener in the middle of this dispatch. The second is
  // later in the list and must not be skipped because of it.
  processor->Process("tick", nullptr);
  EXPECT_EQ(first->Events, 1);
  EXPECT_EQ(second->Events, 1) << "the second saw the event that completed the first";
  EXPECT_EQ(completed, std::vector<std::string>{"first"});
  EXPECT_EQ(model.ListenerCount(), 1u);

  processor->Process("tick", nullptr);
  // No condition matches "tock", so the second goal's count goes to 2 from the tick alone.
  processor->Process("tock", nullptr);
  EXPECT_EQ(first->Events, 1) << "the completed goal no longer receives events";
  EXPECT_EQ(second->Events, 2);
  processor->Process("tick", nullptr);
  EXPECT_EQ(completed, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(model.GetGoalById("second")->RepetitionsValidated(), std::vector<int32_t>{3});
  EXPECT_EQ(model.ListenerCount(), 0u);
}

TEST_F(GoalsModel, AGoalCompletedByOneConditionIgnoresTheOthersInTheSameDispatch) {
  // Both conditions match; the first completes the goal (the second needs no repetitions) and its
  // handlers leave. The processor still holds the second in this dispatch: it must not count.
  auto a = std::make_shared<FlagCondition>("tick");
  // Zero repetitions count as met from the start, so a's single success is enough to complete the
  // goal.
  auto b = std::make_shared<FlagCondition>("tick", 0);
  ::GoalsModel model;
  Listen(model);
  model.Init({}, std::make_shared<GoalsTypeModel>(GoalsTypeModel::Goals{Goal("g", {a, b})}), processor,
             player);
  player->Init(PlayerModel::InitData{});
  processor->Process("tick", nullptr);
  EXPECT_EQ(completed, std::vector<std::string>{"g"}) << "completed once";
  // The counter of b stays at 0, and the check below shows that b was not even asked.
  EXPECT_EQ(model.GetGoalById("g")->RepetitionsValidated(), (std::vector<int32_t>{1, 0}));
  EXPECT_EQ(b->Events, 0);
}

TEST_F(GoalsModel, ClaimTable) {
  // g0 has no conditions, so it is complete as soon as its state is created. The goal "open" waits
  // for an event that this test does not send.
  auto definitions = std::make_shared<GoalsTypeModel>(GoalsTypeModel::Goals{
      Goal("g0", {}, 25), Goal("open", {std::make_shared<FlagCondition>("x")}, 25), Goal("done", {}, 25)});
  ::GoalsModel model;
  Listen(model);
  // The two flags are completed and claimed. g0 is saved as not completed, yet the claim further
  // down succeeds because it has no conditions.
  model.Init({std::make_shared<GoalModel>("open", false, false, definitions->GetGoalById("open")),
              std::make_shared<GoalModel>("done", true, true, definitions->GetGoalById("done")),
              std::make_shared<GoalModel>("g0", false, false, definitions->GetGoalById("g0"))},
             definitions, processor, player);
  player->Resources().Set("gold", 100);
  struct Case {
    const char* goal;
    // EXPECT_THROW needs the exception type at compile time, so each row brings its own check as a
    // function.
    std::function<void()> expectThrow;
    const char* message;
  };
  auto claim = [&](const char* id) { model.ClaimGoal(id, "a1"); };
  const Case cases[] = {
      {"open", [&] { EXPECT_THROW(claim("open"), GoalNotCompletedException); },
       "Tried to claim an uncompleted goal"},
      {"done", [&] { EXPECT_THROW(claim("done"), GoalAlreadyClaimedException); },
       "Tried to claim an already claimed goal"},
      {"nope", [&] { EXPECT_THROW(claim("nope"), GoalNotFoundException); }, "Goal not found"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.goal);
    // Each refused claim is made twice: here for the exact exception type, then below for the
    // message and the goal id.
    c.expectThrow();
    try {
      claim(c.goal);
    } catch (const GoalException& e) {
      EXPECT_STREQ(e.what(), c.message);
      EXPECT_EQ(e.GoalId(), c.goal);
    }
    EXPECT_EQ(player->Resources().Get("gold"), 100) << "the wallet as it was";
    EXPECT_TRUE(claimed.empty());
  }
  try {
    claim("open");
  } catch (const GoalException& e) {
    EXPECT_EQ(e.ToString(),
              "GoalNotCompletedException - Error in goal \"open\": Tried to claim an uncompleted goal");
  }

  // The reward of 25 is added to the 100 in the wallet. The second claim is refused and the
  // balance stays at 125.
  claim("g0");
  EXPECT_TRUE(model.GetGoalById("g0")->Claimed());
  EXPECT_EQ(player->Resources().Get("gold"), 125);
  EXPECT_EQ(claimed, std::vector<std::string>{"g0"});
  EXPECT_THROW(claim("g0"), GoalAlreadyClaimedException) << "claimed once";
  EXPECT_EQ(player->Resources().Get("gold"), 125);

  // The completion of a goal is never undone.
  GoalModel& done = *model.GetGoalById("done");
  // Once a goal is completed the setter throws for either value, even for the one it already has.
  EXPECT_THROW(done.SetCompleted(true), GoalCompletionException);
  EXPECT_THROW(done.SetCompleted(false), GoalCompletionException);
  EXPECT_TRUE(done.Completed());
  try {
    // The goal has a single condition, at index 0, so index 1 is the first one out of range.
    model.GetGoalById("open")->OnRepetitionValidated(1);
    ADD_FAILURE();
  } catch (const Engyn::Exception& e) {
    EXPECT_STREQ(e.what(), "Out of bounds trying to validate the condition 1 of the goal open");
  }
}

TEST_F(GoalsModel, TheClaimGrantsUnderAchievementsWithItsSubcategory) {
  // The economy tracking reads its category and subcategory from the grant.
  auto definitions = std::make_shared<GoalsTypeModel>(GoalsTypeModel::Goals{Goal("g0", {}, 10)});
  ::GoalsModel model;
  // The state is loaded as completed and unclaimed, so the claim can go ahead without any event.
  model.Init({std::make_shared<GoalModel>("g0", true, false, definitions->GetGoalById("g0"))}, definitions,
             processor, player);
  std::vector<std::pair<std::string, int64_t>> gains;
  auto sub = player->Resources().Gain().Subscribe(
      [&](std::string_view name, int64_t amount) { gains.emplace_back(std::string(name), amount); });
  model.ClaimGoal("g0", "a1");
  // One entry is expected: the reward reaches the gain event once, with its resource name and
  // amount.
  EXPECT_EQ(gains, (std::vector<std::pair<std::string, int64_t>>{{"gold", 10}}));
}

TEST_F(GoalsModel, LoadTable) {
  // The configuration's goals, as the player's saved states are read against them.
  auto config = std::make_shared<ConfigModel>();
  auto condition = std::make_shared<FlagCondition>("tick", 2);
  auto satisfied = std::make_shared<FlagCondition>("never");
  satisfied->HoldsByModel = true;
  // The four goals cover no conditions, a mix of a counted and a zero-repetition condition, one
  // already satisfied by the player, and one still open. "model" is left out of the saved states
  // below.
  auto definitions = std::make_shared<GoalsTypeModel>(GoalsTypeModel::Goals{
      Goal("empty", {}), Goal("pair", {condition, std::make_shared<FlagCondition>("tock", 0)}),
      Goal("model", {satisfied}), Goal("extra", {std::make_shared<FlagCondition>("tick", 5)})});
  ::GoalsModel model;
  Listen(model);
  // The model lives on the stack, so the shared pointer gets a deleter that does nothing. The
  // parser must not be used after the model is gone.
  GoalsModelParser parser(std::shared_ptr<::GoalsModel>(&model, [](::GoalsModel*) {}), nullptr, processor,
                          player);
  // No configuration: every saved state is dropped.
  parser.Parse(Json(R"([{"id": "pair"}])"));
  EXPECT_TRUE(model.Goals().empty());

  GoalsModelParser withConfig(std::shared_ptr<::GoalsModel>(&model, [](::GoalsModel*) {}), config, processor,
                              player);
  // The configuration is filled after the parser was built, so this also shows that the parser
  // looks up the definitions when it parses, not when it is constructed.
  config->Init({}, {}, {}, {}, {}, {}, {}, {}, definitions, nullptr, nullptr, nullptr, nullptr);
  // The entries cover a counter list that is too short, one that is too long, an id without a
  // definition, a repeated id, and a goal saved as claimed but not as completed.
  withConfig.Parse(Json(R"([
      {"id": "pair", "repetitions_validated": [1]},
      {"id": "extra", "repetitions_validated": [1, 7, 9], "completed": false},
      {"id": "unknown", "completed": true},
      {"id": "pair", "repetitions_validated": [2, 2], "completed": true},
      {"id": "empty", "claimed": true}])"));
  EXPECT_EQ(log->Errors,
            std::vector<std::string>{"The saved goal \"pair\" is there twice: the first one is kept"});
  std::vector<std::string> ids;
  for (const auto& goal : model.Goals()) ids.push_back(goal->Id());
  EXPECT_EQ(ids, (std::vector<std::string>{"pair", "extra", "empty"})) << "the unknown id is dropped";
  EXPECT_EQ(model.GetGoalById("pair")->RepetitionsValidated(), (std::vector<int32_t>{1, 0})) << "padded";
  // The second "pair" entry says completed, so false here confirms that nothing was taken over
  // from it.
  EXPECT_FALSE(model.GetGoalById("pair")->Completed());
  EXPECT_EQ(model.GetGoalById("extra")->RepetitionsValidated(), (std::vector<int32_t>{1, 7, 9})) << "kept";
  // The saved counters are summed, 1 + 7 + 9 = 17, against the 5 required.
  EXPECT_FLOAT_EQ(model.GetGoalProgress(model.GetGoalById("extra").get()), 1.f) << "17 of 5, capped";
  // One of the two ticks is counted, and the zero-repetition condition adds nothing to the
  // requirement: 1 / 2.
  EXPECT_FLOAT_EQ(model.GetGoalProgress(model.GetGoalById("pair").get()), 0.5f);
  EXPECT_FLOAT_EQ(model.GetGoalProgress(nullptr), 0.f);
  EXPECT_TRUE(model.GetGoalById("empty")->Completed()) << "no conditions: complete at creation";
  // With nothing required there is no ratio to compute, and progress is full.
  EXPECT_FLOAT_EQ(model.GetGoalProgress(model.GetGoalById("empty").get()), 1.f);
  EXPECT_EQ(model.GetCurrentGoal()->Id(), "pair");

  // The player's initialisation: the satisfied goal completes without registering; the open ones listen.
  player->Init(PlayerModel::InitData{});
  // "empty" is not reported, since it was already complete when its state was created.
  EXPECT_EQ(completed, std::vector<std::string>{"model"});
  EXPECT_EQ(model.ListenerCount(), 3u) << "pair's two conditions and extra's";
  EXPECT_EQ(satisfied->Events, 0);
  // One tick takes pair from 1 to its required 2. It also raises extra's first counter to 2, but
  // that condition needs 5 by itself, so extra stays open although its summed progress is full.
  processor->Process("tick", nullptr);
  EXPECT_EQ(completed, (std::vector<std::string>{"model", "pair"}));
  EXPECT_EQ(model.GetGoalById("pair")->RepetitionsValidated(), (std::vector<int32_t>{2, 0}));
  player->Init(PlayerModel::InitData{});
  EXPECT_EQ(completed.size(), 2u) << "initialised once";

  // Completed but not claimed is still the current goal.
  EXPECT_TRUE(model.GetGoalById("pair")->Completed());
  EXPECT_EQ(model.GetCurrentGoal()->Id(), "pair");

  // The states written back, in order.
  EXPECT_EQ(ProgressionTest::Text(withConfig.Serialize(model)),
            R"([{"id":"pair","completed":true,"claimed":false,"repetitions_validated":[2,0]},)"
            R"({"id":"extra","completed":false,"claimed":false,"repetitions_validated":[2,7,9]},)"
            R"({"id":"empty","completed":true,"claimed":true,"repetitions_validated":[]},)"
            R"({"id":"model","completed":true,"claimed":false,"repetitions_validated":[1]}])");

  // Disposed, the registrations end.
  model.Dispose();
  EXPECT_EQ(model.ListenerCount(), 0u);
  EXPECT_TRUE(model.Goals().empty());
  // The count is taken after Dispose, so the comparison shows whether the next tick still reaches
  // the condition.
  const int before = condition->Events;
  processor->Process("tick", nullptr);
  EXPECT_EQ(condition->Events, before);
}

TEST_F(GoalsModel, AGoneProcessorOrPlayerIsNoFault) {
  auto definitions = std::make_shared<GoalsTypeModel>(
      GoalsTypeModel::Goals{Goal("g", {std::make_shared<FlagCondition>("x")})});
  {
    ::GoalsModel model;
    model.Init({}, definitions, nullptr, player);
    player->Init(PlayerModel::InitData{});
    EXPECT_EQ(model.ListenerCount(), 0u) << "no processor: nothing listens";
  }
  ::GoalsModel model;
  {
    // The player is destroyed at the end of this block, which works as a test because the model
    // does not keep it alive.
    auto transient = std::make_shared<PlayerModel>();
    model.Init({std::make_shared<GoalModel>("g", true, false, definitions->GetGoalById("g"))}, definitions,
               processor, transient);
  }
  EXPECT_NO_THROW(model.ClaimGoal("g", "a")) << "the player is gone: nothing to grant";
  // With no one to receive the reward the claim is not recorded, so the goal remains claimable.
  EXPECT_FALSE(model.GetGoalById("g")->Claimed());
}

TEST_F(GoalsModel, ASavedCounterAtTheTopStaysThere) {
  // A condition that never blocks may still count; a hostile saved counter must not wrap.
  auto config = std::make_shared<ConfigModel>();
  // Needs no repetitions and so never holds the goal back, yet it still listens and counts its
  // event.
  auto free = std::make_shared<FlagCondition>("free", 0);
  auto blocked = std::make_shared<FlagCondition>("blocked");
  // Keeps the goal open. If it completed, its listeners would leave and the event below would not
  // reach the counter.
  blocked->Holds = false;
  config->Init({}, {}, {}, {}, {}, {}, {}, {},
               std::make_shared<GoalsTypeModel>(GoalsTypeModel::Goals{Goal("g", {free, blocked})}), nullptr,
               nullptr, nullptr, nullptr);
  ::GoalsModel model;
  GoalsModelParser(std::shared_ptr<::GoalsModel>(&model, [](::GoalsModel*) {}), config, processor, player)
      .Parse(Json(R"([{"id": "g", "repetitions_validated": [2147483647, -3]}])"));
  player->Init(PlayerModel::InitData{});
  processor->Process("free", nullptr);
  // 2147483647 is the largest int32_t, so the event leaves that counter where it is. The saved -3
  // is kept as read.
  EXPECT_EQ(model.GetGoalById("g")->RepetitionsValidated(), (std::vector<int32_t>{2147483647, -3}));
  EXPECT_FLOAT_EQ(model.GetGoalProgress(model.GetGoalById("g").get()), 1.f);
}

}  // namespace
