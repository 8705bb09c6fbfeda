// The player's daily puzzles: the records through their states, the month's stars and chests,
// and the puzzle in progress.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/map/tests/DailyTestSupport.hpp"
#include "game/model/FinishedDailyPuzzleParser.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/tests/BoardTestSupport.hpp"

namespace {

using namespace DailyTest;
using Type = QPResourcesUtils::ResourceType;

// "finished played repeating payed" as on/off.
std::string Flags(const PlayerDailyPuzzleModel& model, const DailyPuzzleModel& puzzle) {
  // Answers "none" when there is no record, which keeps a missing record apart from one whose four
  // flags are all off.
  auto record = model.GetFinishedDailyPuzzleModel(puzzle.DateId());
  if (!record) return "none";
  auto f = [](bool b) { return b ? "on" : "off"; };
  return std::string(f(record->Finished)) + " " + f(record->Played) + " " + f(record->Repeating) + " " +
         f(record->Payed);
}

// Turns a dictionary into text so that two of them can be compared by content and not by pointer.
std::string Text(const AttrPtr<AttrDic>& dic) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(dic);
}

// The claimed list is pasted in as raw JSON, so the caller passes the brackets too.
// Progression(12, "[5,15]") gives a section with daily_month 12 and reward_claimed [5,15].
std::string Progression(int month, const std::string& claimed) {
  return R"({"daily_puzzle_progression":{"daily_month":)" + std::to_string(month) + R"(,"reward_claimed":)" +
         claimed + "}}";
}

// Walks two puzzles through their states. Today's is completed, repeated and completed again; the
// earlier one is bought as a past puzzle and completed. The steps build on one another, so moving
// one changes the flags expected after it.
TEST(DailyRecords, APuzzleGoesThroughItsStatesAndKeepsItsBestStars) {
  DailyWorld world;
  world.SetPuzzles(2026, 12, 1, 29);
  auto model = world.Model();
  auto today = world.Puzzle(2026, 12, 29);
  auto earlier = world.Puzzle(2026, 12, 3);
  ASSERT_TRUE(today && earlier);

  EXPECT_EQ(Flags(*model, *today), "none");
  EXPECT_FALSE(model->IsDailyPuzzlePlayed(nullptr)) << "no puzzle reads as not played";
  EXPECT_FALSE(model->IsDailyPuzzleFinished(nullptr));

  // A saved puzzle is put in place first, so that the completion can be seen to keep it and the
  // repeat to drop it.
  model->SetSavedDailyPuzzle(std::make_shared<SavedDailyPuzzleModel>(*today));
  model->SaveFinishedDailyPuzzle(today->DateId(), 3);
  EXPECT_EQ(Flags(*model, *today), "on on off off");
  EXPECT_TRUE(world.player->LevelHasReward(*today)) << "the first completion gives the day's reward";
  ASSERT_TRUE(model->SavedDailyPuzzle()) << "a completion leaves the saved puzzle alone";
  // Starts at -1, a value no record here holds, to show that the call writes the out parameter.
  int32_t stars = -1;
  EXPECT_TRUE(model->IsDailyPuzzleFinished(today.get(), stars));
  EXPECT_EQ(stars, 3);

  // A balance other than 0 makes the reset visible. RepeatDailyPuzzle clears the wallet's points
  // and the saved puzzle, turns finished off and repeating on, and leaves played as it was.
  QPResourcesUtils::SetResource(*world.player, Type::BUTTERFLY_POINTS, 40);
  model->RepeatDailyPuzzle(today->DateId());
  EXPECT_EQ(Flags(*model, *today), "off on on off");
  EXPECT_FALSE(model->SavedDailyPuzzle());
  EXPECT_EQ(world.player->Resources().Get(Type::BUTTERFLY_POINTS), 0);
  EXPECT_FALSE(world.player->LevelHasReward(*today));
  EXPECT_TRUE(model->IsDailyPuzzlePlayed(today.get()));
  EXPECT_FALSE(model->IsDailyPuzzleFinished(today.get(), stars));
  EXPECT_EQ(stars, 3) << "the record's stars, finished or not";

  // One star after three: the record keeps the larger number, so AchievedRewards stays at 3 while
  // finished turns on again.
  model->SaveFinishedDailyPuzzle(today->DateId(), 1);
  EXPECT_EQ(Flags(*model, *today), "on on on off");
  EXPECT_EQ(model->GetFinishedDailyPuzzleModel(today->DateId())->AchievedRewards, 3);

  // Repeating a puzzle without a record changes nothing.
  model->SetSavedDailyPuzzle(std::make_shared<SavedDailyPuzzleModel>(*earlier));
  // The 7 points and the saved puzzle act as markers. Both must survive, so the missing record has
  // to be noticed before anything is reset.
  QPResourcesUtils::SetResource(*world.player, Type::BUTTERFLY_POINTS, 7);
  model->RepeatDailyPuzzle(earlier->DateId());
  EXPECT_EQ(Flags(*model, *earlier), "none");
  EXPECT_TRUE(model->SavedDailyPuzzle());
  EXPECT_EQ(world.player->Resources().Get(Type::BUTTERFLY_POINTS), 7);

  // Unlike RepeatDailyPuzzle, this makes the record when there is none, already marked as
  // repeating and paid.
  model->StartPreviousDailyPuzzle(earlier->DateId());
  EXPECT_EQ(Flags(*model, *earlier), "off off on on");
  EXPECT_TRUE(model->IsDailyPuzzlePayed(earlier.get()));
  EXPECT_FALSE(world.player->LevelHasReward(*earlier)) << "a paid past puzzle gives no day's reward";
  // Completing the puzzle uses up the payment: paid goes off, while repeating stays on.
  model->SaveFinishedDailyPuzzle(earlier->DateId(), 2);
  EXPECT_EQ(Flags(*model, *earlier), "on on on off");

  // A past puzzle bought and not yet played stays bought across a save and a load; one completed
  // since reads as not paid.
  model->StartPreviousDailyPuzzle(today->DateId());
  auto bought = world.Puzzle(2026, 12, 20);
  model->StartPreviousDailyPuzzle(bought->DateId());
  ASSERT_TRUE(model->IsDailyPuzzlePayed(today.get()));
  FinishedDailyPuzzleParser parser;
  // Each record goes through the parser's two directions into a new object, so the loaded model
  // shares none with the first and can show only what the serialized form carries.
  PlayerDailyPuzzleModel::FinishedMap reloaded;
  for (const auto& [id, r] : model->FinishedDailyPuzzleData())
    reloaded[id] = std::make_shared<FinishedDailyPuzzleModel>(parser.Deserialize(*parser.Serialize(*r)));
  // Model() also makes a new world.player, so from here the world's player belongs to the loaded
  // model.
  auto loaded = world.Model("{}", std::move(reloaded));
  EXPECT_TRUE(loaded->IsDailyPuzzlePayed(today.get()));
  EXPECT_TRUE(loaded->IsDailyPuzzlePayed(bought.get()));
  EXPECT_EQ(Flags(*loaded, *bought), "off off on on");
  EXPECT_FALSE(loaded->IsDailyPuzzlePayed(earlier.get())) << "completed since it was bought";
}

// Every change of the daily records moves the player's revision, so the save writes it at once.
TEST(DailyRecords, EveryChangeMovesThePlayersRevision) {
  struct Case {
    const char* what;
    std::function<void(PlayerDailyPuzzleModel&, DailyWorld&)> change;
  };
  // Several cases change little or nothing that a reader could see, and those are the ones most
  // easily missed: a replay with 1 star against a record of 2, a completion with 0 stars, and a
  // drop when no puzzle was started. The revision must move in these too.
  const std::vector<Case> cases{
      {"a replay finished without a new star",
       [](PlayerDailyPuzzleModel& m, DailyWorld&) { m.SaveFinishedDailyPuzzle("20261228", 1); }},
      {"a first completion with 0 stars",
       [](PlayerDailyPuzzleModel& m, DailyWorld&) { m.SaveFinishedDailyPuzzle("20261229", 0); }},
      {"a replay paid by video",
       [](PlayerDailyPuzzleModel& m, DailyWorld&) {
         // The pair is needed because the repeat comes first and the payment is then marked on the
         // same record.
         m.RepeatDailyPuzzle("20261228");
         m.StartPreviousDailyPuzzle("20261228");
       }},
      {"a past puzzle bought",
       [](PlayerDailyPuzzleModel& m, DailyWorld&) { m.StartPreviousDailyPuzzle("20261203"); }},
      {"a month chest claimed",
       [](PlayerDailyPuzzleModel& m, DailyWorld&) {
         std::shared_ptr<ResourcePool> pool;
         EXPECT_TRUE(m.ClaimReward(5, pool));
       }},
      {"a puzzle started",
       [](PlayerDailyPuzzleModel& m, DailyWorld& w) {
         std::vector<std::string> words;
         m.LoadSavedLevel(*w.Puzzle(2026, 12, 29), {}, words);
       }},
      {"the puzzle in progress dropped",
       [](PlayerDailyPuzzleModel& m, DailyWorld&) { m.DeleteDailyLevel(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyWorld world;
    world.SetPuzzles(2026, 12, 1, 29);
    PlayerDailyPuzzleModel::FinishedMap records;
    // A finished record with 2 stars, used by the replay cases. The 29th and the 3rd have no
    // record, so their cases start from nothing.
    records["20261228"] = std::make_shared<FinishedDailyPuzzleModel>("20261228", 2, true, false, true);
    auto model = world.Model(Progression(12, "[]"), std::move(records));
    // The points are already 0 when the revision is read, so a reset inside the change alters no
    // amount in the wallet.
    QPResourcesUtils::SetResource(*world.player, Type::BUTTERFLY_POINTS, 0);
    const uint64_t before = world.player->Revision();
    c.change(*model, world);
    // Asks for a different value and not for a step of one, since a change may move the revision
    // more than once.
    EXPECT_NE(world.player->Revision(), before);
  }
}

TEST(DailyMonth, AnotherMonthsSaveStartsTheMonthAfreshBeforeAnyRead) {
  struct Case {
    const char* what;
    int savedMonth;
    std::vector<int32_t> claimedAfter;
  };
  // December's save of any year keeps its claims: only the month number is compared.
  const Case cases[] = {{"this month", 12, {5, 15}}, {"last month", 11, {}}, {"no month", 0, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DailyWorld world;
    auto model = world.Model(Progression(c.savedMonth, "[5,15]"));
    // RewardClaimed does no month check of its own, as the next test shows, so the old claims must
    // already be gone once the model is built.
    EXPECT_EQ(model->RewardClaimed(), c.claimedAfter);
    EXPECT_EQ(model->RewardAlreadyClaimed(5), !c.claimedAfter.empty());
    EXPECT_EQ(model->DailyMonth(), 12);
    auto out = Lanternfold::Attributes::MakeAttr<AttrDic>();
    model->Serialize(*out);
    // What is written has the shape of what was read, with the current month in it: a save from
    // month 11 comes out as month 12 with an empty list.
    EXPECT_EQ(Text(out), Text(Json(Progression(12, c.claimedAfter.empty() ? "[]" : "[5,15]"))));
  }
  DailyWorld missing;
  EXPECT_TRUE(missing.Model("{}")->RewardClaimed().empty()) << "no section reads as nothing claimed";
}

TEST(DailyMonth, OnlyThisMonthsFinishedRecordsCountAndABoundaryResetsAtTheNextRead) {
  // The offset of two hours makes local and UTC dates differ around midnight, so the test can tell
  // which of them decides the month.
  DailyWorld world(2026, 12, 31, 23);  // 23:00 local, 21:00 UTC
  PlayerDailyPuzzleModel::FinishedMap records;
  // The records pass through the map as they are; the date id is both the key and the record's own
  // id, and nothing here checks that it is a real day.
  auto add = [&](const std::string& id, int32_t stars, bool finished) {
    records[id] = std::make_shared<FinishedDailyPuzzleModel>(id, stars, finished, false, true);
  };
  add("20261230", 3, true);
  add("20261231", 2, true);
  add("20261229", 3, false);  // being repeated
  add("20261130", 3, true);   // last month
  add("20251215", 3, true);   // December of an earlier year
  add("20270101", 3, true);   // next month's, once it comes
  add("2026123", 3, true);    // not a calendar day: kept, counted for none
  add("20261232", 3, true);
  add("2026x230", 3, true);
  auto model = world.Model(Progression(12, "[5]"), records);
  // 3 stars from the 30th and 2 from the 31st make 5. The other seven records add nothing, whether
  // for their flag, their month, their year or an id that is no date.
  EXPECT_EQ(model->AmountStarClaimed(), 5);
  EXPECT_EQ(model->FinishedDailyPuzzleData().size(), records.size()) << "bad date ids stay in the save";

  // UTC is still at 23:00 on 31 December here, so the switch to January below shows that local
  // time is used.
  world.clock->AdvanceWall(2 * 3600);  // 01:00 local on the first of January
  // The order of these reads is the point. RewardClaimed only hands out the list;
  // AmountStarClaimed notices the new month and resets it, after which RewardClaimed is empty.
  EXPECT_EQ(model->RewardClaimed(), std::vector<int32_t>{5}) << "nothing resets before a read";
  EXPECT_EQ(model->AmountStarClaimed(), 3) << "January's own record alone";
  EXPECT_TRUE(model->RewardClaimed().empty());
  EXPECT_EQ(model->DailyMonth(), 1);
  model->SaveFinishedDailyPuzzle("20270102", 2);
  // January's 3 stars and the 2 just saved make 5.
  EXPECT_EQ(model->AmountStarClaimed(), 5);
  model->SaveFinishedDailyPuzzle("20261228", 3);
  EXPECT_EQ(model->AmountStarClaimed(), 5) << "a past month's completion counts for that month";
}

TEST(DailyMonth, AChestIsClaimedOnceAndOnlyAtAThreshold) {
  DailyWorld world;
  auto model = world.Model(Progression(12, "[]"));
  std::shared_ptr<ResourcePool> pool;
  // No record exists, yet the claim succeeds: ClaimReward looks at the thresholds and the claims,
  // not at the stars earned. A caller that cares about the total has to compare it with
  // AmountStarClaimed itself.
  EXPECT_TRUE(model->ClaimReward(15, pool));
  ASSERT_TRUE(pool);
  // Thresholds and rewards are paired by position. 15 is second in [5, 15, 25, 40], so the second
  // reward is given, 20 gold.
  EXPECT_EQ(pool->Get("gold"), 20) << "month 0's chests for a month without its own";
  // A refused claim also empties the pool passed in, so the 20 gold from the call before cannot be
  // handed out again.
  EXPECT_FALSE(model->ClaimReward(15, pool));
  EXPECT_FALSE(pool);
  EXPECT_FALSE(model->ClaimReward(16, pool)) << "16 opens no chest";
  EXPECT_FALSE(pool);
  EXPECT_EQ(model->RewardClaimed(), std::vector<int32_t>{15});
  ASSERT_TRUE(model->GetResourceByStar(40));
  EXPECT_EQ(model->GetResourceByStar(40)->Get("gold"), 200);
  EXPECT_FALSE(model->RewardAlreadyClaimed(40)) << "asking for a pool claims nothing";

  DailyWorld february(2027, 2, 10);
  auto own = february.Model();
  ASSERT_TRUE(own->GetResourceByStar(6));
  // 6 is second in February's [3, 6], which gives the second reward, 2 gold.
  EXPECT_EQ(own->GetResourceByStar(6)->Get("gold"), 2);
  // 15 is a threshold of month 0 only. A month with its own list replaces the general one and is
  // not merged with it.
  EXPECT_FALSE(own->GetResourceByStar(15)) << "February has chests of its own";
}

TEST(DailyMonth, AMonthWithoutChestsAndNoMonthZeroClaimsNothing) {
  DailyWorld world(2026, 12, 29, 12,
                   R"({"monthly_rewards_v2":[{"month":3,"rewarded_days":[5],"rewards":[{"gold":1}]}]})");
  auto model = world.Model(Progression(12, "[]"));
  // The pool starts out non-null, so the check after the failed claim shows that it was emptied
  // and not merely left unset.
  std::shared_ptr<ResourcePool> pool = std::make_shared<ResourcePool>();
  EXPECT_FALSE(model->ClaimReward(5, pool));
  EXPECT_FALSE(pool);
  EXPECT_FALSE(model->GetResourceByStar(5));
  std::string error;
  // The reason for the missing rewards comes back through the optional out parameter, and the call
  // answers null without throwing.
  EXPECT_EQ(model->CurrentMonthRewards(&error), nullptr);
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(model->RewardClaimed().empty());

  DailyWorld noPuzzles;
  // A model without a puzzle collection and without a player still refuses a claim quietly.
  auto without = std::make_shared<PlayerDailyPuzzleModel>(*Json("{}"), nullptr,
                                                          PlayerDailyPuzzleModel::FinishedMap{}, nullptr);
  EXPECT_FALSE(without->ClaimReward(5, pool));
}

TEST(DailySavedPuzzle, TheSameDayKeepsItsBoardAndPointsAnotherStartsAfresh) {
  DailyWorld world;
  world.SetPuzzles(2026, 12, 28, 29);
  auto model = world.Model();
  auto today = world.Puzzle(2026, 12, 29);
  auto yesterday = world.Puzzle(2026, 12, 28);
  ASSERT_TRUE(today && yesterday);
  auto tiles = BoardTest::MakeTiles(*today->LevelModel());
  std::vector<std::string> found;
  // The 9 points stand for what an earlier puzzle left behind. Loading a puzzle with no saved
  // board must clear them.
  QPResourcesUtils::SetResource(*world.player, Type::BUTTERFLY_POINTS, 9);
  model->LoadSavedLevel(*today, tiles, found);
  ASSERT_TRUE(model->SavedDailyPuzzle() && model->SavedDailyPuzzle()->SavedLevel);
  EXPECT_EQ(model->SavedDailyPuzzle()->DateId, "20261229");
  EXPECT_EQ(world.player->Resources().Get(Type::BUTTERFLY_POINTS), 0) << "a new puzzle";
  auto saved = model->SavedDailyPuzzle()->SavedLevel;
  EXPECT_TRUE(saved->NewlyCreated);

  // The points are set again and the saved level gets 4 travel points, so the next load shows both
  // halves of resuming: the butterfly points stay in the wallet, and the travel points are copied
  // into it from the saved level.
  QPResourcesUtils::SetResource(*world.player, Type::BUTTERFLY_POINTS, 9);
  saved->TravelPoints = 4;
  model->LoadSavedLevel(*today, tiles, found);
  EXPECT_EQ(model->SavedDailyPuzzle()->SavedLevel, saved) << "the same board";
  EXPECT_EQ(world.player->Resources().Get(Type::BUTTERFLY_POINTS), 9);
  EXPECT_EQ(world.player->Resources().Get(Type::CURRENT_LEVEL_TRAVEL_POINTS), 4);

  // There is room for one puzzle in progress. Loading another day replaces the saved board, and
  // going back to the first day would not bring it back.
  model->LoadSavedLevel(*yesterday, tiles, found);
  EXPECT_EQ(model->SavedDailyPuzzle()->DateId, "20261228");
  EXPECT_NE(model->SavedDailyPuzzle()->SavedLevel, saved);
  EXPECT_EQ(world.player->Resources().Get(Type::BUTTERFLY_POINTS), 0);
  model->DeleteDailyLevel();
  EXPECT_FALSE(model->SavedDailyPuzzle());
}

}  // namespace
