/*
 * Runs the tooltip system from pointer events on a trigger, through the shared controller and the
 * object pool, to a view placed on screen. The fixture builds a canvas with the controller on it,
 * binds controller and script event processor as services, and runs a frame before triggers are
 * added. A trigger that is pressed has a view taken from the pool, filled with its data and shown;
 * closing runs back through the trigger's callbacks and returns the object to the pool. The tests
 * follow that path by a journal in the trigger, the recorded script events, the controller's state
 * and the pool's counts. Time moves only when a test steps the host, so holds and timed closing
 * are exact to the frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/engine-extensions/RectTransformExtensions.hpp"
#include "framework/gui/BaseTooltipData.hpp"
#include "framework/gui/LFTooltipTrigger.hpp"
#include "framework/gui/LFTooltipViewController.hpp"
#include "framework/gui/UITooltipController.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/RecordingScriptEvents.hpp"
#include "framework/gui/tests/ServicesSupport.hpp"
#include "framework/pooling/EngynObjectPool.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/events/EventData.hpp"
#include "platform/engyn/ui/Canvas.hpp"

namespace Lanternfold::GUIControl::Tests {
namespace {

using Spike = LFTooltipViewController::SpikePosition;
using Pooling::EngynObjectPool;

// A type of its own, so that a cast on the view's side proves the data came from the trigger's
// Data().
struct TestData : BaseTooltipData {
  std::string Text = "hint";
};

class TestTooltipView : public LFTooltipViewController {
  ENGYN_TYPE(TestTooltipView, (LFTooltipViewController))
 public:
  std::shared_ptr<BaseTooltipData> Info;
  int Rebuilds = 0;
  void SetTooltipInfo(const std::shared_ptr<BaseTooltipData>& data) override { Info = data; }
  // Counts the call and still runs the real rebuild, since the placement tests measure the
  // resulting size.
  void ForceLayoutRebuild() override {
    ++Rebuilds;
    LFTooltipViewController::ForceLayoutRebuild();
  }
};

class TestTrigger : public LFTooltipTrigger {
  ENGYN_TYPE(TestTrigger, (LFTooltipTrigger))
 public:
  // The callbacks in the order they ran. Comparing the whole list catches a missing or repeated
  // call as well as a wrong order.
  std::vector<std::string> Journal;
  std::shared_ptr<BaseTooltipData> Data() override { return std::make_shared<TestData>(); }
  void TooltipOpened() override { Journal.push_back("opened"); }
  void TooltipStartClosing() override { Journal.push_back("closing"); }
  void TooltipClosed() override { Journal.push_back("closed"); }
};

// Each fixture calls this, and one test builds a fixture per case, but the types must be
// registered once. The initialiser of a static local runs on the first call only, and the registry
// is static too, so it stays alive for later fixtures.
void RegisterTooltipTestTypes() {
  static Engyn::TypeRegistry registry;
  static bool done = [] {
    Engyn::RegisterComponent<TestTooltipView>(registry, 0, "tests");
    Engyn::RegisterComponent<TestTrigger>(registry, 0, "tests");
    return true;
  }();
  (void)done;
}

// An overlay canvas over the 1080 x 1920 screen with the tooltip controller stretched over it
// (its bounds) and triggers of 100 x 100 placed from the canvas centre.
struct TooltipFixture : GuiFixture {
  Engyn::Ref<Engyn::SceneObject> canvas;
  Engyn::Ref<UITooltipController> controller;
  // Has to be declared before processor, which is initialised from it.
  RecordingScriptEvents events;
  std::shared_ptr<ScriptEvents::ScriptEventProcessor> processor = events.processor;
  Engyn::PointerEventData pointer{nullptr};

  explicit TooltipFixture(bool bindProcessor = true) {
    RegisterTooltipTestTypes();
    canvas = Engyn::SceneObject::Create("Canvas");
    canvas->AddComponent<Engyn::RectTransform>();
    canvas->AddComponent<Engyn::Canvas>();
    canvas->SetLayer(5);
    auto bounds = Engyn::SceneObject::Create("Tooltips", canvas->GetTransform());
    bounds->SetLayer(5);
    auto rt = bounds->AddComponent<Engyn::RectTransform>();
    // Anchors at opposite corners with a size delta of 0 make the rectangle match its parent, so
    // the bounds for placement are the full canvas.
    rt->SetAnchorMin({0, 0});
    rt->SetAnchorMax({1, 1});
    rt->SetSizeDelta({0, 0});
    controller = bounds->AddComponent<UITooltipController>();
    InstallServices([this, bindProcessor](Dependency::IBindingContainer& b) {
      // The shared pointer shares ownership with the component's owner but points at the component
      // itself, so the container does not try to delete it separately.
      b.Bind<UITooltipController>().ToInstance(
          std::shared_ptr<UITooltipController>(controller.Owner(), controller.Get()));
      if (bindProcessor) b.Bind<ScriptEvents::IScriptEventProcessor>().ToInstance(processor);
    });
    host.Step();
  }

  // Triggers made with the same path share one template and therefore one pool. The press type is
  // set before the Step, so it is in place when the trigger starts; a test can change other fields
  // afterwards, before the first press.
  Engyn::Ref<TestTrigger> Trigger(LFTooltipTrigger::TriggerType type, Engyn::Vector2 at = {0, 0},
                                  const char* prefab = "Tooltips/TestTooltip") {
    auto o = Engyn::SceneObject::Create("Trigger", canvas->GetTransform());
    auto rt = o->AddComponent<Engyn::RectTransform>();
    rt->SetSizeDelta({100, 100});
    rt->SetAnchoredPosition(at);
    auto t = o->AddComponent<TestTrigger>();
    t->Prefab = Engyn::Resources::Load<Engyn::SceneObject>(prefab);
    t->PressType = type;
    t->HoldTime = 0.5f;
    t->SpikePosition = Spike::Top;
    host.Step();
    return t;
  }
  int Opened() const {
    int n = 0;
    // Counts only events that carry no arguments, so one raised with some would show up as a
    // missing opening.
    for (const auto& r : events.raised) n += r.Name == "TooltipOpened" && !r.Arguments;
    return n;
  }
  // Frames of 0.05 s (the engine caps a frame's time).
  void Advance(double seconds) {
    // Splits the time into frames: 0.12 s runs as 0.05, 0.05 and 0.02. Repeated subtraction can
    // leave a tiny rest above 0, and the 1e-9 limit keeps that from running as an extra frame.
    for (; seconds > 1e-9; seconds -= 0.05) host.Step(seconds < 0.05 ? seconds : 0.05);
  }
};

using Journal = std::vector<std::string>;

TEST(Tooltips, AClickOpensASecondClosesAndAThirdOpensAgain) {
  TooltipFixture f;
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Click);
  trigger->OnPointerClick(f.pointer);
  ASSERT_TRUE(trigger->Tooltip());
  EXPECT_TRUE(f.controller->TooltipIsShown());
  EXPECT_EQ(f.Opened(), 1);
  auto view = Engyn::RefCast<TestTooltipView>(trigger->Tooltip());
  ASSERT_TRUE(view);
  EXPECT_TRUE(std::dynamic_pointer_cast<TestData>(view->Info));
  EXPECT_EQ(view->State(), UIViewController::ViewState::Shown) << "no fade: shown at once";
  EXPECT_EQ(view->GetSceneObject().Layer(), 5);
  EXPECT_EQ(view->LayoutTransform()->GetSceneObject().Layer(), 5);
  // Holds on to the object itself, because the trigger drops its tooltip on closing and the test
  // has to recognise the object in the pool and on its second use.
  Engyn::Ref<Engyn::SceneObject> object(&view->GetSceneObject());

  trigger->OnPointerClick(f.pointer);
  // The hide ends in a frame and not in the click, so the trigger's tooltip and the pool are
  // checked after a Step.
  f.host.Step();
  EXPECT_FALSE(trigger->Tooltip());
  EXPECT_FALSE(f.controller->TooltipIsShown());
  EXPECT_TRUE(EngynObjectPool::IsInPoolAndInactive(object)) << "back in the pool at the end of the hide";
  EXPECT_EQ(trigger->Journal, (Journal{"opened", "closing", "closed"}));

  trigger->OnPointerClick(f.pointer);
  EXPECT_TRUE(trigger->Tooltip());
  EXPECT_EQ(f.Opened(), 2);
  EXPECT_EQ(trigger->Tooltip()->GetSceneObject().GetInstanceID(), object->GetInstanceID())
      << "the pooled object";
  // Only the trigger's own kind of press counts.
  trigger->OnPointerEnter(f.pointer);
  trigger->OnPointerDown(f.pointer);
  // One second is well past the hold time of 0.5 s, so a hold wrongly started by the pointer down
  // would have run out by now.
  f.Advance(1.0);
  EXPECT_EQ(f.Opened(), 2);
}

TEST(Tooltips, AHoldReleasedEarlyOpensNothingAndAHoldPastItsTimeOpensOnce) {
  TooltipFixture f;
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Hold);
  trigger->OnPointerDown(f.pointer);
  f.Advance(0.4);
  trigger->OnPointerUp(f.pointer);
  f.Advance(1.0);
  EXPECT_FALSE(trigger->Tooltip());
  EXPECT_EQ(f.Opened(), 0);

  trigger->OnPointerDown(f.pointer);
  // If the timer had kept the 0.4 s of the first press, it would stand at 0.85 s and the tooltip
  // would be open. Counted from 0, it opens between 0.45 s and 0.55 s.
  f.Advance(0.45);
  EXPECT_FALSE(trigger->Tooltip()) << "the hold starts again from 0";
  f.Advance(0.1);
  EXPECT_TRUE(trigger->Tooltip());
  // Holding on for another second must not open it again, and letting go must not close it: the
  // journal still has a single entry.
  f.Advance(1.0);
  trigger->OnPointerUp(f.pointer);
  EXPECT_EQ(f.Opened(), 1);
  EXPECT_EQ(trigger->Journal, (Journal{"opened"}));
  trigger->OnPointerClick(f.pointer);
  EXPECT_TRUE(trigger->Tooltip()) << "a click does not close a hold tooltip";
}

TEST(Tooltips, AHoverTooltipNeverClosesByTimeAndClosesOnExit) {
  TooltipFixture f;
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Hover);
  // Set on purpose to a time that the 2 s wait below exceeds four times over; a hover tooltip has
  // to ignore it. The second enter must not count as another opening either.
  trigger->TimeToClose = 0.5f;
  trigger->OnPointerEnter(f.pointer);
  trigger->OnPointerEnter(f.pointer);
  EXPECT_EQ(f.Opened(), 1);
  f.Advance(2.0);
  EXPECT_TRUE(trigger->Tooltip());
  trigger->OnPointerExit(f.pointer);
  f.host.Step();
  EXPECT_FALSE(trigger->Tooltip());
  EXPECT_FALSE(f.controller->TooltipIsShown());
}

TEST(Tooltips, ATimedTooltipClosesItselfAndEachCallbackRunsOnce) {
  TooltipFixture f;
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Click);
  trigger->TimeToClose = 1.f;
  trigger->OnPointerClick(f.pointer);
  // The view is kept here because the trigger's own reference is empty once the tooltip has
  // closed.
  auto view = trigger->Tooltip();
  ASSERT_TRUE(view);
  int timed = 0, start = 0, finish = 0;
  view->HideTimedCallback += [&] { ++timed; };
  view->StartHideCallback += [&] { ++start; };
  view->FinishHideCallback += [&] { ++finish; };
  // The close time of 1 s falls between the two checks, at 0.9 s and 1.1 s.
  f.Advance(0.9);
  EXPECT_TRUE(trigger->Tooltip());
  f.Advance(0.2);
  EXPECT_FALSE(trigger->Tooltip());
  EXPECT_EQ(view->State(), UIViewController::ViewState::Hidden);
  EXPECT_EQ((std::vector<int>{timed, start, finish}), (std::vector<int>{1, 1, 1}));
  // The destroy callback gave the object back.
  EXPECT_TRUE(EngynObjectPool::IsInPoolAndInactive(Engyn::Ref<Engyn::SceneObject>(&view->GetSceneObject())));
  // Shown again from the pool: the cleared callbacks do not run a second time.
  trigger->OnPointerClick(f.pointer);
  // With true the hide is complete when the call returns, so the checks need no frame in between.
  // The journal gains a second full round because the trigger subscribes again at each opening,
  // while the test's own handlers were cleared after the first.
  f.controller->HideTooltip(true);
  EXPECT_EQ((std::vector<int>{timed, start, finish}), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(trigger->Journal, (Journal{"opened", "closing", "closed", "opened", "closing", "closed"}));
}

TEST(Tooltips, AnotherTriggerClosesTheFirstTooltipAtOnce) {
  TooltipFixture f;
  auto first = f.Trigger(LFTooltipTrigger::TriggerType::Click, {-200, 0});
  auto second = f.Trigger(LFTooltipTrigger::TriggerType::Click, {200, 0});
  first->OnPointerClick(f.pointer);
  Engyn::Ref<Engyn::SceneObject> firstObject(&first->Tooltip()->GetSceneObject());
  // There is no Step between this click and the checks: the first tooltip has to be closed and
  // returned inside the click, before the second is taken from the pool. In the other order the
  // pool would have had to supply a second object.
  second->OnPointerClick(f.pointer);
  EXPECT_FALSE(first->Tooltip());
  EXPECT_EQ(first->Journal, (Journal{"opened", "closing", "closed"}));
  ASSERT_TRUE(second->Tooltip());
  // The first object went back to the pool at once and serves the second tooltip.
  EXPECT_EQ(f.controller->CurrentTooltipGo(), firstObject);
  EXPECT_EQ(EngynObjectPool::CountSpawned(second->Prefab), 1);
  EXPECT_EQ(f.Opened(), 2);
}

TEST(Tooltips, APointerDownOrADragStartOnTheControllerCloses) {
  TooltipFixture f;
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Click);
  trigger->OnPointerClick(f.pointer);
  // The controller's own handlers close the tooltip here, without the trigger getting any event.
  // Reopening with one click shows that the trigger knew its tooltip was gone; otherwise that
  // click would have been the closing one.
  f.controller->OnPointerDown(f.pointer);
  f.host.Step();
  EXPECT_FALSE(trigger->Tooltip());
  trigger->OnPointerClick(f.pointer);
  f.controller->OnBeginDrag(f.pointer);
  f.host.Step();
  EXPECT_FALSE(trigger->Tooltip());
  EXPECT_EQ(f.Opened(), 2);
}

TEST(Tooltips, WithoutAScriptEventProcessorTheTooltipStillOpensAndRaisesNothing) {
  // The recorder still exists but is not bound, so an empty list means that the missing service
  // was tolerated and the opening went on without it.
  TooltipFixture f(false);
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Click);
  trigger->OnPointerClick(f.pointer);
  EXPECT_TRUE(trigger->Tooltip());
  EXPECT_TRUE(f.events.raised.empty());
}

TEST(Tooltips, TemplatesThatCannotOpenLeaveNothingOnScreen) {
  TooltipFixture f;
  auto noView = f.Trigger(LFTooltipTrigger::TriggerType::Click, {0, 0}, "Tooltips/NoView");
  noView->OnPointerClick(f.pointer);
  EXPECT_FALSE(noView->Tooltip());
  EXPECT_FALSE(f.controller->TooltipIsShown());
  // A count of 0 shows that the failed attempt left no instance checked out of the pool.
  EXPECT_EQ(EngynObjectPool::CountSpawned(noView->Prefab), 0);

  auto none = f.Trigger(LFTooltipTrigger::TriggerType::Click);
  none->Prefab = nullptr;
  none->OnPointerClick(f.pointer);
  EXPECT_FALSE(none->Tooltip());

  auto noCanvas = f.Trigger(LFTooltipTrigger::TriggerType::Click, {0, 0}, "Tooltips/NoCanvasTooltip");
  // This template fails with an exception and not quietly. Even then the trigger must be left
  // without a tooltip and no opening may have been raised, as the checks after the handler
  // require.
  try {
    noCanvas->OnPointerClick(f.pointer);
    FAIL();
  } catch (const Engyn::InvalidOperationError& e) {
    EXPECT_STREQ(e.what(), "Base transform need to have a canvas setted up correctly in inspector");
  }
  EXPECT_FALSE(noCanvas->Tooltip());
  EXPECT_EQ(f.Opened(), 0);
}

TEST(Tooltips, ADestroyedTriggerLetsGoOfItsTooltip) {
  TooltipFixture f;
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Click);
  trigger->OnPointerClick(f.pointer);
  auto view = trigger->Tooltip();
  // The one handler here is the trigger's own, which makes the drop to 0 below meaningful.
  EXPECT_EQ(view->StartHideCallback.Count(), 1u);
  Engyn::Destroy(Engyn::Ref<Engyn::SceneObject>(&trigger->GetSceneObject()));
  // Destroy takes effect in a frame, so the trigger removes its handlers during this Step. The
  // view stays open, and the controller must still be able to hide it with its trigger gone.
  f.host.Step();
  EXPECT_EQ(view->StartHideCallback.Count(), 0u);
  EXPECT_EQ(view->FinishHideCallback.Count(), 0u);
  f.controller->HideTooltip(false);
  f.host.Step();
  EXPECT_FALSE(f.controller->TooltipIsShown());
}

struct Box {
  float xMin, yMin, xMax, yMax;
};
// Corner 0 is the lower left and corner 2 the upper right, which gives a true box only for a
// rectangle that is not rotated.
Box WorldBox(const Engyn::RectTransform& rt) {
  auto c = rt.GetWorldCorners();
  return {c[0].x, c[0].y, c[2].x, c[2].y};
}

TEST(Tooltips, PlacementKeepsTheContentInsideTheBounds) {
  struct Case {
    const char* name;
    Spike spike;
    Engyn::Vector2 at;  // the trigger's centre from the screen centre
    Spike side;         // the side in place at the end
    bool inside;
  };
  // The bounds reach 540 to each side of the centre and 960 up and down. The spike's side is the
  // one facing the trigger, so Top makes the tooltip hang below it. At y = -900 only 60 units are
  // left under the trigger's centre: a fixed Top is pushed up, while best fit switches to Bottom,
  // which extends upward. At (-500, -920) there are 40 units to both edges, so no side fits; the
  // search stops on Right, its last try, and reports the content as out of bounds.
  const Case cases[] = {
      {"a fixed side that fits stays", Spike::Top, {0, 0}, Spike::Top, true},
      {"a fixed side sticking out at the bottom is shifted up", Spike::Top, {0, -900}, Spike::Top, true},
      {"a fixed side sticking out at the right is shifted left", Spike::Left, {480, 0}, Spike::Left, true},
      {"best fit takes Top first", Spike::BestFit, {0, 0}, Spike::Top, true},
      {"best fit near the bottom takes Bottom", Spike::BestFit, {0, -900}, Spike::Bottom, true},
      {"best fit at the left edge takes Left", Spike::BestFit, {-500, 0}, Spike::Left, true},
      {"best fit where nothing fits ends on Right", Spike::BestFit, {-500, -920}, Spike::Right, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new fixture for each case, so no tooltip left open by the case before takes part in the
    // placement.
    TooltipFixture f;
    auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Click, c.at);
    trigger->SpikePosition = c.spike;
    trigger->OnPointerClick(f.pointer);
    auto view = trigger->Tooltip();
    ASSERT_TRUE(view);
    EXPECT_EQ(view->CurrentSpike(), c.side);
    EXPECT_EQ(view->IsContentOutOfBounds(), !c.inside);
    Box content = WorldBox(*view->ContentTransform());
    Box bounds = WorldBox(*f.controller->RT());
    if (c.inside) {
      EXPECT_GE(content.xMin, bounds.xMin - 0.01f);
      EXPECT_GE(content.yMin, bounds.yMin - 0.01f);
      EXPECT_LE(content.xMax, bounds.xMax + 0.01f);
      EXPECT_LE(content.yMax, bounds.yMax + 0.01f);
    }
    // The content's size is known only after a layout pass, so at least one rebuild must have run
    // as part of the placement.
    EXPECT_GT(Engyn::RefCast<TestTooltipView>(view)->Rebuilds, 0);
  }
}

TEST(Tooltips, EachSideSetsPivotsSpikeAndLayoutFromTheTemplateOffset) {
  struct Case {
    Spike side;
    Engyn::Vector2 pivot;
    float spikeZ;
    Engyn::Vector3 layout;  // the template's layout area sits at (-20, 30)
  };
  // The pivot lies on the spike's side, and the layout is moved away from that side by the size of
  // one template component: 30 along y for Top and Bottom, 20 along x for Left and Right. The
  // signs come from the side and not from the template, so Left gives +20 although the template
  // has -20.
  const Case cases[] = {
      {Spike::Top, {0.5f, 1.f}, 180.f, {0, -30, 0}},
      {Spike::Bottom, {0.5f, 0.f}, 0.f, {0, 30, 0}},
      {Spike::Left, {0.f, 0.5f}, 270.f, {20, 0, 0}},
      {Spike::Right, {1.f, 0.5f}, 90.f, {-20, 0, 0}},
  };
  TooltipFixture f;
  auto trigger = f.Trigger(LFTooltipTrigger::TriggerType::Click, {100, 50});
  // Different values for x and y, so swapped axes would show.
  trigger->Offset = {5, 7, 0};
  trigger->OnPointerClick(f.pointer);
  auto view = trigger->Tooltip();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->LayoutOriginalOffset(), Engyn::Vector3(-20, 30, 0));
  // All sides are set on the same view in turn, so each has to start from the stored template
  // offset. Working from the current position would fail at Left: Bottom leaves the layout at (0,
  // 30), with no x left to use.
  for (const Case& c : cases) {
    view->SetSpikeAndPivots(c.side);
    auto rt = view->GetComponent<Engyn::RectTransform>();
    EXPECT_EQ(rt->Pivot(), c.pivot);
    EXPECT_EQ(rt->AnchorMin(), c.pivot);
    EXPECT_EQ(view->LayoutTransform()->Pivot(), c.pivot);
    EXPECT_NEAR(view->SpikeTransform()->LocalEulerAngles().z, c.spikeZ, 1e-3f);
    EXPECT_EQ(view->SpikeTransform()->LocalPosition(), Engyn::Vector3(0, 0, 0));
    EXPECT_NEAR(view->LayoutTransform()->LocalPosition().x, c.layout.x, 1e-4f);
    EXPECT_NEAR(view->LayoutTransform()->LocalPosition().y, c.layout.y, 1e-4f);
    // At the trigger's world centre plus the offset, scale one.
    Engyn::Vector3 centre =
        Base::RectTransformExtensions::GetWorldCenterPoint(*trigger->GetComponent<Engyn::RectTransform>());
    // The trigger sits at (100, 50) from the canvas centre, so the view belongs at (105, 57). This
    // has to hold for each side, although the anchors and pivot have just changed.
    EXPECT_NEAR(view->GetTransform().Position().x, centre.x + 5, 1e-3f);
    EXPECT_NEAR(view->GetTransform().Position().y, centre.y + 7, 1e-3f);
    EXPECT_EQ(view->GetTransform().LocalScale(), Engyn::Vector3(1, 1, 1));
  }
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
