/*
 * Exercises the tutorial components and observers one at a time, with fakes for the alert view,
 * the event tracker and the command queue. The component tests mostly call Start, Update and Reset
 * by hand and read Completed between the calls, so each change of state is tied to one call. The
 * observer tests run a real tutorial whose flag action the test completes, then look at what
 * reached the fake.
 */
#include <gtest/gtest.h>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/script-events/ScriptEventProcessor.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/tutorial/AlertTutorialComponent.hpp"
#include "framework/tutorial/EventTrackerTutorialObserver.hpp"
#include "framework/tutorial/NoConditionTutorialComponent.hpp"
#include "framework/tutorial/NonSyncingTutorialObserver.hpp"
#include "framework/tutorial/RunTutorialTutorialComponent.hpp"
#include "framework/tutorial/SceneChangedTutorialComponent.hpp"
#include "framework/tutorial/ScriptEventTutorialComponent.hpp"
#include "framework/tutorial/SequenceTutorialComponent.hpp"
#include "framework/tutorial/StringAdditionalDataSource.hpp"
#include "framework/tutorial/TrackingDataTutorialComponent.hpp"
#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/WaitTutorialComponent.hpp"
#include "framework/tutorial/tests/TutorialTestSupport.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace {

using namespace TutorialTest;
using Lanternfold::Attributes::JsonAttrSerializer;

// With the default duration of 1 the counter reads 0.4, 0.8 and 1.2, so only the third update
// completes the wait. Reset takes it back to 0, and a duration of 0 needs no update at all.
TEST(TutorialComponents, AWaitCountsUnscaledTimeFromItsStart) {
  WaitTutorialComponent wait;
  wait.Start();
  std::vector<bool> completed;
  for (int i = 0; i < 3; ++i) {
    wait.Update(0.4f);
    completed.push_back(wait.Completed());
  }
  EXPECT_EQ(completed, (std::vector<bool>{false, false, true}));
  wait.Reset();
  EXPECT_FALSE(wait.Completed());
  WaitTutorialComponent none;
  none._time = 0;
  none.Start();
  EXPECT_TRUE(none.Completed());
}

// Both members have no condition to wait for, yet the sequence needs two updates, one for each. An
// elapsed time of 0 shows that the calls count here and not the time. An empty sequence is
// complete once started.
TEST(TutorialComponents, ASequenceFinishesOneMemberPerUpdate) {
  SequenceTutorialComponent sequence;
  sequence._components = {std::make_shared<NoConditionTutorialComponent>(),
                          std::make_shared<NoConditionTutorialComponent>()};
  sequence.Start();
  EXPECT_FALSE(sequence.Completed());
  sequence.Update(0);
  EXPECT_FALSE(sequence.Completed());
  sequence.Update(0);
  EXPECT_TRUE(sequence.Completed());
  sequence.Reset();
  EXPECT_FALSE(sequence.Completed());
  SequenceTutorialComponent empty;
  empty.Start();
  EXPECT_TRUE(empty.Completed());
}

// The longer name "level.won.twice" rules out a match by prefix. Once the exact name has been
// processed, neither Reset nor a new Start takes the completion back.
TEST(TutorialComponents, TheScriptTriggerStaysCompletedAfterAReset) {
  auto processor = std::make_shared<Lanternfold::ScriptEvents::ScriptEventProcessor>();
  auto trigger = std::make_shared<ScriptEventTutorialComponent>();
  trigger->_triggerId = "level.won";
  trigger->SetProcessor(processor);
  trigger->Start();
  processor->Process("level.won.twice", nullptr);
  EXPECT_FALSE(trigger->Completed()) << "the name must be equal";
  processor->Process("level.won", nullptr);
  EXPECT_TRUE(trigger->Completed());
  trigger->Reset();
  trigger->Start();
  EXPECT_TRUE(trigger->Completed()) << "for the rest of the process";

  auto lonely = std::make_shared<ScriptEventTutorialComponent>();
  lonely->Start();  // no processor anywhere: never completes
  EXPECT_FALSE(lonely->Completed());
}

// Follows one alert from Start through the button press to Reset, which disposes of the shown view
// and makes the action incomplete again.
TEST(TutorialComponents, AnAlertIsShownOncePerStartWithOneOkButton) {
  auto prototype = std::make_shared<Lanternfold::Alert::FakeAlertView>();
  AlertTutorialComponent alert;
  alert._alertTitle = "Hello";
  alert.SetAlertPrototype(prototype);
  alert.Start();
  alert.Start();
  // ASSERT rather than EXPECT, because back() on an empty list below would be undefined.
  ASSERT_EQ(prototype->Shown().size(), 1u) << "not a second one while it is shown";
  auto shown = prototype->Shown().back();
  EXPECT_EQ(shown->Title, "Hello");
  EXPECT_EQ(shown->Buttons, std::vector<std::string>{"Ok"});
  EXPECT_FALSE(shown->Input);
  EXPECT_FALSE(alert.Completed());
  shown->Press(0);
  EXPECT_TRUE(alert.Completed());
  alert.Reset();
  EXPECT_TRUE(shown->Disposed);
  EXPECT_FALSE(alert.Completed());

  AlertTutorialComponent orphan;
  // Caught by hand instead of with EXPECT_THROW, so that the message can be compared too.
  try {
    orphan.Start();
    ADD_FAILURE() << "started without an alert view";
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Could not find alert view");
  }
}

// An empty configured name matches any scene, while a given name must be equal. In the last case
// the new scene "Board" fits but "Loading" is not "Map", so the trigger stays incomplete.
TEST(TutorialComponents, TheSceneTriggerMatchesTheConfiguredNames) {
  // Declared first so that it is destroyed after the triggers.
  Engyn::HeadlessHost host;  // the scene manager's event lives in the engine
  struct Case {
    const char* oldScene;
    const char* newScene;
    const char* from;
    const char* to;
    bool completed;
  };
  const std::vector<Case> cases = {
      {"", "Board", "Map", "Board", true},         {"", "Board", "Loading", "Board", true},
      {"", "Board", "Board", "Map", false},        {"Map", "", "Map", "Board", true},
      {"Map", "Board", "Loading", "Board", false},
  };
  for (const Case& c : cases) {
    SceneChangedTutorialComponent trigger;
    trigger._oldScene.SceneName = c.oldScene;
    trigger._newScene.SceneName = c.newScene;
    trigger.Start();
    // The handler is called directly, so no scene has to be loaded.
    trigger.OnActiveSceneChanged(c.from, c.to);
    EXPECT_EQ(trigger.Completed(), c.completed)
        << c.oldScene << ">" << c.newScene << " on " << c.from << ">" << c.to;
  }
  // With neither name configured there is nothing to match, and the first scene change throws.
  SceneChangedTutorialComponent unnamed;
  unnamed.Start();
  EXPECT_THROW(unnamed.OnActiveSceneChanged("a", "b"), Engyn::InvalidOperationError);
}

// The same started action is complete or not depending on the flag at the moment of asking. Once
// it waits, it completes only after the held tutorial's own step is done and an update has passed.
TEST(TutorialComponents, ARunTutorialActionWaitsOnlyWhenAsked) {
  auto action = std::make_shared<Flag>();
  auto held = std::make_shared<Tutorial>(*Config("held", nullptr, {Step("a", action)}));
  RunTutorialTutorialComponent run;
  run._tutorial = held;
  run.Start();
  EXPECT_TRUE(run.Completed()) << "without _waitForCompletion";
  run._waitForCompletion = true;
  EXPECT_FALSE(run.Completed());
  action->done = true;
  run.Update(0);
  EXPECT_TRUE(run.Completed());
}

// Turns a recorded operation into one JSON string, so that a whole run can be compared as a list
// of texts.
std::string Funnel(const Lanternfold::ServerSync::FunnelOperation& op) {
  // The event's data as the tracker sends it: the additional data with "funnel" set in it.
  auto data = op.AdditionalData ? op.AdditionalData
                                : Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  auto funnel = Lanternfold::Attributes::MakeAttr<Lanternfold::Attributes::AttrDic>();
  funnel->SetValue("step", op.Step);
  funnel->SetValue("type", op.Type);
  funnel->SetValue("auto_completed", op.AutoCompleted);
  // Set last, which is why "where" stands before "funnel" in the expected text; the comparison is
  // literal, so the order of the keys matters.
  data->Set("funnel", funnel);
  return JsonAttrSerializer().SerializeString(data);
}

// Step "a" has a plain flag action, while step "b" carries the tracking data action that switches
// the source. The switch already applies to the start of "b", which is sent as "custom_started"
// with its extra "where" entry. The list also fixes the order: the trigger and the checkpoint come
// before the first step's start, and the tutorial's completion comes last.
TEST(TutorialObservers, TheTrackerSendsEveryMomentAndTrackingDataSwitchesItsSource) {
  auto tracker = std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  auto observer = std::make_shared<EventTrackerTutorialObserver>();
  observer->SetEventTracker(tracker);
  auto custom = std::make_shared<StringAdditionalDataSource>();
  custom->_onStepStarted.Step = "custom_started";
  custom->_onStepStarted.AdditionalData["where"] = "map";
  auto data = std::make_shared<TrackingDataTutorialComponent>();
  data->_additionalTrackingDataSource = custom;
  auto first = std::make_shared<Flag>();
  auto config = Config("t", nullptr, {Step("a", first), Step("b", data, false)});
  Tutorial tutorial(*config);
  tutorial.AddObserver(observer);
  tutorial.Start();
  first->done = true;
  // The first step's flag is already set, so two updates with no elapsed time carry the tutorial
  // through both steps.
  tutorial.Update(0);
  tutorial.Update(0);
  std::vector<std::string> sent;
  for (const auto& op : tracker->Funnels) sent.push_back(Funnel(op));
  EXPECT_EQ(
      sent,
      (std::vector<std::string>{
          R"({"funnel":{"step":"tutorial_triggered","type":"tutorial","auto_completed":false}})",
          R"({"funnel":{"step":"checkpoint_reached","type":"tutorial","auto_completed":false}})",
          R"({"funnel":{"step":"step_started","type":"tutorial","auto_completed":false}})",
          R"({"funnel":{"step":"step_completed","type":"tutorial","auto_completed":false}})",
          R"({"where":"map","funnel":{"step":"custom_started","type":"tutorial","auto_completed":false}})",
          R"({"funnel":{"step":"step_completed","type":"tutorial","auto_completed":false}})",
          R"({"funnel":{"step":"tutorial_completed","type":"tutorial","auto_completed":false}})",
      }));
  EXPECT_EQ(observer->CurrentAdditionalDataSource(), observer->AdditionalDataSource())
      << "back to the default";
  // Called directly on the observer, as the finished run above sends no reset of its own.
  observer->OnReset(&tutorial);
  EXPECT_EQ(tracker->Funnels.back().Step, "tutorial_reset");

  try {
    observer->OnStepStarted(&tutorial, nullptr);
    ADD_FAILURE();
  } catch (const Engyn::ArgumentNullError& e) {
    // Looks for the two parts that matter, the reason and the parameter's name, without fixing the
    // full wording.
    EXPECT_NE(std::string(e.what()).find("cannot be null"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("step"), std::string::npos);
  }
  EXPECT_THROW(observer->OnTriggered(nullptr), Engyn::ArgumentNullError);
}

// Crosses both starting values with both ways for a tutorial to end. The cases that begin with
// syncing off matter most: an observer that simply switched it on at the end would pass the other
// two and fail these.
TEST(TutorialObservers, TheSyncFlagComesBackAsItWasAtTheTrigger) {
  struct Case {
    bool before;
    bool resetMidway;
  };
  for (const Case& c : {Case{true, false}, Case{true, true}, Case{false, false}, Case{false, true}}) {
    auto queue = std::make_shared<Lanternfold::ServerSync::FakeCommandQueue>();
    queue->AutoSyncOn = c.before;
    auto action = std::make_shared<Flag>();
    auto config = Config("t", nullptr, {Step("a", action)});
    Tutorial tutorial(*config);
    tutorial.AddObserver(std::make_shared<NonSyncingTutorialObserver>(queue));
    // The tutorial triggers within Start, so the flag is already off before any update.
    tutorial.Start();
    EXPECT_FALSE(queue->AutoSyncOn) << "off while it runs";
    if (c.resetMidway) {
      tutorial.Reset();
    } else {
      action->done = true;
      tutorial.Update(0);
      ASSERT_TRUE(tutorial.Completed());
    }
    EXPECT_EQ(queue->AutoSyncOn, c.before) << c.before << (c.resetMidway ? " reset" : " completed");
  }
  NonSyncingTutorialObserver without(nullptr);
  without.OnTriggered(nullptr);  // no queue, no tutorial: nothing changes, nothing fails
}

}  // namespace
