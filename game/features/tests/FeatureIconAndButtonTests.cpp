/*
 * Drives a demo feature's map icon and its map button from a configured schedule row. The schedule
 * tests fix the clock first, then call Start, which configures the row and raises the game-loaded
 * event. After that the state changes through the manager's Update, through schedule events raised
 * by hand, or through SetState. The icon announces its state on UpdateState, which both the button
 * and the fixture's heard list follow. The final test leaves the schedule alone and checks how
 * TextureLoadManager treats picture names.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/features/tests/FeatureUiTestSupport.hpp"
#include "game/map/ui/FeatureMapButtonController.hpp"
#include "game/model/DateUtils.hpp"
#include "game/shell/ui/TextureLoadController.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/Instantiate.hpp"

using namespace FeatureUiTest;
using State = FeatureIconState;

namespace {

constexpr int64_t kHour = 3600;
constexpr int64_t kDay = 86400;
constexpr int64_t kStart = 1767571200 + 10 * kHour;  // 2026-01-05 10:00 UTC

// A fixed row with the button's keys.
std::string Row(int64_t start, int64_t end, int64_t preview, const std::string& mapIcon = "demo_icon") {
  // The times are seconds: start and end are points in time nested under settings, while preview
  // is a length counted back from start, so 0 means no preview. mapIcon is pasted in unescaped and
  // must not contain quotes or backslashes.
  return R"({"map_icon": ")" + mapIcon +
         R"(", "map_icon_ribbon_asset": "demo_ribbon",)"
         R"( "map_icon_ribbon_text": "tid_run", "map_icon_ribbon_preview_text": "tid_soon",)"
         R"( "map_icon_ribbon_collect_text": "tid_collect", "custom_icon": "mine", "time_mode": "server",)"
         R"( "preview_time_seconds": )" +
         std::to_string(preview) + R"(, "settings": {"timestamps": {"start_timestamp": )" +
         std::to_string(start) + R"(, "end_timestamp": )" + std::to_string(end) + "}}}";
}

// Screen fixture shared by the tests below. It starts the root on construction, but each test
// calls Start itself so that it can set the clock and the player's level beforehand.
struct IconScreen : FeatureScreen {
  std::vector<State> heard;
  // Declared after heard, so it is destroyed before the vector its callback writes to.
  Engyn::Subscription listening;

  IconScreen() {
    // Set before StartRoot so that the schedule component is among the bindings the root starts
    // with.
    moreBindings = [](Lanternfold::Dependency::IBindingContainer& c) {
      c.Bind<FeatureTest::DemoFeatureComponentSchedule>()
          .ToSingle<FeatureTest::DemoFeatureComponentSchedule>();
      // A lookup of the binding above, so that the interface and the concrete type lead to the
      // same single component.
      c.Bind<IFeatureComponent<DemoFeature>>().ToLookup<FeatureTest::DemoFeatureComponentSchedule>();
    };
    StartRoot();
  }
  // Subscribes before the game-loaded event, so a state announced during loading is recorded as
  // well. The rows go inside a JSON array, so several would have to be joined with commas.
  void Start(const std::string& rows, int minLevel = 0) {
    Configure(minLevel, R"("schedule": [)" + rows + "]");
    listening = Icon()->UpdateState.Subscribe([this](State s) { heard.push_back(s); });
    appEvents->TriggerGameWasLoaded();
  }
  // Returns a fresh copy that has not been through Init, which lets a test look at the template's
  // own contents first.
  Engyn::Ref<FeatureMapButtonController> Button() {
    Engyn::Ref<FeatureMapButtonController> prefab = FeatureMapButtonController::LoadPrefab();
    EXPECT_TRUE(prefab);
    return Engyn::Instantiate(prefab);
  }
  // The path is relative to the button's root. EXPECT is used because ASSERT cannot appear in a
  // function that returns a value; a missing path fails the test by name and gives an empty
  // reference.
  static Engyn::Ref<Engyn::SceneObject> Child(FeatureMapButtonController& button, const std::string& path) {
    Engyn::Ref<Engyn::Transform> found = button.GetTransform().Find(path);
    EXPECT_TRUE(found) << path;
    return found ? Engyn::Ref<Engyn::SceneObject>(&found->GetSceneObject())
                 : Engyn::Ref<Engyn::SceneObject>();
  }
  static std::string Key(FeatureMapButtonController& button) { return KeyOf(button, "Button/Ribbon/Text"); }
  static std::string Countdown(FeatureMapButtonController& button) {
    return Child(button, "Button/Timer/Text")->GetComponent<Engyn::TextLabel>()->Text();
  }
  static bool Tweening(FeatureMapButtonController& button) {
    return Child(button, "Button/Background")->GetComponent<Engyn::TweenComponent>()->IsPlaying();
  }
};

// Five events, with and without a reward, each raised twice: twenty raises, each of which must
// announce exactly one state.
TEST_F(IconScreen, EveryScheduleEventGivesItsStateAndIsRaisedEvenWithoutAChange) {
  struct Case {
    const char* event;
    State withoutReward;
    State withReward;
  };
  const Case cases[] = {
      {"ScheduleStarted", State::FEATURE_ACTIVE, State::FEATURE_ACTIVE_READY_TO_COLLECT},
      {"SchedulePreviewStarted", State::PREVIEW, State::PREVIEW},
      {"SchedulePreviewFinished", State::FEATURE_ACTIVE, State::FEATURE_ACTIVE_READY_TO_COLLECT},
      {"ScheduleFinished", State::FEATURE_FINISHED, State::FEATURE_INACTIVE_READY_TO_COLLECT},
      {"CheckPendingRewardsInLastSchedule: not running", State::FEATURE_FINISHED,
       State::FEATURE_INACTIVE_READY_TO_COLLECT},
  };
  // Thirty days before the start and with no preview, the configured row is neither running nor in
  // preview, so the states below come from the events raised by hand.
  FeatureTest::ScopedClock clock(kStart - 30 * kDay);
  Start(Row(kStart, kStart + kDay, 0));
  EXPECT_EQ(Icon()->State(), State::FEATURE_ACTIVE_READY_TO_COLLECT) << "the first value until set";
  auto row = std::make_shared<FeatureSchedule>();
  // The icon name differs from the configured row's demo_icon, so the IconAsset check after the
  // loop can only pass if the raised row reached the model.
  row->FullData = FeatureTest::Table(Row(kStart, kStart + kDay, 0, "raised_icon"));
  auto& manager = *Manager();
  for (const Case& c : cases)
    for (bool reward : {false, true}) {
      SCOPED_TRACE(std::string(c.event) + (reward ? ", a reward to collect" : ""));
      Icon()->SetRewardToCollect(reward);
      for (int twice = 0; twice < 2; ++twice) {
        // Cleared before every raise, so the one-element comparison catches both a missing
        // announcement and a doubled one.
        heard.clear();
        const std::string event = c.event;
        if (event == "ScheduleStarted") manager.ScheduleStarted.Raise(row, 7);
        if (event == "SchedulePreviewStarted") manager.SchedulePreviewStarted.Raise(row);
        if (event == "SchedulePreviewFinished") manager.SchedulePreviewFinished.Raise();
        if (event == "ScheduleFinished") manager.ScheduleFinished.Raise();
        // A prefix test, because this case's label carries a note after the event's name.
        if (event.rfind("CheckPending", 0) == 0) manager.CheckPendingRewardsInLastSchedule.Raise(row);
        const State expected = reward ? c.withReward : c.withoutReward;
        EXPECT_EQ(heard, std::vector<State>{expected}) << "raised once, also the second time";
        EXPECT_EQ(Icon()->State(), expected);
      }
    }
  EXPECT_EQ(Icon()->IconAsset(), "raised_icon") << "the rows went to the icon model";
  EXPECT_EQ(Get<DemoIconModel>()->CustomIcon, "mine") << "the feature's own keys read last";

  appEvents->TriggerGameWillRestart();
  EXPECT_EQ(manager.ScheduleStarted.Count() + manager.SchedulePreviewStarted.Count() +
                manager.SchedulePreviewFinished.Count() + manager.ScheduleFinished.Count() +
                manager.CheckPendingRewardsInLastSchedule.Count(),
            0u)
      << "all five dropped at restart";
  // The list still holds the last state from the loop, so it is emptied before checking that a
  // raise after the restart goes unheard.
  heard.clear();
  manager.ScheduleFinished.Raise();
  EXPECT_TRUE(heard.empty());
}

TEST_F(IconScreen, ActiveOnlyWhileRunningInPreviewOrWithARewardAndTheMapIconOpensThePopup) {
  FeatureTest::ScopedClock clock(kStart - 30 * kDay);
  Start(Row(kStart, kStart + kDay, kDay));
  DemoIcon& icon = *Icon();
  EXPECT_FALSE(icon.IsActive()) << "nothing followed yet";
  icon.SetRewardToCollect(true);
  EXPECT_TRUE(icon.IsActive());
  Demo()->_isActiveCustom = false;
  EXPECT_FALSE(icon.IsActive()) << "an inactive feature, even with a reward";
  Demo()->_isActiveCustom = true;
  icon.SetRewardToCollect(false);
  // The preview lasts a day, so one hour before the start lies inside it and 3600 seconds of it
  // remain.
  clock.Set(kStart - kHour);
  // Several passes give the manager room to follow the jump in time.
  for (int i = 0; i < 5; ++i) Manager()->Update();
  EXPECT_TRUE(icon.IsActive()) << "in preview";
  EXPECT_TRUE(icon.IsScheduleInPreview());
  EXPECT_EQ(icon.RemainingSchedulePreviewSeconds(), kHour);

  // Counted as a difference, so sounds played earlier do not matter.
  const int played = Played("btn_main");
  icon.OpenFeaturePopup();
  EXPECT_EQ(Get<DemoPopup>()->Opened, 1);
  EXPECT_EQ(Get<DemoPopup>()->OpenedFrom, std::vector<std::string>{"map_icon after the popup"});
  EXPECT_EQ(Played("btn_main"), played + 1);
}

TEST_F(IconScreen, TheButtonTableByState) {
  struct Case {
    State state;
    bool tween, collect, countdown;
    const char* ribbon;
    bool badge;
  };
  // FEATURE_FINISHED is left out because it only hides the button and has no ribbon or badge of
  // its own. PREVIEW must stay last: the check after the loop expects its ribbon to be still
  // there.
  const Case cases[] = {
      {State::FEATURE_ACTIVE_READY_TO_COLLECT, true, true, true, "tid_collect", true},
      {State::FEATURE_INACTIVE_READY_TO_COLLECT, true, true, false, "tid_collect", true},
      {State::FEATURE_ACTIVE, false, false, true, "tid_run", false},
      {State::PREVIEW, false, false, true, "tid_soon", false},
  };
  FeatureTest::ScopedClock clock(kStart + kHour);
  Start(Row(kStart, kStart + kDay, 0));
  Manager()->Update();
  Engyn::Ref<FeatureMapButtonController> button = Button();
  button->Init(Icon());
  button->OnAppeared();
  host.Step();
  ASSERT_TRUE(Child(*button, "Button")->ActiveSelf());
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.state));
    // The state is set directly, so one running row is enough to show every case without moving
    // the clock.
    Icon()->SetState(c.state);
    host.Step();
    EXPECT_EQ(button->State(), c.state);
    EXPECT_EQ(Tweening(*button), c.tween);
    EXPECT_EQ(Child(*button, "Button/Collect")->ActiveSelf(), c.collect);
    EXPECT_EQ(Child(*button, "Button/Timer")->ActiveSelf(), c.countdown);
    EXPECT_EQ(Key(*button), c.ribbon);
    EXPECT_EQ(button->HasNotification(), c.badge);
    EXPECT_TRUE(Child(*button, "Button")->ActiveSelf());
  }
  Icon()->SetState(State::FEATURE_FINISHED);
  EXPECT_FALSE(Child(*button, "Button")->ActiveSelf()) << "a finished feature hides the button";
  // The text is left over from PREVIEW, the last row of the table.
  EXPECT_EQ(Key(*button), "tid_soon") << "and nothing else changes";

  Engyn::Destroy(&button->GetSceneObject());
  // The destroyed button is given a frame to go before the listeners are counted; the one left is
  // the fixture's own subscription.
  host.Step();
  EXPECT_EQ(Icon()->UpdateState.Count(), 1u) << "only the test listens once the button is gone";
}

TEST_F(IconScreen, APreviewCountsDownThenTheRunningRibbonFollowsAndTheCountdownIsWrittenOnceASecond) {
  FeatureTest::ScopedClock clock(kStart - 2 * kHour);
  Start(Row(kStart, kStart + kDay, kDay));
  Engyn::Ref<FeatureMapButtonController> button = Button();
  button->Init(Icon());
  EXPECT_EQ(button->GetSceneObject().Name(), "DemoFeatureButton");
  EXPECT_FALSE(Child(*button, "Button")->ActiveSelf()) << "hidden until it appears";
  Manager()->Update();
  EXPECT_EQ(Icon()->State(), State::PREVIEW);
  button->OnAppeared();
  EXPECT_TRUE(Child(*button, "Button")->ActiveSelf());
  EXPECT_FALSE(Child(*button, "PositionText")->ActiveSelf());
  EXPECT_EQ(Key(*button), "tid_soon");
  button->UpdateTimer();
  EXPECT_EQ(Countdown(*button), DateUtils::GetLocalizedTimeWithTypes(2 * kHour));

  // The text is rewritten from scaled frame time, once a second.
  Child(*button, "Button/Timer/Text")->GetComponent<Engyn::TextLabel>()->SetText("stale");
  // Frames run at sixty a second, so 20 stay below one second and the next 60 bring the total to
  // 80, past it. The clock does not move meanwhile, which is why the rewritten text still says two
  // hours.
  host.StepFrames(20);
  EXPECT_EQ(Countdown(*button), "stale") << "a third of a second";
  host.StepFrames(60);
  EXPECT_EQ(Countdown(*button), DateUtils::GetLocalizedTimeWithTypes(2 * kHour));

  clock.Set(kStart);
  Manager()->Update();
  EXPECT_EQ(Icon()->State(), State::FEATURE_ACTIVE);
  EXPECT_EQ(Key(*button), "tid_run");
  button->UpdateTimer();
  // Once running, the countdown aims at the end instead of the start, so a full day is left.
  EXPECT_EQ(Countdown(*button), DateUtils::GetLocalizedTimeWithTypes(kDay));

  clock.Set(kStart + kDay);
  for (int i = 0; i < 5; ++i) Manager()->Update();
  EXPECT_EQ(Icon()->State(), State::FEATURE_FINISHED);
  EXPECT_FALSE(Child(*button, "Button")->ActiveSelf());
  Child(*button, "Button/Timer/Text")->GetComponent<Engyn::TextLabel>()->SetText("kept");
  button->UpdateTimer();
  EXPECT_EQ(Countdown(*button), "kept") << "neither running nor in preview: left unchanged";

  const int opened = Get<DemoPopup>()->Opened;
  // A click still opens the popup here, although the feature has finished and the button is
  // hidden.
  button->OnClick();
  EXPECT_EQ(Get<DemoPopup>()->Opened, opened + 1);
}

TEST_F(IconScreen, BelowTheMinimumLevelTheButtonNeverAppearsEvenWithARewardToCollect) {
  FeatureTest::ScopedClock clock(kStart + kHour);
  playerData->HighestLevel = 2;
  Start(Row(kStart, kStart + kDay, 0), 5);
  Manager()->Update();
  Icon()->SetRewardToCollect(true);
  Icon()->UpdateIconState();
  Engyn::Ref<FeatureMapButtonController> button = Button();
  button->Init(Icon());
  // IsDisplaying does not look at the level; the level is applied in OnAppeared, which switches
  // off the whole button object and not just its Button child.
  EXPECT_TRUE(button->IsDisplaying()) << "a reward to collect counts for the column";
  EXPECT_EQ(Icon()->MinLevel(), 5);
  button->OnAppeared();
  EXPECT_FALSE(button->GetSceneObject().ActiveSelf());

  // The minimum is inclusive, since level 5 meets a minimum of 5. OnAppeared checks again on each
  // call, so the same button can come back.
  playerData->HighestLevel = 5;
  button->OnAppeared();
  EXPECT_TRUE(button->GetSceneObject().ActiveSelf());
  EXPECT_TRUE(Child(*button, "Button")->ActiveSelf());
}

TEST_F(IconScreen, ABlankMapIconKeepsTheTemplatesPictureAndANamedOneIsLoaded) {
  FeatureTest::ScopedClock clock(kStart + kHour);
  // A single space counts as blank too, not just an empty name.
  Start(Row(kStart, kStart + kDay, 0, " "));
  Manager()->Update();
  Engyn::Ref<FeatureMapButtonController> button = Button();
  Engyn::Ref<Engyn::Image> background = Child(*button, "Button/Background")->GetComponent<Engyn::Image>();
  // Taken before Init so there is something to compare with afterwards.
  Engyn::Ref<Engyn::Sprite> templatePicture = background->GetSprite();
  ASSERT_TRUE(templatePicture);
  button->Init(Icon());
  EXPECT_EQ(background->GetSprite(), templatePicture);
  // A load attaches a TextureLoadController to the picture's object, so its absence shows that no
  // load was requested.
  EXPECT_FALSE(background->GetSceneObject().GetComponent<TextureLoadController>()) << "nothing asked for";
  EXPECT_TRUE(Child(*button, "Button/Ribbon")->GetComponent<TextureLoadController>()) << "the ribbon is";
}

// Picture names come from configuration rows and become bundle paths.
TEST_F(IconScreen, AnUnsafePictureNameIsRefusedBeforeAnythingIsMadeForIt) {
  struct Case {
    const char* name;
    bool safe;
  };
  // Covers a separator, a parent folder, an absolute path and a drive prefix; the plain name shows
  // that the check does not refuse everything.
  const Case cases[] = {{"a/b", false}, {"..", false}, {"/abs/x", false}, {"C:x", false}, {"ok", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FeatureTest::ScopedLogCapture log;
    Engyn::Ref<Engyn::Image> image = Engyn::SceneObject::Create("Picture")->AddComponent<Engyn::Image>();
    int errors = 0;
    TextureLoadManager::LoadTexture(c.name, image, ShowSpinner::TRUE, 0.5f, {}, [&errors] { ++errors; });
    EXPECT_EQ(static_cast<bool>(image->GetSceneObject().GetComponent<TextureLoadController>()), c.safe)
        << "the download's controller";
    if (c.safe) continue;
    EXPECT_EQ(errors, 1) << "at once";
    EXPECT_EQ(log.Errors().size(), 1u);
    EXPECT_EQ(image->GetTransform().ChildCount(), 0) << "no spinner";
    // A few more frames would reveal an error reported a second time later on.
    host.StepFrames(3);
    EXPECT_EQ(errors, 1) << "once";
  }
}

}  // namespace
