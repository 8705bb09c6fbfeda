/*
 * Checks milestones from their JSON table through claiming to the bar that draws them. Progress
 * ties together a parsed table, the stored points, a wallet and a manager that shares the last
 * two, so tests move progress by writing to storage and see payouts in the wallet's pool. Claims
 * go through TryClaimNextMilestone, one goal per call. The bar test builds its controller from an
 * inline template and hands it managers through Init.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/features/FeatureMilestoneDataCollection.hpp"
#include "game/features/FeatureMilestoneStorageData.hpp"
#include "game/features/FeatureMilestonesManager.hpp"
#include "game/features/tests/FeatureTestSupport.hpp"
#include "game/features/tests/FeatureUiTestSupport.hpp"
#include "game/features/ui/FeatureMilestonesBarController.hpp"
#include "game/model/IPlayerResources.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

using namespace Lanternfold::Attributes;
using FeatureTest::Json;
using MilestonePtr = FeatureMilestonesManager::MilestonePtr;

namespace {

// Hands out a reference to its public Pool, so whatever the manager pays in can be read or
// overwritten by the test directly.
class Wallet : public Engyn::Object, public IPlayerResources {
 public:
  ResourcePool& Resources() override { return Pool; }
  ResourcePool Pool;
};

// The mark's x position is ten times the goal, so a goal of 5 sits at 50 and marks of different
// goals do not share a place.
std::string Milestone(int id, int goal, int coins) {
  return R"({"id": )" + std::to_string(id) + R"(, "goal": )" + std::to_string(goal) +
         R"(, "reward": {"gold": )" + std::to_string(coins) + R"(}, "completed_ui": {"rect": [)" +
         std::to_string(goal * 10) + R"(, 0, 40, 40], "rotation": [0, 0, 0]}})";
}

// Joins the rows into one JSON array; no rows gives an empty array. Errors thrown by the parser
// pass through to the caller.
std::shared_ptr<FeatureMilestoneDataCollection> Collection(const std::vector<std::string>& rows) {
  std::string list = "[";
  for (size_t i = 0; i < rows.size(); ++i) list += (i ? "," : "") + rows[i];
  return FeatureMilestoneDataCollectionParser().Parse(Json(list + "]"));
}

// The member order matters: manager is built from table, storage and wallet, so it must be
// declared after them.
struct Progress {
  // Goals 5, 10 and 20 pay 1, 2 and 9 gold; the sums in the tests below rest on these numbers.
  std::shared_ptr<FeatureMilestoneDataCollection> table =
      Collection({Milestone(3, 20, 9), Milestone(1, 5, 1), Milestone(2, 10, 2)});
  std::shared_ptr<FeatureMilestoneStorageData> storage = std::make_shared<FeatureMilestoneStorageData>();
  std::shared_ptr<Wallet> wallet = std::make_shared<Wallet>();
  FeatureMilestonesManager manager{"feature_demo", table->GetMilestones({1, 2, 3}), storage, wallet};
};

TEST(FeatureMilestones, GoalsAreClaimedInOrderOneAtATime) {
  Progress p;
  ASSERT_EQ(p.manager.Milestones().size(), 3u);
  EXPECT_EQ(p.manager.Milestones()[0]->Goal, 5) << "sorted by goal";
  EXPECT_EQ(p.manager.LastMilestone(), 20);
  // Twelve points reach goals 5 and 10 but not 20, so exactly two claims succeed and pay 1 + 2 = 3
  // gold, leaving 20 - 12 = 8 points to go.
  p.storage->MilestonePoints = 12;
  std::vector<int> claimed;
  auto claim = [&] {
    // The callback runs only for a successful claim, so the refused third attempt must leave the
    // list at two entries.
    return p.manager.TryClaimNextMilestone([&](const FeatureMilestoneData& m) { claimed.push_back(m.Goal); });
  };

  MilestonePtr pending;
  ASSERT_TRUE(p.manager.TryGetMilestonePendingClaim(pending));
  EXPECT_EQ(pending->Goal, 5);
  EXPECT_TRUE(claim());
  // Storage remembers the goal of the last claimed milestone, not its id.
  EXPECT_EQ(p.storage->MilestoneGoalClaimed, 5);
  ASSERT_TRUE(p.manager.TryGetMilestonePendingClaim(pending));
  EXPECT_EQ(pending->Goal, 10) << "past several goals: the lowest pending first";
  EXPECT_TRUE(claim());
  EXPECT_FALSE(p.manager.HasPendingMilestoneToClaim());
  EXPECT_FALSE(claim()) << "nothing pending: nothing changes";
  EXPECT_EQ(claimed, (std::vector<int>{5, 10}));
  EXPECT_EQ(p.wallet->Pool.Get("gold"), 3);

  MilestonePtr next, last;
  ASSERT_TRUE(p.manager.TryGetNextMilestoneToClaim(next));
  EXPECT_EQ(next->Goal, 20);
  EXPECT_EQ(p.manager.GetCurrentMilestone(), next);
  EXPECT_EQ(p.manager.GetPointsToNextMilestone(), 8);
  ASSERT_TRUE(p.manager.TryGetLastClaimedMilestone(last));
  EXPECT_EQ(last->Goal, 10);
  EXPECT_FALSE(p.manager.IsCompleted());

  // Each call adds one point, taking 12 to 22. That reaches goal 20 and ends 2 past it.
  for (int i = 0; i < 10; ++i) p.manager.IncreaseMilestoneCount();
  EXPECT_TRUE(claim());
  EXPECT_TRUE(p.manager.IsCompleted());
  EXPECT_EQ(p.manager.GetCurrentMilestone()->Goal, 20) << "the last claimed once all are";
  EXPECT_EQ(p.manager.GetPointsToNextMilestone(), -2) << "negative past it";
}

TEST(FeatureMilestones, TheRewardIsTheTablesOwnAndGoesOutAsCopies) {
  Progress p;
  MilestonePtr first = p.table->GetMilestone(1);
  ResourcePool given = first->Reward();
  // Reward hands back a copy, so changing it must not alter what the table pays later.
  given.Set("gold", 500);
  EXPECT_EQ(first->Reward().Get("gold"), 1);
  p.storage->MilestonePoints = 5;
  ASSERT_TRUE(p.manager.TryClaimNextMilestone());
  // If the wallet shared the table's pool, this write would show up in the reward checked next.
  p.wallet->Pool.Set("gold", 1000);
  EXPECT_EQ(first->Reward().Get("gold"), 1) << "the wallet got a copy";
}

TEST(FeatureMilestones, BadTables) {
  FeatureTest::ScopedLogCapture log;
  // A repeated id fails the parse.
  try {
    Collection({Milestone(1, 5, 1), Milestone(1, 10, 2)});
    // Reached only when the parse did not throw.
    ADD_FAILURE() << "a repeated id parsed";
  } catch (const Engyn::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "An item with the same key has already been added.");
  }

  // An unknown id is logged and stands in as the first milestone.
  auto table = Collection({Milestone(7, 30, 1), Milestone(2, 10, 2)});
  auto found = table->GetMilestones({2, 99});
  // The result has one entry per requested id, in the order asked for, even when one of them is
  // unknown.
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0]->Id, 2);
  EXPECT_EQ(found[1]->Id, 7) << "the first of the table, whatever its id";
  // The capture covers the whole test, so a list of exactly one entry also shows that the repeated
  // id above threw without logging.
  EXPECT_EQ(log.Errors(),
            std::vector<std::string>{"Milestone id 99 does NOT exist. Returning another in place"});

  // Rows that are not what they should be read empty; missing numbers read 0.
  auto odd = FeatureMilestoneDataCollectionParser().Parse(Json(R"([{"id": 4}, 5])"));
  // The bare number 5 is not an object but still counts as an entry.
  ASSERT_EQ(odd->Count(), 2);
  EXPECT_EQ(odd->GetMilestone(4)->Goal, 0);
  EXPECT_TRUE(odd->GetMilestone(4)->Reward().IsEmpty());
  EXPECT_FALSE(odd->GetMilestone(4)->Icon) << "no icon for an empty entry";
  // A single object where a list is expected gives an empty table instead of an error.
  EXPECT_EQ(FeatureMilestoneDataCollectionParser().Parse(Json(R"({"id": 1})"))->Count(), 0);

  // A schedule may name no milestones: nothing to reach, completed, nothing indexed.
  log.Errors().clear();
  auto empty = Collection({});
  EXPECT_EQ(empty->GetMilestone(3), nullptr);
  EXPECT_TRUE(empty->GetMilestones({3}).empty());
  // With no milestones there is never a payout, so a null wallet does no harm here.
  FeatureMilestonesManager none("feature_demo", {}, std::make_shared<FeatureMilestoneStorageData>(), nullptr);
  EXPECT_EQ(none.LastMilestone(), 0);
  EXPECT_TRUE(none.IsCompleted());
  EXPECT_FALSE(none.HasPendingMilestoneToClaim());
  EXPECT_FALSE(none.TryClaimNextMilestone());
  EXPECT_EQ(none.GetCurrentMilestone(), nullptr);
  EXPECT_EQ(none.GetPointsToNextMilestone(), 0);
  // Only the last entry is compared, since earlier calls in this block may log as well.
  EXPECT_EQ(log.Errors().back(), "Trying to get current milestone progress with wrong data");
}

TEST(FeatureMilestones, TheProgressRoundTrips) {
  FeatureMilestoneStorageData progress;
  progress.Parse(*Json(R"({"milestone_points": 12})")->AsDic());
  EXPECT_EQ(progress.MilestonePoints, 12);
  EXPECT_EQ(progress.MilestoneGoalClaimed, 0);
  progress.MilestoneGoalClaimed = 10;
  // Compared as text, so the order of the keys is checked along with their values.
  EXPECT_EQ(JsonAttrSerializer().SerializeString(progress.Serialize()),
            R"({"milestone_goal_claimed":10,"milestone_points":12})");
  progress.Clear();
  EXPECT_EQ(progress.MilestonePoints + progress.MilestoneGoalClaimed, 0);
}

// A bar with a segment and a mark template beside it, as a feature's popup holds one.
constexpr const char* kBar =
    R"({"root": {"name": "Bar", "components": [{"$type": "RectTransform", "sizeDelta": [600, 100]},
  {"$type": "FeatureMilestonesBarController", "_progressBar": "Progress", "_backgroundBarObject": "Marks/Segment",
   "_featureMilestoneObject": "Marks/Mark"}],
 "children": [
  {"name": "Progress", "components": [{"$type": "RectTransform", "sizeDelta": [600, 40]}, {"$type": "Image"},
     {"$type": "Slider", "m_FillRect": "Progress/Fill", "m_Interactable": false},
     {"$type": "MilestoneProgressBar", "_container": "Marks", "_progressBar": "Progress"}],
   "children": [{"name": "Fill", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]},
  {"name": "Marks", "components": [{"$type": "RectTransform", "sizeDelta": [600, 40]}], "children": [
    {"name": "Segment", "components": [{"$type": "RectTransform"}, {"$type": "Image"}, {"$type": "UiAssetController"}]},
    {"name": "Mark", "components": [{"$type": "RectTransform"}, {"$type": "UiAssetController"},
       {"$type": "FeatureMilestoneObjectController", "_container": "Marks/Mark", "_amount": "Marks/Mark/Amount",
        "_circleAnimation": "Marks/Mark/Circle"}],
     "children": [
      {"name": "Amount", "components": [{"$type": "RectTransform"}, {"$type": "TextLabel"}]},
      {"name": "Circle", "components": [{"$type": "RectTransform"}, {"$type": "Image"},
         {"$type": "TweenComponent", "kind": "Scale", "to": [1.2], "duration": 0.3, "playOnStart": false}]}]}]}]}})";

// Screen without the demo feature: the bar needs only the manager that a test passes to Init.
// bindFeature has to be cleared before StartRoot, and the bar is created once the root is running.
struct BarScreen : FeatureUiTest::FeatureScreen {
  Engyn::Ref<FeatureMilestonesBarController> bar;
  BarScreen() {
    bindFeature = false;
    StartRoot();
    bar = Engyn::Instantiate(Engyn::detail::ReadTemplate(kBar, "bar.tpl.json", {}))
              ->GetComponent<FeatureMilestonesBarController>();
  }
};

TEST_F(BarScreen, MarksShowTheirAmountWhileWaitingAndTheClaimsSourceReachesTheWallet) {
  // Checked here because a fatal assertion cannot be used in the fixture's constructor.
  ASSERT_TRUE(bar);
  Progress p;
  // With 7 points and goal 5 already claimed, the first mark is received while 10 and 20 are still
  // waiting.
  p.storage->MilestonePoints = 7;
  p.storage->MilestoneGoalClaimed = 5;
  // Progress holds its manager by value but the bar takes a shared one, so a second manager is
  // made over the same storage and wallet.
  auto manager = std::make_shared<FeatureMilestonesManager>("feature_demo", p.table->GetMilestones({1, 2, 3}),
                                                            p.storage, p.wallet);
  bar->Init(manager);
  bar->Init(manager);
  ASSERT_EQ(bar->MilestoneObjects().size(), 3u) << "made again, not added to";
  ASSERT_EQ(bar->BackgroundObjects().size(), 3u);
  host.Step();
  // Tells a switched-off label from a shown one, whose text would otherwise still be readable.
  auto amount = [](const FeatureMilestoneObjectController& mark) {
    Engyn::Ref<Engyn::Transform> label = mark.GetTransform().Find("Amount");
    return label->GetSceneObject().ActiveSelf()
               ? label->GetSceneObject().GetComponent<Engyn::TextLabel>()->Text()
               : std::string("hidden");
  };
  auto circle = [](const FeatureMilestoneObjectController& mark) {
    return mark.GetTransform().Find("Circle")->GetSceneObject().ActiveSelf();
  };
  const auto& marks = bar->MilestoneObjects();
  EXPECT_EQ(amount(*marks[0]), "hidden") << "received";
  EXPECT_TRUE(circle(*marks[0]));
  EXPECT_EQ(amount(*marks[1]), "+ 2");
  EXPECT_FALSE(circle(*marks[1]));
  EXPECT_EQ(amount(*marks[2]), "+ 9");
  // A fresh Progress has claimed nothing, so the amount is hidden here because the reward is 1 and
  // not because the mark was received.
  Progress one;
  bar->Init(
      std::make_shared<FeatureMilestonesManager>("s", one.table->GetMilestones({1}), one.storage, nullptr));
  EXPECT_EQ(amount(*bar->MilestoneObjects()[0]), "hidden") << "a reward of 1 shows no amount";

  bar->Init(manager);
  // Ten points reach the second goal, whose reward is the 2 gold the tracker must report.
  p.storage->MilestonePoints = 10;
  ASSERT_TRUE(manager->TryClaimNextMilestone());
  ASSERT_FALSE(tracker->Changes.empty());
  EXPECT_EQ(tracker->Changes.back().Category, "feature_demo") << "the manager's source";
  EXPECT_EQ(tracker->Changes.back().Amount, 2);
  bool finished = false;
  bar->PlayTo(
      10, [&finished] { finished = true; }, p.table->GetMilestone(2));
  // Checked before any frame runs: PlayTo switches the claimed mark to received at once, and only
  // the finish callback waits for the animation.
  EXPECT_EQ(amount(*bar->MilestoneObjects()[1]), "hidden");
  EXPECT_TRUE(circle(*bar->MilestoneObjects()[1]));
  host.StepFrames(120);
  EXPECT_TRUE(finished);

  // The vector's type is spelled out because make_shared cannot deduce it from bare braces. Null
  // storage and wallet are accepted with an empty list, and the marks of the previous manager are
  // removed.
  bar->Init(std::make_shared<FeatureMilestonesManager>("s", std::vector<MilestonePtr>{}, nullptr, nullptr));
  EXPECT_TRUE(bar->MilestoneObjects().empty()) << "no milestones: nothing made, the bar left as it is";
}

}  // namespace
