// The screen-stack extensions on a real stack: pushes and switches of set-up copies, the look-ups
// from the top down, and the watch that runs once a view has left the stack.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/model/tests/ScreenTestSupport.hpp"
#include "game/shell/ui/CounterComponent.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/store/ui/StorePopupController.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/RectTransform.hpp"

namespace {

using Engyn::Ref;
using Ext = UIStackControllerExtension;
using Lanternfold::GUIControl::UIViewController;

// Builds templates and pushes copies of them on the fixture's stack. Template returns the
// original, which stays off the stack; Push returns the copy, and that is the reference to compare
// stack nodes with.
struct StackExtensionTest : ScreenTest::ScreenFixture {
  // A view template (inactive, so it never wakes), full-screen or not, optionally carrying a
  // counter beside its controller.
  Ref<StorePopupController> Template(const std::string& name, bool fullScreen, bool withCounter = false) {
    auto object = Engyn::SceneObject::Create(name);
    object->SetActive(false);
    object->AddComponent<Engyn::RectTransform>();
    auto view = object->AddComponent<StorePopupController>();
    view->IsFullScreen = fullScreen;
    if (withCounter) object->AddComponent<CounterComponent>();
    return view;
  }
  Ref<StorePopupController> Push(const std::string& name, bool fullScreen, bool withCounter = false) {
    return Ext::InstantiateAndPushView(*stack, Template(name, fullScreen, withCounter));
  }
};

// The set-up records which view it was given and how many views were stacked at that moment.
// Together these show that it works on the copy, not on the template, and before the push.
TEST_F(StackExtensionTest, TheSetUpSeesTheCopyBeforeItIsPushed) {
  auto tpl = Template("Store", true);
  Ref<StorePopupController> seen;
  // Starts at -1, so a set-up that never ran cannot pass for one that saw an empty stack.
  int countAtSetUp = -1;
  auto clone = Ext::InstantiateAndPushView<StorePopupController>(*stack, tpl, [&](StorePopupController& v) {
    seen = Ref<StorePopupController>(&v);
    countAtSetUp = stack->Count();
  });
  EXPECT_EQ(countAtSetUp, 0);
  ASSERT_TRUE(clone);
  EXPECT_TRUE(seen == clone);
  EXPECT_FALSE(clone == tpl);
  EXPECT_EQ(clone->GetSceneObject().Name(), "Store(Clone)");
  ASSERT_EQ(stack->Count(), 1);
  EXPECT_EQ(stack->Top()->Controller.Get(), clone.Get());
  EXPECT_TRUE(stack->Top()->HideControllersBelow) << "the default";

  // The empty braces stand for no set-up; the last argument overrides the default checked above,
  // leaving the views below visible.
  auto over = Ext::InstantiateAndPushView<StorePopupController>(*stack, Template("Over", false), {}, false);
  EXPECT_FALSE(stack->Top()->HideControllersBelow);

  // A switch takes the place of "Over" and does not add to it, so the count stays at 2: "Store"
  // and "Switched". The frames let the change of views finish before the stack is looked at.
  auto switched = Ext::InstantiateAndSwitchTopView<StorePopupController>(*stack, Template("Switched", true));
  host.StepFrames(30);
  ASSERT_EQ(stack->Count(), 2);
  EXPECT_EQ(stack->Top()->Controller.Get(), switched.Get());
  (void)over;
}

// The copy is made and set up whether or not there is a top to replace. The caller then holds a
// live view that is on no stack, so a returned reference does not prove that the view is shown.
TEST_F(StackExtensionTest, ASwitchOnAnEmptyStackStillGivesTheCopy) {
  int setUps = 0;
  auto clone = Ext::InstantiateAndSwitchTopView<StorePopupController>(
      *stack, Template("Store", true), [&](StorePopupController&) { ++setUps; });
  host.Step();
  EXPECT_TRUE(clone);
  EXPECT_EQ(setUps, 1);
  EXPECT_EQ(stack->Count(), 0) << "Replace does nothing on an empty stack";
}

TEST_F(StackExtensionTest, AMissingTemplateFailsTheEnginesCopy) {
  int setUps = 0;
  // Caught by hand, not with EXPECT_THROW, because the message is checked as well. FAIL covers the
  // path on which nothing is thrown.
  try {
    Ext::InstantiateAndPushView<StorePopupController>(*stack, Ref<StorePopupController>(),
                                                      [&](StorePopupController&) { ++setUps; });
    FAIL() << "no error";
  } catch (const Engyn::ArgumentNullError& e) {
    EXPECT_STREQ(e.what(), "The Object you want to instantiate is null.");
  }
  // The copy fails first, so neither the set-up nor the push is reached and the stack is left as
  // it was.
  EXPECT_EQ(setUps, 0);
  EXPECT_EQ(stack->Count(), 0);
  EXPECT_THROW(Engyn::Instantiate(Ref<Engyn::SceneObject>()), Engyn::ArgumentNullError);
}

TEST_F(StackExtensionTest, LookUpsWalkDownFromTheTop) {
  // On an empty stack each look-up gives an empty reference or false and does not throw.
  EXPECT_FALSE(Ext::UnderTopController(*stack));
  EXPECT_FALSE(Ext::GetTopFullScreenViewController(*stack));
  Ref<CounterComponent> counter;
  EXPECT_FALSE(Ext::TryGetStackedController(*stack, counter));

  auto bottom = Push("Bottom", false);
  EXPECT_FALSE(Ext::UnderTopController(*stack)) << "one node";
  auto top = Push("Top", true, true);
  EXPECT_EQ(Ext::UnderTopController(*stack).Get(), bottom.Get()) << "two nodes";
  EXPECT_EQ(Ext::GetTopFullScreenViewController(*stack).Get(), top.Get()) << "only the top is full-screen";

  // Only the top carries a counter.
  EXPECT_FALSE(Ext::FindUnderTopController<CounterComponent>(*stack));
  ASSERT_TRUE(Ext::TryGetStackedController(*stack, counter));
  EXPECT_EQ(&counter->GetSceneObject(), &top->GetSceneObject());
  // The second argument is the depth to start from, 0 being the top. With two nodes a start of 2
  // lies past the bottom, so nothing is searched, while the start of 1 used further down skips the
  // top and finds the bottom view.
  EXPECT_FALSE(Ext::GetStackedComponent<CounterComponent>(*stack, stack->Count())) << "start at the count";

  // Controllers are found as components too, topmost first.
  Ref<StorePopupController> store;
  ASSERT_TRUE(Ext::TryGetStackedController(*stack, store));
  EXPECT_EQ(store.Get(), top.Get());
  // Both nodes carry this controller, so the result shows that the search really begins below the
  // top.
  EXPECT_EQ(Ext::FindUnderTopController<StorePopupController>(*stack).Get(), bottom.Get());
  EXPECT_EQ(Ext::GetStackedComponent<UIViewController>(*stack, 1).Get(), bottom.Get());
}

// Pairs a running watch with the number of times its action ran.
struct Watch {
  int runs = 0;
  Engyn::Routine routine;
};

// The watch looks once when it is started and then once per frame; on the first look that misses
// the view it waits one more frame and then acts. After a pop this makes two steps: one to notice,
// one to run.
TEST_F(StackExtensionTest, TheWatchRunsOnceInTheFrameAfterTheFirstMiss) {
  // A view popped after some frames.
  auto view = Push("Popup", true);
  Watch popped;
  popped.routine =
      audio->StartCoroutine(Ext::InvokeWhenViewLeavesStackCoroutine(*stack, view, [&] { ++popped.runs; }));
  host.StepFrames(5);
  EXPECT_EQ(popped.runs, 0);
  stack->PopImmediate();
  host.Step();
  EXPECT_EQ(popped.runs, 0) << "the first miss";
  host.Step();
  EXPECT_EQ(popped.runs, 1) << "the frame after it";
  host.StepFrames(3);
  EXPECT_EQ(popped.runs, 1);

  // A view never pushed: one frame after the start.
  auto never = Ext::InstantiateAndSetup(Template("Never", true));
  Watch absent;
  absent.routine =
      audio->StartCoroutine(Ext::InvokeWhenViewLeavesStackCoroutine(*stack, never, [&] { ++absent.runs; }));
  EXPECT_EQ(absent.runs, 0);
  host.Step();
  EXPECT_EQ(absent.runs, 1);

  // No action: it ends silently.
  auto silent = audio->StartCoroutine(Ext::InvokeWhenViewLeavesStackCoroutine(*stack, never, {}));
  host.StepFrames(2);

  // The watch cannot be rewound; watching again takes a new one.
  auto watch = Ext::InvokeWhenViewLeavesStackCoroutine(*stack, never, {});
  EXPECT_THROW(watch.Reset(), Engyn::NotSupportedError);
  (void)silent;
}

// From the top the stack holds "Twice", "Between", "Twice". The pop removes one of the two nodes
// with the view, so the watch must search the whole stack and not just notice that a node went.
TEST_F(StackExtensionTest, AViewPushedTwiceIsHeldWhileAnyNodeHoldsIt) {
  auto view = Push("Twice", true);
  Push("Between", true);
  stack->PushImmediate(Ref<UIViewController>(view));
  ASSERT_EQ(stack->Count(), 3);
  Watch watch;
  watch.routine =
      audio->StartCoroutine(Ext::InvokeWhenViewLeavesStackCoroutine(*stack, view, [&] { ++watch.runs; }));
  stack->PopImmediate();
  host.StepFrames(3);
  EXPECT_EQ(watch.runs, 0) << "still the bottom node";

  // A destroyed stack holds nothing.
  Engyn::DestroyImmediate(&stack->GetSceneObject());
  // Two frames again: the first finds no stack, the second runs the action.
  host.StepFrames(2);
  EXPECT_EQ(watch.runs, 1);
}

}  // namespace
