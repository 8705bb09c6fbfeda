// The four progress bars over their fixture templates: values, formats, animations on the
// unscaled frame time, marks, milestones and the reward a full bar flies to the top bar.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>

#include "game/analytics/TrackingManager.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/ResourcePool.hpp"
#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/MilestoneProgressBar.hpp"
#include "game/shell/ui/ProgressBar.hpp"
#include "game/shell/ui/ProgressBarWithReward.hpp"
#include "game/shell/ui/ProgressBarWithSeparators.hpp"
#include "game/shell/ui/ResourceWidget.hpp"
#include "game/shell/ui/RewardsWidget.hpp"
#include "game/shell/ui/TopBarView.hpp"
#include "platform/engyn/assets/DataFiles.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace {

using namespace ScreenTest;
using Type = QPResourcesUtils::ResourceType;

struct ProgressBars : ScreenFixture {
  std::shared_ptr<PlayerModel> playerModel = std::make_shared<PlayerModel>();
  std::shared_ptr<TrackingManager> tracking = std::make_shared<TrackingManager>();
  std::vector<EconomyTrackData> economy;
  Ref<Engyn::SceneObject> canvas;

  ProgressBars() {
    auto library = Engyn::ScriptableObject::Create<Engyn::AudioLibrary>();
    library->sounds.push_back({"sfx_coin_collected_01", {}, "ui", false});
    audio->SetLibrary(library);
    // Keeps a copy of each economy record, so tests can count the reports and read their fields.
    tracking->Economy.SetSink([this](const EconomyTrackData& d) { economy.push_back(d); });
    // Set before StartRoot so that the root's container can take in these instances. The tests
    // hold the same objects and see directly what the bars and widgets do to them.
    extraBindings = [this](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<PlayerModel>().ToInstance(playerModel);
      c.Bind<TrackingManager>().ToInstance(tracking);
      c.Bind<IEconomyTracker>().ToInstance(tracking->WalletTracker());
    };
    StartRoot();
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>()->SetSizeDelta({1080, 1920});
    canvas->AddComponent<Engyn::Canvas>();
  }
  // The time scale is global. The reset sits in the destructor because a failed ASSERT leaves the
  // test body early and would otherwise hand a stopped clock to the next test.
  ~ProgressBars() override { Engyn::Time::SetTimeScale(1.f); }

  template <class T>
  Ref<T> Make(const std::string& name) {
    // A file that can't be opened leaves the text empty here, so a wrong name only shows when the
    // template is read.
    std::ifstream in(std::string(MG_TEST_DATA_DIR) + "/ProgressBars/" + name + ".tpl.json");
    std::stringstream text;
    text << in.rdbuf();
    auto tpl = Engyn::DataFiles::ReadTemplate(text.str(), name);
    // The copy hangs below the canvas, and the component is looked up on the template's root
    // object.
    return Engyn::Instantiate(tpl, &canvas->GetTransform())->GetComponent<T>();
  }
};

TEST_F(ProgressBars, ValuesFormatsAndTheFillFollowTheBaseAndTheMaximum) {
  struct Case {
    const char* name;
    int32_t current, max, base;
    int64_t setValue;  // none when below 0
    float slider;
    const char* text;
    int32_t maxAfter, baseAfter;
  };
  // The fill is (value - base) / (maximum - base) after Init has widened the range to hold the
  // current value. In the second case 3 lies below the base 5, so the base drops to 3 and the fill
  // is 0 / 7.
  const Case cases[] = {
      {"a value above the maximum raises it", 12, 10, 0, -1, 1.f, "12 / 12", 12, 0},
      {"a value below the base lowers it", 3, 10, 5, -1, 0.f, "3 / 10", 10, 3},
      {"SetValue is capped at the maximum", 0, 10, 0, 15, 1.f, "10 / 10", 10, 0},
      {"halfway", 0, 10, 0, 5, 0.5f, "5 / 10", 10, 0},
      {"maximum on the base, reached", 5, 5, 5, -1, 1.f, "5 / 5", 5, 5},
      {"maximum on the base, below it", 5, 5, 5, 4, 0.f, "4 / 5", 5, 5},
  };
  auto bar = Make<ProgressBar>("ProgressBar");
  // One bar serves all cases, so each Init must also undo the range that the case before it had
  // widened.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    bar->Init(c.current, c.max, c.base);
    if (c.setValue >= 0) bar->SetValue(c.setValue);
    // With the maximum on the base the fraction would be 0 / 0. The bar answers 1 when the value
    // has reached the maximum and 0 when it lies below.
    EXPECT_FALSE(std::isnan(bar->Percentage()));
    EXPECT_FLOAT_EQ(bar->Slider()->Value(), c.slider);
    EXPECT_EQ(bar->Text()->Text(), c.text);
    EXPECT_EQ(bar->MaxValue, c.maxAfter);
    EXPECT_EQ(bar->BaseValue(), c.baseAfter);
    EXPECT_TRUE(bar->Text()->GetSceneObject().ActiveSelf());
  }

  bar->Init(3, 10);
  // A refused format leaves the old one in place, so the bar can still draw. Both placeholders are
  // needed, and no others are accepted.
  bar->SetBarTextFormat("{0}");
  EXPECT_EQ(bar->BarTextFormat(), "{0} / {1}") << "one placeholder refused";
  bar->SetBarTextFormat("{0} of {2}");
  EXPECT_EQ(bar->BarTextFormat(), "{0} / {1}") << "a third value would fail every draw";
  // Only the set of placeholders counts, not their order: the maximum may come first.
  bar->SetBarTextFormat("{1}: {0}");
  bar->SetValue(4);
  EXPECT_EQ(bar->Text()->Text(), "10: 4");
  bar->SetBarLocalizedTextFormat("pagination_text");
  // The localized pattern appears with the next value drawn, here without the blanks of the
  // default format.
  bar->SetValue(6);
  EXPECT_EQ(bar->Text()->Text(), "6/10");

  // Halves go to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4, and -1.5 goes to -2.
  // NaN has no nearest integer and gives 0.
  const std::pair<double, int64_t> rounding[] = {{2.5, 2},   {3.5, 4},  {-0.5, 0},
                                                 {-1.5, -2}, {7.49, 7}, {NAN, 0}};
  for (const auto& [v, r] : rounding) EXPECT_EQ(ProgressBarMath::RoundHalfEven(v), r) << v;
}

TEST_F(ProgressBars, AnimationsStepOnUnscaledTimeAndAReplacedOneNeverFinishes) {
  auto bar = Make<ProgressBar>("ProgressBar");
  bar->Init(4, 10);
  int first = 0, second = 0;
  // There is no distance to cover, so the action runs inside the call. Callers must be ready for
  // it before SetValueAnimated returns.
  bar->SetValueAnimated(4, [&] { ++first; });
  EXPECT_EQ(first, 1) << "already shown: finished before the call returns";

  bar->SetValueAnimated(10, [&] { ++first; });
  // Ten frames stop well inside the default duration, so the next call replaces an animation that
  // is really running.
  host.StepFrames(10);
  const float midway = bar->CurrentValue;
  EXPECT_GT(midway, 4.f);
  EXPECT_LT(midway, 10.f);
  bar->SetValueAnimated(
      2, [&] { ++second; }, 0.25f);
  ASSERT_TRUE(host.StepUntil([&] { return second > 0; }, 60));
  // The extra frames outlast the replaced animation, so a late call of its action would still be
  // caught.
  host.StepFrames(90);
  EXPECT_EQ(first, 1) << "the replaced animation's action never runs";
  EXPECT_EQ(second, 1);
  EXPECT_FLOAT_EQ(bar->CurrentValue, 2.f);
  EXPECT_EQ(bar->Text()->Text(), "2 / 10");

  // Duration 0: on the target at the first step, one frame later.
  int zero = 0;
  bar->SetValueAnimated(
      7, [&] { ++zero; }, 0.f);
  EXPECT_EQ(zero, 0);
  host.Step();
  EXPECT_EQ(zero, 1);
  EXPECT_FLOAT_EQ(bar->CurrentValue, 7.f);

  // Time scale 0: the bar still moves, easing out, and ends on the target.
  Engyn::Time::SetTimeScale(0.f);
  int stopped = 0;
  bar->SetValueAnimated(
      10, [&] { ++stopped; }, 0.5f);
  // The condition runs once a step, so this collects one value for each frame, the last being the
  // target.
  std::vector<float> seen;
  ASSERT_TRUE(host.StepUntil(
      [&] {
        seen.push_back(bar->CurrentValue);
        return stopped > 0;
      },
      60));
  // At about 60 frames a second 0.5 s is some 30 steps; the rest is slack for the first and last
  // frame.
  EXPECT_LE(seen.size(), 33u) << "about 0.5 s of frames";
  EXPECT_FLOAT_EQ(bar->CurrentValue, 10.f);
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i], seen[i - 1]);
  // The comparison below reads the third value from the end, so a short list has to stop the test
  // here.
  ASSERT_GE(seen.size(), 4u);
  // Compares an early step with the last one. A constant speed would make them equal and fail.
  EXPECT_GT(seen[2] - seen[1], seen[seen.size() - 2] - seen[seen.size() - 3]) << "eases out";

  // SetValue stops a running animation: its action never runs.
  int stoppedBySet = 0;
  bar->SetValueAnimated(3, [&] { ++stoppedBySet; });
  host.StepFrames(2);
  bar->SetValue(9);
  // Runs on past the time the animation would have needed; a leftover step would pull the value
  // away from 9.
  host.StepFrames(90);
  EXPECT_EQ(stoppedBySet, 0);
  EXPECT_FLOAT_EQ(bar->CurrentValue, 9.f);
}

TEST_F(ProgressBars, MarksFallOnTheInnerBoundariesAndTheFillShowsTheState) {
  auto bar = Make<ProgressBarWithSeparators>("ProgressBarWithSeparators");
  // Cleared first, so the exact list below holds only what this Init logs.
  host.Log().Clear();
  // The last argument is the number of segments. Zero is reported once and leaves the bar without
  // marks.
  bar->Init(0, 4, 0, 0);
  EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error),
            std::vector<std::string>{ProgressBarWithSeparators::NoSeparatorsText});
  EXPECT_TRUE(bar->Marks().empty());

  bar->Init(0, 4, 0, 4);
  ASSERT_EQ(bar->Marks().size(), 3u);
  // Four segments share a width of 400, centred on 0, so the three inner boundaries lie 100 apart.
  // The two outer ends get no mark.
  const float xs[] = {-100.f, 0.f, 100.f};
  for (size_t i = 0; i < 3; ++i) {
    const auto& mark = bar->Marks()[i];
    EXPECT_TRUE(mark->ActiveSelf());
    EXPECT_FLOAT_EQ(mark->GetTransform().LocalPosition().x, xs[i]);
    auto rect = mark->GetComponent<Engyn::RectTransform>();
    EXPECT_FLOAT_EQ(rect->OffsetMin().y, 0.f);
    EXPECT_FLOAT_EQ(rect->OffsetMax().y, 0.f);
  }
  bar->Init(0, 3, 0, 3);
  ASSERT_EQ(bar->Marks().size(), 2u) << "the earlier marks go";
  // Three segments of 133.33 put the first boundary at -200 + 133.33 = -66.67, and marks are
  // placed on whole units.
  EXPECT_FLOAT_EQ(bar->Marks()[0]->GetTransform().LocalPosition().x, -67.f) << "-66.67 rounded";
  host.Step();

  auto fill = bar->GetTransform().Find("Fill");
  auto completed = bar->GetTransform().Find("Completed");
  struct State {
    int64_t value;
    bool fill, completed;
  };
  // Empty shows neither image, a partial value shows only Fill, and the full value swaps Fill for
  // Completed. The two are never on together.
  for (const State& s : {State{0, false, false}, State{2, true, false}, State{3, false, true}}) {
    bar->SetValue(s.value);
    EXPECT_EQ(fill->GetSceneObject().ActiveSelf(), s.fill) << s.value;
    EXPECT_EQ(completed->GetSceneObject().ActiveSelf(), s.completed) << s.value;
  }
}

TEST_F(ProgressBars, MilestonesFillPiecewiseAndNeverJumpBack) {
  auto bar = Make<MilestoneProgressBar>("MilestoneProgressBar");
  std::vector<Ref<Engyn::Transform>> marks;
  for (const char* m : {"Marks/M1", "Marks/M2", "Marks/M3"}) marks.push_back(bar->GetTransform().Find(m));
  // The marks' places on the bar set the fills of the milestones, so equal steps in value need not
  // be equal steps in length.
  bar->Init(0, {10, 20, 40}, marks);
  ASSERT_EQ(bar->MilestoneFills().size(), 3u);
  EXPECT_FLOAT_EQ(bar->MilestoneFills()[0], 0.2f);
  EXPECT_FLOAT_EQ(bar->MilestoneFills()[1], 0.5f);
  EXPECT_FLOAT_EQ(bar->MilestoneFills()[2], 1.0f);
  struct Case {
    int32_t value;
    float slider;
    const char* text;
    int32_t previous, next;
  };
  // Between two milestones the fill runs straight: 15 is halfway from 10 to 20, so it gets 0.2 +
  // 0.5 * (0.5 - 0.2) = 0.35. A value right on a milestone still belongs to the segment ending
  // there, so 20 reports 10 and 20. Above the last one, 50 is cut to 40.
  const Case cases[] = {{5, 0.1f, "5 / 40", 0, 10},     {15, 0.35f, "15 / 40", 10, 20},
                        {30, 0.75f, "30 / 40", 20, 40}, {20, 0.5f, "20 / 40", 10, 20},
                        {50, 1.0f, "40 / 40", 20, 40},  {10, 0.2f, "10 / 40", 0, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    bar->SetValue(c.value);
    EXPECT_NEAR(bar->Slider()->Value(), c.slider, 1e-6);
    EXPECT_EQ(bar->Text()->Text(), c.text);
    EXPECT_EQ(bar->PreviousMilestoneValue(), c.previous);
    EXPECT_EQ(bar->NextMilestoneValue(), c.next);
  }

  // Across two milestones: forward all the way, ending on the value's own segment.
  bar->SetValue(5);
  int finished = 0;
  bar->SetValueAnimated(
      30, [&] { ++finished; }, 0.5f);
  // Read after the animation was started but before any step, so a jump caused by the call itself
  // would count as the starting point.
  float last = bar->Slider()->Value();
  ASSERT_TRUE(host.StepUntil(
      [&] {
        // The small tolerance lets through float rounding where two segments meet.
        EXPECT_GE(bar->Slider()->Value(), last - 1e-6f);
        last = bar->Slider()->Value();
        return finished > 0;
      },
      60));
  EXPECT_NEAR(bar->Slider()->Value(), 0.75f, 1e-6);
  bar->SetValueAnimated(30, [&] { ++finished; });
  EXPECT_EQ(finished, 2) << "already shown";

  // No milestones, or fewer marks than milestones: empty, said once.
  for (int variant = 0; variant < 2; ++variant) {
    // A new bar for each variant, so no milestones from the other one remain.
    auto broken = Make<MilestoneProgressBar>("MilestoneProgressBar");
    host.Log().Clear();
    if (variant == 0)
      broken->Init(5, std::vector<int32_t>{}, std::vector<float>{});
    else
      broken->Init(5, std::vector<int32_t>{10, 20}, std::vector<float>{0.f});
    // The bar stays usable after the failed Init: a new value leaves the fill at 0 and adds no
    // second message.
    broken->SetValue(7);
    EXPECT_FLOAT_EQ(broken->Slider()->Value(), 0.f);
    EXPECT_EQ(host.Log().Messages(Engyn::LogType::Error),
              std::vector<std::string>{MilestoneProgressBar::MissingMarksText});
  }
}

TEST_F(ProgressBars, AFullRewardBarFliesItsRewardTracksItAndReplays) {
  // The smallest top bar that can receive the flight: a single gold container with an icon as the
  // place to land.
  auto topTpl = Engyn::DataFiles::ReadTemplate(R"({"root": {"name": "TopBar", "components": [
      {"$type": "RectTransform", "sizeDelta": [1080, 160], "anchoredPosition": [0, 880]},
      {"$type": "TopBarView", "_resourceContainers": [{"Type": "GOLD", "Icon": "Gold/Icon", "Container": "Gold"}]}],
    "children": [{"name": "Gold", "components": [{"$type": "RectTransform", "sizeDelta": [200, 100]}],
      "children": [{"name": "Icon", "components": [{"$type": "RectTransform"}, {"$type": "Image"}]}]}]}})",
                                               "topbar");
  auto topBar = Engyn::Instantiate(topTpl, &canvas->GetTransform())->GetComponent<TopBarView>();
  auto bar = Make<ProgressBarWithReward>("ProgressBarWithReward");
  host.Step();
  // Five gold, the amount that both the player's resources and the tracking record must show
  // later.
  auto reward = std::make_shared<ResourcePool>(ResourcePool{{"gold", 5}});
  bar->Init(6, 10, reward, topBar);
  bar->SetTrackingInfo("duel", "chest");
  ASSERT_TRUE(bar->ProgressBarGroup()) << "found on the slider";
  ASSERT_TRUE(bar->RewardGroup()) << "found on the rewards widget";
  // The two looks share one place and are switched by alpha: the bar starts visible and the reward
  // hidden.
  EXPECT_FLOAT_EQ(bar->RewardGroup()->Alpha(), 0.f);
  EXPECT_FLOAT_EQ(bar->ProgressBarGroup()->Alpha(), 1.f);
  ASSERT_EQ(bar->Rewards()->Widgets().size(), 1u);

  // One counter runs through the whole test, so each wait below asks for one more than the last.
  int finished = 0;
  bar->SetValueAnimated(
      8, [&] { ++finished; }, 0.2f);
  ASSERT_TRUE(host.StepUntil([&] { return finished > 0; }, 60));
  EXPECT_EQ(Played(ProgressBarWithReward::FullSound), 0) << "not full: no reward";
  EXPECT_TRUE(economy.empty());

  // Reaching the maximum starts the reward sequence, and the action runs only after it; hence 300
  // frames here for a fill of 0.2 s.
  bar->SetValueAnimated(
      10, [&] { ++finished; }, 0.2f);
  ASSERT_TRUE(host.StepUntil([&] { return finished > 1; }, 300));
  EXPECT_EQ(playerModel->Resources().Get(Type::GOLD), 5) << "credited by the widget as it lands";
  // One record for one reward, with the category and subcategory given to SetTrackingInfo.
  ASSERT_EQ(economy.size(), 1u);
  EXPECT_EQ(economy[0].Resource, "gold");
  EXPECT_EQ(economy[0].Amount, 5);
  EXPECT_EQ(economy[0].Category, "duel");
  EXPECT_EQ(economy[0].Subcategory, "chest");
  EXPECT_FLOAT_EQ(bar->RewardGroup()->Alpha(), 1.f) << "stays on the reward look";
  EXPECT_FLOAT_EQ(bar->ProgressBarGroup()->Alpha(), 0.f);
  // Kept as the base for the replay below, which is checked by its difference.
  const int sounds = Played(ProgressBarWithReward::FullSound);
  EXPECT_GE(sounds, 1);

  // Already full: the reward sequence starts again at once.
  bar->SetValueAnimated(10, [&] { ++finished; });
  // Checked before any step, so the sound must start inside the call itself, while the action
  // still waits for the end of the flight.
  EXPECT_EQ(Played(ProgressBarWithReward::FullSound), sounds + 1);
  ASSERT_TRUE(host.StepUntil([&] { return finished > 2; }, 300));
  // A replay is reported like the first run: each full sequence adds a record.
  EXPECT_EQ(economy.size(), 2u);

  // The bar doesn't return from the reward look by itself; this call fades it back and tells when
  // that has ended.
  bool shown = false;
  bar->ShowProgressBar([&] { shown = true; });
  ASSERT_TRUE(host.StepUntil([&] { return shown; }, 60));
  EXPECT_FLOAT_EQ(bar->RewardGroup()->Alpha(), 0.f);
  EXPECT_FLOAT_EQ(bar->ProgressBarGroup()->Alpha(), 1.f);

  bar->ShowFakeReward();
  ASSERT_EQ(bar->Rewards()->Widgets().size(), 1u);
  // The fake reward is 10 gold and replaces the 5 given to Init, so the single widget must be
  // refilled and not joined by a second.
  EXPECT_EQ(bar->Rewards()->Widgets()[0]->CurrentValue, 10);
  EXPECT_EQ(bar->Rewards()->Widgets()[0]->ResourceType, Type::GOLD);
  EXPECT_FLOAT_EQ(bar->RewardGroup()->Alpha(), 1.f);
  // Switches the whole object off, which goes further than the alpha of 0 used by the reward look.
  bar->DisableProgressBar();
  EXPECT_FALSE(bar->ProgressBarGroup()->GetSceneObject().ActiveSelf());
}

}  // namespace
