/*
 * Drives the UI stack controller through its public calls and checks which views are shown, hidden
 * or destroyed and which events are raised. The fixture wires a stack to a factory, a counting
 * close-app view and a handler that turns each ActionEvent into a string such as "B Push 2". A
 * typical test pushes views, empties that list with TakeEvents, performs an action and compares
 * strings and states. Full-screen views finish within the call that shows or hides them, while
 * popups need frames for their fade, so tests on popups often step the host until the wanted state
 * is reached.
 */
#include <gtest/gtest.h>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

using Engyn::Ref;
using Engyn::SceneObject;
using ActionType = UIStackController::ActionType;

// Derived from TestPopup and otherwise the same, so that an exact type match can be told apart
// from one that accepts derived types.
class SubPopup : public TestPopup {
  ENGYN_TYPE(SubPopup, (TestPopup))
};

class FakeCloseAppView : public Engyn::Object, public UIStackController::ICloseAppView {
 public:
  int shows = 0;
  void Show() override { ++shows; }
};

const char* ActionName(ActionType a) {
  // Indexed by the enum's numeric value, so the names must stay in the order of ActionType. A new
  // action needs its entry here at the same position, or the lookup gives a wrong name or reads
  // past the end.
  static const char* names[] = {"None",  "Push",         "PushImmediate", "Replace",     "ReplaceImmediate",
                                "Pop",   "PopImmediate", "PopUntilType",  "PopUntilPos", "PopUntilCheck",
                                "Remove"};
  return names[static_cast<int>(a)];
}

struct StackTest : ::testing::Test {
  // Before the engine: its teardown still raises stack events.
  std::vector<std::string> events;
  std::shared_ptr<FakeCloseAppView> closeApp = std::make_shared<FakeCloseAppView>();
  GuiFixture gui;
  Ref<UIStackController> stack;

  StackTest() { UseStack(SceneObject::Create("Stack")->AddComponent<UIStackController>()); }
  ~StackTest() override {
    // The destructor body runs before the members go, so the host's log can still be read. It is
    // printed just for failed tests.
    if (::testing::Test::HasFailure())
      for (const auto& e : gui.host.Log().Entries()) std::cerr << "log: " << e.message << "\n";
  }

  // Can be called again to swap in another stack. The handler on an earlier stack stays connected
  // and goes on writing to the same list, so its late events would mix with those of the new one.
  void UseStack(Ref<UIStackController> s) {
    stack = std::move(s);
    stack->SetFactory(gui.factory);
    stack->SetCloseAppView(closeApp);
    stack->ActionEvent += [this](UIViewController& c, ActionType a, int count) {
      events.push_back(c.GetSceneObject().Name() + " " + ActionName(a) + " " + std::to_string(count));
    };
  }

  // Full-screen controllers show and hide within the call; popups fade for 0.2 s each way.
  template <class C = TestPopup>
  Ref<C> View(const std::string& name, bool fullScreen) {
    Ref<C> view = MakeController<C>(name, fullScreen, false);
    // The check at compile time lets C be a controller without an autoStart member. Where there is
    // one, it is cleared before activation, so that the view stays in its initial state until the
    // stack shows it.
    if constexpr (requires { view->autoStart; }) view->autoStart = false;
    view->GetSceneObject().SetActive(true);
    return view;
  }
  Ref<TestPopup> Screen(const std::string& name) { return View(name, true); }
  Ref<TestPopup> Popup(const std::string& name) { return View(name, false); }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }
  std::vector<std::string> Names() const {
    std::vector<std::string> out;
    for (const auto& node : stack->Stack())
      out.push_back(node->Controller ? node->Controller->GetSceneObject().Name() : "-");
    return out;
  }
  bool Logged(Engyn::LogType type, std::string_view text) {
    for (const auto& m : gui.host.Log().Messages(type))
      if (m.find(text) != std::string::npos) return true;
    return false;
  }
  bool Settle(int frames = 30) {
    return gui.host.StepUntil([&] { return stack->CurrentAction() == ActionType::None; }, frames);
  }
};

using Strings = std::vector<std::string>;

// Read through the handle even after the object is gone (the state stays readable).
template <class C>
ViewState StateOf(const Ref<C>& view) {
  return view.Get()->State();
}

// A full-screen entry hides all that lies below it, whatever its own flag says. A popup with
// hide-below set hides the popups under it but leaves the nearest full-screen entry as the
// backdrop. For S1, P1, S2, P2 with the flag on P2: P2 shows, S2 stays as its backdrop, and S2 in
// turn hides P1 and S1.
TEST_F(StackTest, VisibilityFollowsFullScreenAndHideBelowFromTheTopDown) {
  struct Entry {
    const char* name;
    bool fullScreen;
    bool hideBelow;
  };
  struct Case {
    const char* what;
    std::vector<Entry> entries;  // bottom first
    std::vector<bool> shown;
  };
  const Case cases[] = {
      {"popup over a screen", {{"S", true, true}, {"P", false, false}}, {true, true}},
      {"a hide-below popup keeps the screen as the backdrop",
       {{"S", true, true}, {"P1", false, false}, {"P2", false, true}},
       {true, false, true}},
      {"full-screen top hides everything",
       {{"P", false, false}, {"S1", true, false}, {"S2", true, false}},
       {false, false, true}},
      {"nothing below the first full-screen entry",
       {{"S1", true, false}, {"P1", false, false}, {"S2", true, true}, {"P2", false, true}},
       {false, false, true, true}},
      {"chained popups without hide-below",
       {{"P1", false, false}, {"P2", false, false}, {"P3", false, false}},
       {true, true, true}},
      {"hide-below stops at the next popup's own flag",
       {{"P1", false, false}, {"P2", false, true}, {"P3", false, false}},
       {false, true, true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UseStack(SceneObject::Create(std::string("Stack ") + c.what)->AddComponent<UIStackController>());
    std::vector<Ref<TestPopup>> views;
    for (const Entry& e : c.entries) {
      views.push_back(View(e.name, e.fullScreen));
      stack->PushImmediate(views.back(), e.hideBelow);
    }
    for (size_t i = 0; i < views.size(); ++i) {
      EXPECT_EQ(StateOf(views[i]), c.shown[i] ? ViewState::Shown : ViewState::Hidden) << c.entries[i].name;
      EXPECT_EQ(stack->Stack()[i]->IsDesiredToShow, c.shown[i]) << c.entries[i].name;
    }
  }
}

// A push has two stages. The first runs inside the call: B is stacked, reported, moved under the
// stack and switched off while A is still shown. The next frame runs the second: B is shown, A is
// hidden and the action returns to None.
TEST_F(StackTest, PushRunsFrameByFrame) {
  Ref<TestPopup> a = Screen("A");
  stack->PushImmediate(a);
  EXPECT_EQ(TakeEvents(), Strings({"A Push 1"}));

  Ref<TestPopup> b = Screen("B");
  EXPECT_EQ(stack->Push(b), b);
  // First step inside the call: stacked and reported, the incoming object off for a frame.
  EXPECT_EQ(TakeEvents(), Strings({"B Push 2"}));
  EXPECT_EQ(stack->CurrentAction(), ActionType::Push);
  EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
  EXPECT_EQ(StateOf(a), ViewState::Shown);
  EXPECT_EQ(StateOf(b), ViewState::Initial);
  EXPECT_EQ(&b->GetTransform().Parent()->GetSceneObject(), &stack->GetSceneObject());

  gui.host.Step();
  EXPECT_EQ(StateOf(b), ViewState::Shown);
  EXPECT_EQ(StateOf(a), ViewState::Hidden);  // hidden at once by the pass, no animation
  EXPECT_EQ(stack->CurrentAction(), ActionType::None);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(StackTest, TheTransitionMovesTheIncomingToTheFrontAndTheOutgoingToTheBack) {
  stack->FrontContainer = SceneObject::Create("Front", stack->GetTransform());
  stack->BackContainer = SceneObject::Create("Back", stack->GetTransform());
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Screen("B");
  stack->PushImmediate(a);
  EXPECT_EQ(&a->GetTransform().Parent()->GetSceneObject(), stack->FrontContainer.Get());
  stack->Push(b);
  EXPECT_EQ(&b->GetTransform().Parent()->GetSceneObject(), stack->FrontContainer.Get());
  EXPECT_EQ(&a->GetTransform().Parent()->GetSceneObject(), stack->BackContainer.Get());
}

TEST_F(StackTest, PushOfAPopupWaitsForItsFade) {
  Ref<TestPopup> a = Screen("A");
  stack->PushImmediate(a);
  Ref<TestPopup> p = Popup("P");
  stack->Push(p, false);
  gui.host.Step();
  EXPECT_EQ(StateOf(p), ViewState::Appearing);
  EXPECT_EQ(StateOf(a), ViewState::Shown);
  EXPECT_EQ(stack->CurrentAction(), ActionType::Push);
  EXPECT_TRUE(Settle());
  EXPECT_EQ(StateOf(p), ViewState::Shown);
  EXPECT_EQ(StateOf(a), ViewState::Shown);
}

TEST_F(StackTest, PopDestroysTheTopAndShowsTheOneBelow) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Screen("B");
  stack->PushImmediate(a);
  stack->PushImmediate(b);
  TakeEvents();
  stack->Pop();
  EXPECT_TRUE(b->DestroyOnHide);
  EXPECT_EQ(stack->Count(), 2);  // the popped entry stays until its controller is destroyed
  gui.host.Step();
  // The event comes when B is destroyed, one frame after the call, and its count is what remains:
  // one entry.
  EXPECT_EQ(TakeEvents(), Strings({"B Pop 1"}));
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);
  EXPECT_EQ(StateOf(a), ViewState::Shown);
  EXPECT_EQ(stack->CurrentAction(), ActionType::None);
  gui.host.Step();
  EXPECT_FALSE(b);  // gone at the end of the frame
}

TEST_F(StackTest, PopWithOneEntryDestroysItAndOnAnEmptyStackShowsTheCloseAppView) {
  Ref<TestPopup> a = Screen("A");
  stack->PushImmediate(a);
  TakeEvents();
  // Pop removes even the last entry. The close-app view comes up once the stack is already empty,
  // and then for both forms: two calls, two shows.
  stack->Pop();
  gui.host.Step();
  EXPECT_EQ(TakeEvents(), Strings({"A Pop 0"}));
  EXPECT_EQ(StateOf(a), ViewState::Destroyed);
  EXPECT_EQ(closeApp->shows, 0);
  stack->Pop();
  stack->PopImmediate();
  EXPECT_EQ(closeApp->shows, 2);
  EXPECT_TRUE(TakeEvents().empty());
}

TEST_F(StackTest, TheBackKeyClosesTheTopButWithOneEntryShowsTheCloseAppView) {
  Ref<TestPopup> a = Screen("A");
  stack->PushImmediate(a);
  // Unlike Pop, the back key does not remove the last entry: with one left it shows the close-app
  // view and A stays.
  stack->OnSpecialButtonClickedEvent();
  EXPECT_EQ(closeApp->shows, 1);
  EXPECT_EQ(StateOf(a), ViewState::Shown);

  Ref<TestPopup> b = Screen("B");
  stack->PushImmediate(b);
  TakeEvents();
  stack->OnSpecialButtonClickedEvent();  // Close: the top hides itself, so it is destroyed
  EXPECT_EQ(TakeEvents(), Strings({"B Pop 1"}));
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);
  EXPECT_EQ(StateOf(a), ViewState::Shown);
  EXPECT_EQ(closeApp->shows, 1);
}

TEST_F(StackTest, ScreensControllerTakesTheEscapeKey) {
  // ScreensController is a stack that reads the key from input during the frame. With one entry,
  // Escape has the same result as the back key and shows the close-app view.
  UseStack(SceneObject::Create("Screens")->AddComponent<ScreensController>());
  stack->PushImmediate(Screen("A"));
  gui.host.Input().Key(Engyn::KeyCode::Escape);
  gui.host.Step();
  EXPECT_EQ(closeApp->shows, 1);
  gui.host.Step();
  EXPECT_EQ(closeApp->shows, 1);  // only in the frame it went down
}

TEST_F(StackTest, ATopHidingItselfIsDestroyedButAnEntryBelowIsOnlyHidden) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> p = Popup("P");
  stack->PushImmediate(a);
  stack->PushImmediate(p, false);
  TakeEvents();
  a->Hide();  // below the top: just hidden
  EXPECT_EQ(StateOf(a), ViewState::Hidden);
  EXPECT_EQ(stack->Count(), 2);
  EXPECT_TRUE(TakeEvents().empty());

  p->Hide();  // the top, while idle: marked, and destroyed when its fade ends
  EXPECT_TRUE(p->DestroyOnHide);
  gui.host.StepUntil([&] { return StateOf(p) == ViewState::Destroyed; }, 30);
  // No Pop was called. The stack itself notices that its top has hidden, takes the entry off and
  // reports it as a Pop with one entry left.
  EXPECT_EQ(TakeEvents(), Strings({"P Pop 1"}));
  EXPECT_EQ(Names(), Strings({"A"}));
  EXPECT_EQ(StateOf(a), ViewState::Shown);  // the new top is shown again
}

TEST_F(StackTest, AnActionDuringAnAnimatedPopDestroysThePoppedTopAtOnce) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> p = Popup("P");
  stack->PushImmediate(a);
  stack->PushImmediate(p, false);
  TakeEvents();
  stack->Pop();
  gui.host.StepFrames(2);
  EXPECT_EQ(StateOf(p), ViewState::Disappearing);
  Ref<TestPopup> c = Screen("C");
  stack->Push(c);
  // Push first ends the unfinished pop: P is destroyed inside the call, before its fade is over.
  // P's event therefore comes before C's, and C is counted as the second entry rather than the
  // third.
  EXPECT_EQ(StateOf(p), ViewState::Destroyed);
  EXPECT_EQ(TakeEvents(), Strings({"P Pop 1", "C Push 2"}));
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Names(), Strings({"A", "C"}));
  EXPECT_EQ(StateOf(c), ViewState::Shown);
  EXPECT_EQ(StateOf(a), ViewState::Hidden);
}

TEST_F(StackTest, ReplaceHidesAndDestroysTheOldTop) {
  EXPECT_FALSE(stack->Replace(Screen("Nobody")));
  EXPECT_FALSE(stack->ReplaceImmediate(Screen("Nobody2")));
  EXPECT_EQ(stack->Count(), 0);

  Ref<TestPopup> a = Screen("A");
  stack->PushImmediate(a);
  TakeEvents();
  Ref<TestPopup> b = Screen("B");
  stack->Replace(b);
  EXPECT_TRUE(a->DestroyOnHide);
  // The old top is still on the stack when this is raised, so the count is 2. A's own event comes
  // when it is destroyed, carries Replace too and counts 1.
  EXPECT_EQ(TakeEvents(), Strings({"B Replace 2"}));
  gui.host.Step();
  EXPECT_EQ(TakeEvents(), Strings({"A Replace 1"}));
  EXPECT_EQ(StateOf(a), ViewState::Destroyed);
  EXPECT_EQ(StateOf(b), ViewState::Shown);
  EXPECT_EQ(Names(), Strings({"B"}));

  // The immediate form keeps the old controller (hidden, not destroyed) and reports nothing.
  Ref<TestPopup> c = Screen("C");
  stack->ReplaceImmediate(c);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(Names(), Strings({"C"}));
  EXPECT_EQ(StateOf(b), ViewState::Hidden);
  EXPECT_EQ(StateOf(c), ViewState::Shown);
}

TEST_F(StackTest, ImmediateActionsReportEachChangeOnce) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Screen("B");
  stack->PushImmediate(a);
  stack->PushImmediate(b);
  EXPECT_EQ(TakeEvents(), Strings({"A Push 1", "B Push 2"}));
  EXPECT_EQ(StateOf(a), ViewState::Hidden);
  stack->PopImmediate();
  EXPECT_EQ(TakeEvents(), Strings({"B Pop 1"}));
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);
  EXPECT_EQ(StateOf(a), ViewState::Shown);
}

TEST_F(StackTest, PushByTypeReusesAParentlessChildAndStacksItOnlyOnceInTheEvents) {
  Ref<TestPopup> spare = Screen("Spare");
  spare->GetTransform().SetParent(&stack->GetTransform(), false);
  spare->GetSceneObject().SetActive(false);
  // The spare view is already a child of the stack and of the wanted type, so it is taken instead
  // of asking the factory for a new one.
  EXPECT_EQ(stack->Push<TestPopup>(), spare);
  EXPECT_TRUE(Settle());

  // Pushing the type of a stacked controller stacks the same controller again.
  EXPECT_EQ(stack->Push<TestPopup>(), spare);
  EXPECT_TRUE(Settle());
  EXPECT_EQ(stack->Count(), 2);
  // Both entries hold the same controller. A full-screen top hides what is below it, yet the view
  // ends up shown, so the state wanted by the top entry is the one that holds.
  EXPECT_EQ(StateOf(spare), ViewState::Shown);
  TakeEvents();
  // Its removal is reported once, by the child-state handler.
  stack->PopImmediate();
  EXPECT_EQ(TakeEvents(), Strings({"Spare Pop 1"}));
}

TEST_F(StackTest, PushByTypeAsksTheFactoryWhenNoChildFits) {
  // The delegate turns the requested type into a prefab name, so OtherPopup becomes
  // GUI_OtherPopup, which the new object then carries as its name.
  gui.factory->Define(UIViewControllerFactory::DefaultPrefabDelegate(
      [](const Engyn::TypeInfo& t) { return "GUI_" + t.Name(); }));
  Ref<OtherPopup> made = stack->Push<OtherPopup>();
  ASSERT_TRUE(made);
  EXPECT_EQ(made->GetSceneObject().Name(), "GUI_OtherPopup");
  EXPECT_TRUE(stack->IsTop<OtherPopup>());
  // IsStacked accepts a base type, so asking for UIViewController finds the OtherPopup entry.
  // PopUntil, in contrast, compares exact types.
  EXPECT_TRUE(stack->IsStacked(Engyn::TypeOf<UIViewController>()));
  EXPECT_FALSE(stack->IsStacked(Engyn::TypeOf<TestPopup>()));
}

TEST_F(StackTest, PopUntilTypeMatchesTheExactTypeOnly) {
  Ref<TestPopup> a = Screen("A");
  Ref<OtherPopup> b = View<OtherPopup>("B", true);
  Ref<SubPopup> c = View<SubPopup>("C", true);
  Ref<OtherPopup> d = View<OtherPopup>("D", true);
  for (const Ref<UIViewController>& v : std::vector<Ref<UIViewController>>{a, b, c, d})
    stack->PushImmediate(v);
  TakeEvents();
  // The stack is A, B, C, D from the bottom. C derives from TestPopup, so a check that accepted
  // derived types would stop there; instead the search goes on to A, and B, C and D leave.
  stack->PopUntil<TestPopup>();
  // Passed entries go at once without events; the top leaves through its animated hide.
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);
  EXPECT_EQ(StateOf(c), ViewState::Destroyed);
  EXPECT_EQ(Names(), Strings({"A", "D"}));
  EXPECT_TRUE(Settle());
  EXPECT_EQ(TakeEvents(), Strings({"D PopUntilType 1"}));
  EXPECT_EQ(StateOf(a), ViewState::Shown);

  // Until the top's own type: nothing moves, the top stays marked.
  stack->PopUntil<TestPopup>();
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Names(), Strings({"A"}));
  // The mark outlasts the action although nothing was popped, so A will be destroyed the next time
  // it hides.
  EXPECT_TRUE(a->DestroyOnHide);
}

TEST_F(StackTest, PopUntilPositionAndCheckpoints) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Screen("B");
  stack->PushImmediate(a);
  // A checkpoint stands for the height of the stack when it is set: "menu" means one entry, "deep"
  // three.
  stack->SetCheckPoint("menu");
  stack->PushImmediate(b);
  stack->PushImmediate(Screen("C"));
  stack->SetCheckPoint("deep");
  TakeEvents();

  // PopUntil takes the number of entries to keep. With three stacked and three asked for, nothing
  // is removed, and the top is not marked for destruction either.
  stack->PopUntil(3);  // at or above Count: nothing
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Names(), Strings({"A", "B", "C"}));
  EXPECT_FALSE(stack->Top()->Controller->DestroyOnHide);

  stack->PopUntilCheckPoint("menu");
  EXPECT_TRUE(Settle());
  EXPECT_EQ(Names(), Strings({"A"}));
  // Two entries leave but one event is raised. B is destroyed on the way without a report, and C,
  // the top, reports once the stack is down to A.
  EXPECT_EQ(TakeEvents(), Strings({"C PopUntilCheck 1"}));
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);
  EXPECT_TRUE(stack->CheckPointExists("deep"));  // positions are never adjusted
  EXPECT_TRUE(stack->RemoveCheckPoint("deep"));
  EXPECT_FALSE(stack->RemoveCheckPoint("deep"));
}

TEST_F(StackTest, AnUnknownCheckpointIsLoggedAndLeavesTheStackIdle) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> p = Popup("P");
  stack->PushImmediate(a);
  stack->PushImmediate(p, false);
  TakeEvents();
  stack->PopUntilCheckPoint("nowhere");
  // The name is looked up inside the action, so the failure reaches the log instead of the caller.
  // The action still has to be cleared, or the stack would go on looking busy.
  EXPECT_TRUE(Logged(Engyn::LogType::Exception, "Could not find checkpoint 'nowhere'."));
  EXPECT_EQ(stack->CurrentAction(), ActionType::None);
  EXPECT_FALSE(stack->ActionCoroutine());
  EXPECT_EQ(Names(), Strings({"A", "P"}));

  // Idle again, so the top hiding itself is destroyed as usual.
  p->Hide();
  gui.host.StepUntil([&] { return StateOf(p) == ViewState::Destroyed; }, 30);
  EXPECT_EQ(TakeEvents(), Strings({"P Pop 1"}));
}

TEST_F(StackTest, ClearDestroysEverything) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Screen("B");
  stack->PushImmediate(a);
  stack->PushImmediate(b);
  TakeEvents();
  stack->Clear();
  EXPECT_EQ(StateOf(a), ViewState::Destroyed);
  EXPECT_TRUE(Settle());
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);
  EXPECT_EQ(stack->Count(), 0);
  // Clear works like PopUntil with position 0: A goes at once without an event, and B, as the top,
  // leaves through its hide and reports an empty stack.
  EXPECT_EQ(TakeEvents(), Strings({"B PopUntilPos 0"}));
}

TEST_F(StackTest, ADestroyedStackHoldsItsViewsNoLonger) {
  // As at a scene's end: the stack and its views go together, and a handle on the stack (a
  // view's own, say) must not keep the views alive through the stack.
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Popup("B");
  stack->PushImmediate(a);
  stack->PushImmediate(b);
  ASSERT_TRUE(Settle());
  std::weak_ptr<Engyn::EngineObject> wa = a.Owner(), wb = b.Owner();
  Engyn::DestroyImmediate(Ref<SceneObject>(&a->GetSceneObject()));
  Engyn::DestroyImmediate(Ref<SceneObject>(&b->GetSceneObject()));
  Engyn::DestroyImmediate(Ref<SceneObject>(&stack->GetSceneObject()));
  // Drops the test's own handles, which would otherwise keep the views alive. The handle on the
  // stack is kept, to show that the stack object no longer holds them through its entries.
  a = b = {};
  gui.host.StepFrames(1);  // the engine keeps what it destroyed until the frame ends
  EXPECT_EQ(stack.Get()->Count(), 0);
  EXPECT_TRUE(wa.expired());
  EXPECT_TRUE(wb.expired());
}

TEST_F(StackTest, RemoveScreenReportsOnlyRemove) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Popup("B");
  Ref<TestPopup> c = Popup("C");
  stack->PushImmediate(a);
  stack->PushImmediate(b, false);
  stack->PushImmediate(c, false);
  TakeEvents();
  EXPECT_TRUE(stack->RemoveScreen(b));
  EXPECT_EQ(TakeEvents(), Strings({"B Remove 2"}));
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);
  EXPECT_EQ(Names(), Strings({"A", "C"}));
  EXPECT_FALSE(stack->RemoveScreen(b));
  EXPECT_EQ(StateOf(a), ViewState::Shown);
}

TEST_F(StackTest, RestartThroughTheAppEventsEmptiesTheStackSilently) {
  auto first = std::make_shared<AppEvents::FakeAppEvents>();
  auto second = std::make_shared<AppEvents::FakeAppEvents>();
  stack->SetAppEvents(first);
  stack->SetAppEvents(second);  // taken off the first list
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> b = Popup("B");
  stack->PushImmediate(a);
  stack->PushImmediate(b, false);
  TakeEvents();
  first->TriggerGameWillRestart();
  EXPECT_EQ(stack->Count(), 2);
  second->TriggerGameWillRestart();
  // Both views are destroyed inside the trigger, the popup without waiting for a fade, and no
  // event is raised for either.
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(StateOf(a), ViewState::Destroyed);
  EXPECT_EQ(StateOf(b), ViewState::Destroyed);

  // A destroyed stack leaves the list.
  Engyn::DestroyImmediate(Ref<SceneObject>(&stack->GetSceneObject()));
  EXPECT_EQ(second->GameWillRestart().Count(), 0u);
}

TEST_F(StackTest, ChildrenNeedAController) {
  try {
    stack->AddChild(Ref<UIViewController>());
    FAIL();
  } catch (const Engyn::ArgumentError& e) {
    EXPECT_STREQ(e.what(), "Controller cannot be null.");
  }
  Ref<SceneObject> plain = SceneObject::Create("Plain");
  // The unary plus turns each lambda into a plain function pointer. That gives the three one
  // common type, which the braced list needs.
  for (auto call : {+[](UIStackController&s, const Ref<SceneObject>&o) { s.AddChild(o); },
                    +[](UIStackController&s, const Ref<SceneObject>&o) { s.Push(o); },
                    +[](UIStackController&s, const Ref<SceneObject>&o) { s.PushImmediate(o); }}) {
    try {
      call(*stack, plain);
      FAIL();
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Could not find UIViewController component.");
    }
  }
  // A push of a missing controller fails in its first step, which is logged.
  stack->Push(Ref<UIViewController>());
  EXPECT_TRUE(Logged(Engyn::LogType::Exception, "Controller cannot be null."));
  EXPECT_EQ(stack->CurrentAction(), ActionType::None);
}

TEST_F(StackTest, WithoutACloseAppViewTheBackActionLogsAndDoesNothing) {
  stack->SetCloseAppView(nullptr);
  stack->ExecuteCloseAppCallback();
  EXPECT_TRUE(Logged(Engyn::LogType::Error, "no close-app view is bound"));
}

TEST_F(StackTest, DisablingTheComponentHidesTheTopAndEnablingShowsIt) {
  Ref<TestPopup> a = Screen("A");
  Ref<TestPopup> p = Popup("P");
  stack->PushImmediate(a);
  stack->PushImmediate(p, false);
  stack->SetEnabled(false);
  EXPECT_FALSE(stack->IsEnabled());
  // No frame has passed, so the popup skips its fade. It is hidden and not destroyed, although it
  // is the top of an idle stack; otherwise enabling could not bring it back.
  EXPECT_EQ(StateOf(p), ViewState::Hidden);
  EXPECT_EQ(StateOf(a), ViewState::Shown);  // other entries are left alone
  stack->SetEnabled(true);
  EXPECT_TRUE(stack->IsEnabled());
  EXPECT_EQ(StateOf(p), ViewState::Shown);
}

TEST_F(StackTest, OnACoroutineRunnerActionsStartAtTheRunnersNextStep) {
  auto runner = std::make_shared<Utils::UpdateCoroutineRunner>();
  // With a runner set, the first stage no longer runs inside the call. It waits for the runner's
  // Update, while CurrentAction changes at once.
  stack->CoroutineRunner = runner;
  Ref<TestPopup> a = Screen("A");
  stack->PushImmediate(a);
  TakeEvents();
  Ref<TestPopup> b = Screen("B");
  stack->Push(b);
  EXPECT_TRUE(TakeEvents().empty());
  EXPECT_EQ(stack->CurrentAction(), ActionType::Push);
  runner->Update();  // first step
  EXPECT_EQ(TakeEvents(), Strings({"B Push 2"}));
  EXPECT_FALSE(b->GetSceneObject().ActiveSelf());
  runner->Update();  // transition frame 1
  EXPECT_EQ(StateOf(b), ViewState::Shown);
  EXPECT_EQ(StateOf(a), ViewState::Hidden);
  EXPECT_EQ(stack->CurrentAction(), ActionType::None);

  stack->Pop();
  runner->Update();
  EXPECT_TRUE(TakeEvents().empty());
  runner->Update();
  EXPECT_EQ(TakeEvents(), Strings({"B Pop 1"}));
  EXPECT_EQ(StateOf(a), ViewState::Shown);

  stack->PopUntilCheckPoint("nowhere");
  runner->Update();
  EXPECT_TRUE(Logged(Engyn::LogType::Exception, "Could not find checkpoint 'nowhere'."));
  EXPECT_EQ(stack->CurrentAction(), ActionType::None);
}

// Waits for the inner routine, then sets the flag, which tells a test when the action ended. The
// pointer must stay valid until then; the test keeps its flags as locals and steps until they are
// set.
Engyn::Routine ThenMark(Engyn::Routine inner, bool* done) {
  co_yield inner;
  *done = true;
}

TEST_F(StackTest, TheCoroutineFormsWaitForTheirAction) {
  stack->PushImmediate(Screen("A"));
  // A popup is used because its fade spans several frames, so there is a moment when the returned
  // routine must still be waiting.
  Ref<TestPopup> p = Popup("P");
  bool pushed = false, popped = false;
  stack->StartCoroutine(ThenMark(stack->PushCoroutine(p, false), &pushed));
  gui.host.StepFrames(2);
  EXPECT_FALSE(pushed);
  EXPECT_EQ(StateOf(p), ViewState::Appearing);
  gui.host.StepUntil([&] { return pushed; }, 30);
  EXPECT_EQ(StateOf(p), ViewState::Shown);

  stack->StartCoroutine(ThenMark(stack->PopCoroutine(), &popped));
  gui.host.StepFrames(2);
  EXPECT_FALSE(popped);
  gui.host.StepUntil([&] { return popped; }, 30);
  EXPECT_EQ(StateOf(p), ViewState::Destroyed);
  EXPECT_EQ(stack->Count(), 1);
}

TEST_F(StackTest, OnAnInactiveStackTheActionStaysRecordedUntilTheNext) {
  stack->PushImmediate(Screen("A"));
  stack->GetSceneObject().SetActive(false);
  // A coroutine cannot start on an inactive object, so an empty handle comes back and the recorded
  // action stays Pop with nothing to clear it.
  EXPECT_FALSE(stack->StartActionCoroutine(nullptr, ActionType::Pop));
  EXPECT_EQ(stack->CurrentAction(), ActionType::Pop);
  stack->GetSceneObject().SetActive(true);
  // Keeping five entries when there is one removes nothing, but the action runs to its end inside
  // the call and so resets the record left by the failed start.
  stack->PopUntil(5);
  EXPECT_EQ(stack->CurrentAction(), ActionType::None);
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
