// The game's tutorial triggers and observers on the real stack: the screen trigger's timeline on
// the map and on other screens, the level triggers, the name wait, the triggers whose reset keeps
// their completion, and the game's funnel tracker on a reset.
#include <gtest/gtest.h>

#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/tutorial/Tutorial.hpp"
#include "framework/tutorial/TutorialConfig.hpp"
#include "game/model/LevelManager.hpp"
#include "game/tutorials/TutorialAdditionalDataSource.hpp"
#include "game/tutorials/tests/TutorialOverlaySupport.hpp"
#include "game/tutorials/ui/GameTutorialObservers.hpp"

namespace {

using namespace TutorialOverlayTest;
using Lanternfold::GUIControl::UIViewController;

// Puts screens on the fixture's `stack` for the trigger tests. Both helpers settle before they
// return, so a test can check a trigger on the line after the push.
struct Components : OverlayFixture {
  // A bare screen of the given name pushed, settled.
  Engyn::Ref<UIViewController> PushScreen(const std::string& name) {
    auto o = Engyn::SceneObject::Create(name);
    // Inactive while the components go on, so the object is activated with its rect and controller
    // already in place.
    o->SetActive(false);
    o->AddComponent<Engyn::RectTransform>();
    auto view = o->AddComponent<UIViewController>();
    o->SetActive(true);
    stack->Push(view);
    Settle();
    return view;
  }
  Engyn::Ref<ScreenTest::FakeMap> PushMap() {
    // The trigger is told "MapViewController" while the object carries the "(Clone)" suffix, so
    // the map tests also rely on a match that accepts a longer name.
    auto o = Engyn::SceneObject::Create("MapViewController(Clone)");
    o->SetActive(false);
    o->AddComponent<Engyn::RectTransform>();
    auto map = o->AddComponent<ScreenTest::FakeMap>();
    o->SetActive(true);
    // The stack takes the base type, but the caller gets the fake back, because the tests raise
    // its event and update its popup pool by hand.
    stack->Push(Engyn::Ref<UIViewController>(map));
    Settle();
    return map;
  }
};

// On the map the trigger needs two things, a dry popup queue and the stabilized event. Here the
// queue comes first and the event second; the next test takes them the other way round.
TEST_F(Components, TheScreenTriggerFiresOnTheMapOnlyOnceItIsStableAndItsQueueIsDry) {
  PlayerAtScreenTutorialComponent trigger;
  trigger._screen = "MapViewController";
  trigger.Start();
  EXPECT_FALSE(trigger.Completed()) << "the stack is empty";

  auto map = PushMap();
  EXPECT_FALSE(trigger.Completed());
  EXPECT_FALSE(trigger.IsMapStabilized());
  map->PopupPool().Update();  // dry: no more popups
  EXPECT_TRUE(trigger.NoPopupsAtScreen());
  EXPECT_FALSE(trigger.Completed()) << "not stable yet";
  map->OnMapStabilized.Raise();
  EXPECT_TRUE(trigger.Completed());

  // Another screen over it: not wanted, and back on the same map it keeps its settled state.
  auto popup = PushScreen("Popup");
  EXPECT_FALSE(trigger.Completed());
  stack->Pop();
  Settle();
  EXPECT_TRUE(trigger.Completed()) << "the same map keeps its state";

  // The map is still on top and its queue is still dry, so what the next raise checks is that the
  // reset stopped the trigger from acting on the map's event.
  trigger.Reset();
  EXPECT_FALSE(trigger.Completed());
  map->OnMapStabilized.Raise();
  EXPECT_FALSE(trigger.Completed()) << "reset: deaf to the map";
}

TEST_F(Components, TheScreenTriggerWaitsForTheStabilizedEventAfterADryQueueToo) {
  // The map is pushed before the trigger exists, so Start has to take up a screen that is already
  // on top instead of waiting for a push.
  auto map = PushMap();
  PlayerAtScreenTutorialComponent trigger;
  trigger._screen = "MapViewController";
  trigger.Start();
  map->OnMapStabilized.Raise();
  EXPECT_FALSE(trigger.Completed()) << "the map's queue has not run dry";
  map->PopupPool().Update();
  EXPECT_TRUE(trigger.Completed());
}

TEST_F(Components, TheScreenTriggerFiresAtOnceOnAnotherMatchingScreenAndAnEmptyNameTakesAny) {
  struct Case {
    const char* wanted;
    const char* pushed;
    bool completed;
  };
  // "Shop" is found inside "ShopPopup(Clone)", so part of a name is enough; "Settings" does not
  // contain it and fails. No stabilized event is raised in this test, so a screen other than the
  // map completes without one.
  for (const Case& c : {Case{"Shop", "ShopPopup(Clone)", true}, Case{"", "Anything", true},
                        Case{"Shop", "Settings", false}}) {
    SCOPED_TRACE(std::string(c.wanted) + " / " + c.pushed);
    PlayerAtScreenTutorialComponent trigger;
    trigger._screen = c.wanted;
    trigger.Start();
    PushScreen(c.pushed);
    EXPECT_EQ(trigger.Completed(), c.completed);
    // The trigger dies at the end of the pass while the stack lives on in the fixture. The pop
    // takes this case's screen off, so the next trigger does not start on a leftover one, which
    // matters most for the empty name that takes any screen.
    trigger.Reset();
    stack->Pop();
    Settle();
  }
}

TEST_F(Components, TheNodeTriggerWaitsForAStackActionEvenWhenThePlayerIsAlreadyThere) {
  TutorialGlobals(R"({"node_map_tutorial_level": 12})");
  // The level equals the threshold, which shows an inclusive comparison: 12 against 12 completes,
  // while 11 against 12 in the second run does not.
  playerModel->SetHighestLevelNotCompleted(12);
  NodeReachedTutorialComponent trigger;
  trigger._globalKey = "node_map_tutorial_level";
  trigger.Start();
  // The threshold is looked up in the globals at Start and kept in `_nodeIndex`, so a changed key
  // takes effect with the next Start, as the last run shows.
  EXPECT_EQ(trigger._nodeIndex, 12);
  EXPECT_FALSE(trigger.Completed()) << "only a stack action checks";
  PushScreen("Any");
  EXPECT_TRUE(trigger.Completed());

  trigger.Reset();
  playerModel->SetHighestLevelNotCompleted(11);
  trigger.Start();
  // This pop is the stack action of the second run, so the level and not a lack of actions keeps
  // the trigger open.
  stack->Pop();
  Settle();
  EXPECT_FALSE(trigger.Completed()) << "level 11 is short of 12";

  trigger.Reset();
  trigger._globalKey = "";
  trigger.Start();
  // The whole list is compared, so the two earlier runs with a valid key must have logged nothing
  // either.
  EXPECT_EQ(Errors(), std::vector<std::string>{NodeReachedTutorialComponent::kNoKey});
  EXPECT_EQ(trigger._nodeIndex, 0) << "the empty key reads as 0";
}

// The completion follows the name and does not latch: two characters fail, three pass, and sixteen
// take the completion away again on the next Update. Code that waits on this component has to read
// it while the name still fits.
TEST_F(Components, TheNameWaitCompletesWithinAFrameOfTheNameReachingThreeCharacters) {
  playerModel->SetName("Al");
  CorrectNameTutorialComponent name;
  name.Start();
  EXPECT_FALSE(name.Completed());
  name.Update(0.016f);
  EXPECT_FALSE(name.Completed());
  playerModel->SetName("Ann");
  name.Update(0.016f);
  EXPECT_TRUE(name.Completed());
  playerModel->SetName(std::string(16, 'x'));
  name.Update(0.016f);
  EXPECT_FALSE(name.Completed()) << "over 15 characters";
}

// No threshold is set here, and the cases place the component's own at 10: level 10 completes and
// 9 does not, with `_inverse` swapping the two. Since Reset leaves the result standing, a tutorial
// started over finds its trigger already completed.
TEST_F(Components, TriggersWhoseResetKeepsTheCompletionTriggerAgainAtOnce) {
  TutorialGlobals(R"({"on": true})");
  struct Case {
    bool inverse;
    int32_t level;
    bool completed;
  };
  for (const Case& c :
       {Case{false, 10, true}, Case{false, 9, false}, Case{true, 9, true}, Case{true, 10, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.inverse ? " inverse" : ""));
    playerModel->SetHighestLevelNotCompleted(c.level);
    PlayerAtMaxLevelTutorialComponent atMax;
    atMax._inverse = c.inverse;
    atMax.Start();
    EXPECT_EQ(atMax.Completed(), c.completed);
    atMax.Reset();
    EXPECT_EQ(atMax.Completed(), c.completed) << "the reset keeps it";
  }

  IsTutorialActiveTutorialComponent active;
  active._globalKey = "on";
  active.Start();
  EXPECT_TRUE(active.Completed());
  active.Reset();
  EXPECT_FALSE(active.Completed()) << "this one clears";
  active._globalKey = "";
  // The reset above already cleared the completion, so this checks that a Start with an empty key
  // does not bring it back.
  active.Start();
  EXPECT_FALSE(active.Completed()) << "the empty key reads as false";
}

TEST_F(Components, OverlayActionsWithoutAnOverlayDoNotFailAndWaitWhereTheyWouldWaitForATap) {
  // A leftover overlay from elsewhere would make the checks below meaningless, so the test stops
  // here if there is one.
  ASSERT_FALSE(GUITutorialController::Instance());
  TextTutorialComponent text;
  text.Start();
  EXPECT_TRUE(text.Completed()) << "no tap asked";
  text._tutorialTextData.HideOnClick = true;
  // Started again without a Reset between: the completion goes from true back to false, so Start
  // has to work out the state anew and not keep the earlier one.
  text.Start();
  EXPECT_FALSE(text.Completed());
  BlackBackgroundActiveTutorialComponent background;
  background.Start();
  EXPECT_FALSE(background.Completed()) << "without auto-complete it never completes";
  BlockClosePopupTutorialComponent block;
  // Auto-complete alone is not enough for this component: with nothing on the stack to block it
  // stays open, unlike the text above, which completes without an overlay.
  block._autoComplete = true;
  block.Start();
  EXPECT_FALSE(block.Completed()) << "no blockable popup on top";
}

TEST_F(Components, AnOverlayCallbackOfAnEarlierRunCompletesNothing) {
  Tutorial(OneTutorial(R"({"$type":"NoConditionTutorialComponent"})",
                       R"([{"_name":"s","_action":{"$type":"TexWithButtonTutorialComponent"}}])"));
  // Gives the unconditional tutorial time to trigger and start its step, which brings up the
  // overlay that the next lines need.
  Frames(2);
  auto overlay = GUITutorialController::Instance();
  ASSERT_TRUE(overlay);
  // A second component, outside the running tutorial, whose run is over before the click. The
  // click goes through the overlay's real button, so a callback left there by `late` would show up
  // as a completion.
  TexWithButtonTutorialComponent late;
  late.Start();
  late.Reset();
  overlay->Elements().TextWithButton->Button()->OnClick().Invoke();
  EXPECT_FALSE(late.Completed());
}

TEST_F(Components, TheGamesTrackerSendsTheGamesFunnelButNothingOnAReset) {
  // One tracker serves both observers, so the funnel count runs on through the test: 1 after the
  // trigger, still 1 after the game's reset, 2 after the framework's.
  auto tracker = std::make_shared<Lanternfold::ServerSync::FakeEventTracker>();
  FHEventTrackerTutorialObserver observer;
  observer.SetEventTracker(tracker);
  // The cast gives null for a source of another type, so this pins which data source the game's
  // observer brings with it.
  EXPECT_TRUE(std::dynamic_pointer_cast<Lanternfold::Tutorial::TutorialAdditionalDataSource>(
      observer.AdditionalDataSource()));
  Lanternfold::Tutorial::TutorialConfig config;
  config._name = "t";
  Lanternfold::Tutorial::Tutorial tutorial(config);
  observer.OnTriggered(&tutorial);
  ASSERT_EQ(tracker->Funnels.size(), 1u);
  EXPECT_EQ(tracker->Funnels[0].Step, "tutorial_triggered") << "the game's funnel text";
  observer.OnReset(&tutorial);
  EXPECT_EQ(tracker->Funnels.size(), 1u);
  Lanternfold::Tutorial::EventTrackerTutorialObserver framework;
  framework.SetEventTracker(tracker);
  framework.OnReset(&tutorial);
  EXPECT_EQ(tracker->Funnels.size(), 2u) << "the framework's tracker does send one";
}

// The manager owns its triggers and observers and the game's stack holds the manager, so any of
// them holding the stack strongly keeps the whole game alive after it ends.
TEST_F(Components, TriggersAndObserversThatReadTheStackDoNotKeepItAlive) {
  auto map = PushMap();
  // The container keeps what it resolved: counted before.
  ASSERT_TRUE(Lanternfold::Dependency::Services::Find<Lanternfold::GUIControl::UIStackController>());
  // Taken after the container has resolved the stack, so its own hold is part of the number and
  // does not look like a leak later.
  const long held = stack.Owner().use_count();
  PlayerAtScreenTutorialComponent screen;
  screen._screen = "MapViewController";
  screen.Start();
  IsAnimalCollectionTutorialComponent collection;
  collection.Start();
  Lanternfold::Tutorial::TutorialConfig config;
  // Carries the observer's own tutorial name, so the call to `list` is one meant for it.
  config._name = AnimalCollectionTutorialObserver::kTutorial;
  Lanternfold::Tutorial::Tutorial tutorial(config);
  AnimalCollectionTutorialObserver list;
  list.OnTriggered(&tutorial);
  AnimalCompleteTutorialObserver complete;
  complete.OnStepStarted(&tutorial, nullptr);
  complete.OnCompleted(&tutorial);
  // `screen`, `collection`, `list` and `complete` are all still in scope here, so a single strong
  // hold in one of them would lift the count to at least `held` + 1.
  EXPECT_EQ(stack.Owner().use_count(), held);

  // Still read through the weak hold: the screen trigger sees the settled map.
  map->PopupPool().Update();
  map->OnMapStabilized.Raise();
  EXPECT_TRUE(screen.Completed());
}

TEST_F(Components, WithoutAStackedRescuePopupTheCompletionObserverOnlyLogs) {
  AnimalCompleteTutorialObserver observer;
  Lanternfold::Tutorial::TutorialConfig config;
  config._name = "t";
  Lanternfold::Tutorial::Tutorial tutorial(config);
  // Nothing was pushed, so there is no popup to find. The call must return normally and leave
  // exactly one error, since the whole list is compared.
  observer.OnCompleted(&tutorial);
  EXPECT_EQ(Errors(), std::vector<std::string>{AnimalCompleteTutorialObserver::kNoPopup});
}

}  // namespace
