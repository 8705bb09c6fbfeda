// The cat-feeding event outside its popup: the map and title button's reward state, the
// level-complete icon, the tutorial trigger, and the installer rows that reach them.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/board-screens/ui/IEndLevelInfoIconDataProvider.hpp"
#include "game/features/tests/WrennaPopupTestSupport.hpp"
#include "game/features/ui/IsWrennaActiveTutorialComponent.hpp"
#include "game/features/ui/WrennaEndLevelInfoIconController.hpp"
#include "game/features/ui/WrennaFeatureEndLevelIconComponent.hpp"
#include "game/features/ui/WrennaFeaturePopupComponent.hpp"
#include "game/features/ui/WrennaFeatureSagaMapIconComponent.hpp"
#include "game/map/IFeatureIconComponent.hpp"
#include "game/shell/ui/MainMenuParts.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

namespace {

using namespace WrennaPopupTest;
using Engyn::Ref;
using IconState = FeatureIconState;

// Goals are running totals, not sizes of separate steps: the segments are 0 to 10, 10 to 25 and 25
// to 45, so they are 10, 15 and 20 points long.
constexpr const char* kThreeGoals =
    R"({"goal": 10, "reward": {"gold": 20}}, {"goal": 25, "reward": {"gold": 40}}, {"goal": 45, "reward": {"gold": 60}})";

struct WrennaIcons : WrennaScreen {
  std::shared_ptr<WrennaFeatureSagaMapIconComponent> Icon() {
    return Get<WrennaFeatureSagaMapIconComponent>();
  }
  // Takes the first registered provider, or null when the list is empty.
  std::shared_ptr<IEndLevelInfoIconDataProvider> EndLevel() {
    auto all = Lanternfold::Dependency::Services::FindList<IEndLevelInfoIconDataProvider>();
    return all.empty() ? nullptr : all.front();
  }
  // The level-complete popup's copy of the icon, after its first frame.
  std::string IconLabel() {
    auto provider = EndLevel();
    Ref<Engyn::SceneObject> copy = Engyn::Instantiate(provider->IconTemplate());
    host.StepFrames(2);
    auto icon = copy->GetComponent<WrennaEndLevelInfoIconController>();
    // A missing controller or label yields the text "no icon", so a comparison with the expected
    // label fails with a readable message instead of dereferencing null.
    const std::string text = icon && icon->PointsLabel() ? icon->PointsLabel()->Text() : "no icon";
    Engyn::Destroy(copy);
    return text;
  }
};

TEST_F(WrennaIcons, TheInstallerRowsGiveTheMapTheTitleAndTheLevelEndOneInstanceEach) {
  auto& c = Lanternfold::Dependency::Services::Container();
  auto icon = Icon();
  ASSERT_TRUE(icon);
  auto icons = c.ResolveList<IFeatureIconComponent>();
  ASSERT_EQ(icons.size(), 1u);
  // The list hands out interface pointers, so the cast back to the concrete type is what lets the
  // two addresses be compared. Equal addresses prove a shared instance, where equal types would
  // not.
  EXPECT_EQ(dynamic_cast<WrennaFeatureSagaMapIconComponent*>(icons[0].get()), icon.get());
  EXPECT_EQ(icon->IconGameObjectName(), "WrennaButton");
  EXPECT_EQ(dynamic_cast<WrennaFeatureEndLevelIconComponent*>(EndLevel().get()),
            c.Resolve<WrennaFeatureEndLevelIconComponent>().get());
  EXPECT_EQ(EndLevel()->Position(), EndLevelInfoIconPosition::LEFT);
  EXPECT_EQ(
      dynamic_cast<WrennaFeaturePopupComponent*>(c.Resolve<IFeaturePopupInstantiator<WrennaFeature>>().get()),
      c.Resolve<WrennaFeaturePopupComponent>().get());
}

TEST_F(WrennaIcons, TheRewardWaitsWhileTheEndedOccurrenceIsStillConfigured) {
  Configure(Table(-100, 1000, 0, kThreeGoals));
  auto icon = Icon();
  EXPECT_EQ(icon->State(), IconState::FEATURE_ACTIVE);
  // 12 points pass the first goal of 10 but not the second at 25, so exactly one reward waits and
  // the single claim below brings the state back to plain active.
  Points(12);
  EXPECT_EQ(icon->State(), IconState::FEATURE_ACTIVE_READY_TO_COLLECT) << "points refresh the icon";
  Claims(1);
  EXPECT_EQ(icon->State(), IconState::FEATURE_ACTIVE) << "a claim refreshes it";
  // Points add up: 12 + 20 = 32 passes the goal of 25, which leaves an unclaimed reward before the
  // clock moves past the end at 1000.
  Points(20);
  clock.Set(kNow + 1001);
  Schedule().Update();
  EXPECT_FALSE(icon->IsScheduleRunning());
  EXPECT_TRUE(icon->IsRewardToCollect());
  EXPECT_EQ(icon->State(), IconState::FEATURE_INACTIVE_READY_TO_COLLECT);
  EXPECT_TRUE(icon->IsActive()) << "kept after the end while a reward waits";

  // A restart with a new table without that occurrence: nothing waits any more.
  events->TriggerGameWillRestart();
  EXPECT_EQ(Manager().MilestonesPointsUpdate.Count(), 0u) << "the icon stops listening at the restart";
  // The new window opens 5000 after kNow, so neither a running event nor an old reward can keep
  // the icon active.
  Configure(Table(5000, 9000, 0, kThreeGoals));
  EXPECT_FALSE(icon->IsRewardToCollect());
  EXPECT_FALSE(icon->IsActive());
}

TEST_F(WrennaIcons, TheLevelCompleteIconShowsWhileRunningOrPendingWithTheNextSegment) {
  Configure(Table(-100, 1000, 0, kThreeGoals));
  auto provider = EndLevel();
  EXPECT_TRUE(provider->IsActive()) << "running";
  EXPECT_EQ(IconLabel(), "0/10");
  Points(40);
  Claims(1);
  // With 10 claimed, the segment runs from 10 to 25 and is 15 long. The 30 points beyond 10 are
  // capped at that length, giving 15/15 rather than 30/15.
  EXPECT_EQ(IconLabel(), "15/15") << "goals 10, 25, 45 with 40 points and 10 claimed";

  clock.Set(kNow + 1001);
  Schedule().Update();
  EXPECT_TRUE(provider->IsActive()) << "ended with 25 still to claim";
  // This claims the goal of 25. The 40 points are short of 45, so nothing else is pending.
  Claims(1);
  EXPECT_FALSE(provider->IsActive()) << "ended with nothing pending";
  // Points still count after the end: 40 + 10 = 50 reaches the last goal of 45, and the next claim
  // takes it.
  Points(10);
  Claims(1);
  EXPECT_EQ(IconLabel(), "0/0") << "every milestone claimed";
  Get<WrennaFeature>()->InitWithConfig(
      *FeatureTest::Table(R"({"globals": {"enabled": false, "minimum_level": 3,
      "minimum_version": "0", "replay_max_amount": 2, "food_board_percentage": 0.1, "food_board_min_amount": 2},
      "milestones": [], "schedule": []})"));
  // Returns to a time at which the first table was running, so the clock being past that table's
  // end cannot explain the inactive result.
  clock.Set(kNow);
  Schedule().Update();
  EXPECT_FALSE(provider->IsActive()) << "a disabled feature";
}

TEST_F(WrennaIcons, TheIconsFoodPicture) {
  Configure(Table(-100, 1000, 0, kThreeGoals));
  Ref<Engyn::SceneObject> copy = Engyn::Instantiate(EndLevel()->IconTemplate());
  host.StepFrames(3);
  auto image = copy->GetTransform().Find("Visual/Icon")->GetSceneObject().GetComponent<Engyn::Image>();
  ASSERT_TRUE(image && image->GetSprite());
  EXPECT_EQ(image->GetSprite()->Texture()->Name(), "wrenna_event_icon_fish_64");
  EXPECT_TRUE(image->Enabled());
}

TEST_F(WrennaIcons, TheTriggerWaitsForTheButtonsWhileTheEventRunsAndLeavesNoHandler) {
  Configure(Table(500, 2000, 1000, kThreeGoals));
  auto& ready = TitleSideButtons::OnSideButtonReadyStatic();
  // The event is static and may already hold other handlers, so the checks compare against this
  // baseline instead of zero.
  const size_t before = ready.Count();
  {
    IsWrennaActiveTutorialComponent trigger;
    trigger.Start();
    trigger.Start();
    EXPECT_EQ(ready.Count(), before + 1) << "subscribed once";
    ready.Raise();
    EXPECT_FALSE(trigger.Completed()) << "the preview is not the run";
    // 600 lies between the start at 500 and the end at 2000. The first raise came before the start
    // and must leave the handler in place, or the second raise could not complete the trigger.
    clock.Set(kNow + 600);
    Schedule().Update();
    ready.Raise();
    EXPECT_TRUE(trigger.Completed());
    EXPECT_EQ(ready.Count(), before) << "dropped once met";
  }
  {
    IsWrennaActiveTutorialComponent trigger;
    trigger.Start();
    trigger.Reset();
    EXPECT_EQ(ready.Count(), before) << "dropped by a reset";
    // Subscribes again after the reset, so that leaving the scope has a handler to remove.
    trigger.Start();
  }
  EXPECT_EQ(ready.Count(), before) << "dropped with the trigger";
  // No expectation follows: a handler left behind would run here against a destroyed trigger.
  ready.Raise();

  IsWrennaActiveTutorialComponent lost({nullptr, nullptr, nullptr});
  // The error list is compared as a whole, so earlier entries must go before Start logs its single
  // message.
  host.Log().Clear();
  lost.Start();
  EXPECT_FALSE(lost.Completed());
  EXPECT_EQ(Errors(), std::vector<std::string>{IsWrennaActiveTutorialComponent::kNotInstalledText});
}

}  // namespace
