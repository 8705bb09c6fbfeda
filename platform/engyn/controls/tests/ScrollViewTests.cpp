// Scroll views: drags on the enabled axes, limits, inertia, normalised positions, and
// subclasses that refuse content moves.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engyn/controls/ControlsTypes.hpp"
#include "platform/engyn/controls/ScrollView.hpp"
#include "platform/engyn/controls/tests/WidgetTestScene.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/GraphicRaycaster.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/FakeInput.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/ComponentKinds.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/ui/Canvas.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/Mask.hpp"
#include "platform/engyn/ui/UiTypes.hpp"

namespace {

using namespace Engyn;

// Refuses content moves while told to, as a pinch-zoom view does during a pinch.
class VetoingScrollView : public ScrollView {
  ENGYN_TYPE(VetoingScrollView, (ScrollView))
 public:
  bool veto = false;
  int disabled = 0;

 protected:
  // A refused move is swallowed without an error, so the view asks for a position and finds the
  // content where it was. Direct calls to SetAnchoredPosition on the content do not pass through
  // here, so tests can still reset it while `veto` is set.
  void SetContentAnchoredPosition(Vector2 position) override {
    if (!veto) ScrollView::SetContentAnchoredPosition(position);
  }
  void OnDisable() override {
    // Counted before the base runs; the base call must stay, as the inertia test also expects the
    // velocity to be zero after disabling.
    ++disabled;
    ScrollView::OnDisable();
  }
};

// The static initialiser runs once per program, so building the fixture for every test registers
// the type once. WidgetTypes() is evaluated first as an argument, which puts the standard types in
// the registry before this one.
void RegisterTypes() {
  static bool done = (RegisterComponent<VetoingScrollView>(WidgetTests::WidgetTypes(), 0, "tests"), true);
  (void)done;
}

constexpr Vector2 kCentre{540, 960};

// A 400 x 400 view at the centre of the screen; an 800 x 1200 content pinned to the
// viewport's top-left corner, so it starts at the top.
struct ScrollViews : ::testing::Test {
  ScrollViews() {
    RegisterTypes();
    WidgetTests::MakeEventSystem();
    Ref<SceneObject> c = WidgetTests::MakeOverlayCanvas();
    Ref<SceneObject> v = SceneObject::Create("Scroll View", c->GetTransform());
    v->AddComponent<RectTransform>()->SetSizeDelta({400, 400});
    Ref<SceneObject> port = SceneObject::Create("Viewport", v->GetTransform());
    Ref<RectTransform> portRect = port->AddComponent<RectTransform>();
    portRect->SetAnchorMin({0, 0});
    portRect->SetAnchorMax({1, 1});
    portRect->SetSizeDelta({0, 0});
    // The only image the fixture adds, so it is what a press at the centre lands on; neither the
    // view nor the content has one.
    port->AddComponent<Image>();
    port->AddComponent<RectMask>();
    Ref<SceneObject> ct = SceneObject::Create("Content", port->GetTransform());
    content = ct->AddComponent<RectTransform>();
    content->SetAnchorMin({0, 1});
    content->SetAnchorMax({0, 1});
    content->SetPivot({0, 1});
    content->SetSizeDelta({800, 1200});
    // With anchor and pivot both at the top left, zero lines up the two corners. The content is
    // larger by 400 x 800, so within the limits x runs from 0 to -400 and y from 0 to 800.
    content->SetAnchoredPosition({0, 0});
    view = v->AddComponent<VetoingScrollView>();
    view->SetContent(content);
    view->SetViewport(portRect);
    view->OnValueChanged().AddListener([this](Vector2 p) { raised.push_back(p); });
    host.Step();
    // Drops whatever the first frame raised, so tests see only their own changes.
    raised.clear();
  }
  // Down at the centre, past the threshold to `start`, then to `to`; released when asked.
  void DragBy(Vector2 start, Vector2 to, bool release = true) {
    host.Input().Down(0, kCentre);
    host.Step();
    host.Input().Move(0, start);
    host.Step();
    host.Input().Move(0, to);
    host.Step();
    if (release) {
      host.Input().Up(0, to);
      host.Step();
    }
  }
  // Declared first, so it exists before the constructor body builds the scene and is destroyed
  // after the references below.
  HeadlessHost host;
  Ref<RectTransform> content;
  Ref<VetoingScrollView> view;
  std::vector<Vector2> raised;
};

TEST_F(ScrollViews, DragMovesTheContentOnEnabledAxesOnly) {
  struct Case {
    bool horizontal, vertical;
    Vector2 moved;
  };
  const Case cases[] = {
      {false, true, {0, 100}},
      {true, false, {-100, 0}},
      {true, true, {-100, 100}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.horizontal << c.vertical);
    view->SetHorizontal(c.horizontal);
    view->SetVertical(c.vertical);
    // Without this the content would coast on in the frame DragBy runs after the release, and the
    // exact comparison below would not hold.
    view->SetInertia(false);
    // The fixture is shared by the rows, so each one has to undo the move of the row before.
    content->SetAnchoredPosition({0, 0});
    host.Step();
    raised.clear();
    // Moves by (-150, 150) - (-50, 50) = (-100, 100); a disabled axis drops its part.
    DragBy(kCentre + Vector2{-50, 50}, kCentre + Vector2{-150, 150});
    EXPECT_EQ(content->AnchoredPosition(), c.moved);
    ASSERT_FALSE(raised.empty());
    // With both axes on, the last notice is (100 / 400, 1 - 100 / 800) = (0.25, 0.875).
    EXPECT_EQ(raised.back(), view->NormalizedPosition());
  }
}

TEST_F(ScrollViews, LimitsClampedAndElastic) {
  view->SetHorizontal(false);
  view->SetInertia(false);
  // Pulling the top edge down by 100.
  view->SetMovement(ScrollView::MovementType::Clamped);
  DragBy(kCentre + Vector2{0, -50}, kCentre + Vector2{0, -150});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));

  view->SetMovement(ScrollView::MovementType::Elastic);
  // The finger stays down so that the stretched position can be read before the spring acts on it.
  DragBy(kCentre + Vector2{0, -50}, kCentre + Vector2{0, -150}, false);
  float pulled = content->AnchoredPosition().y;
  EXPECT_LT(pulled, -1.f);
  EXPECT_GT(pulled, -100.f) << "an elastic edge follows the finger less than one to one";
  host.Input().Up(0, kCentre + Vector2{0, -150});
  host.StepFrames(120);
  EXPECT_NEAR(content->AnchoredPosition().y, 0.f, 0.5f) << "and springs back";

  view->SetMovement(ScrollView::MovementType::Unrestricted);
  // The spring is only checked to within half a unit of 0, while the next check is exact, so the
  // start is set to exactly 0.
  content->SetAnchoredPosition({0, 0});
  DragBy(kCentre + Vector2{0, -50}, kCentre + Vector2{0, -150});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, -100));
}

TEST_F(ScrollViews, InertiaDecaysAndStops) {
  view->SetHorizontal(false);
  // A fast flick upward, released at once.
  DragBy(kCentre + Vector2{0, 50}, kCentre + Vector2{0, 150});
  // The content is now near y 100 of a possible 800, well inside the limits, so what follows is
  // coasting and not an elastic pull.
  float speed = view->Velocity().y;
  ASSERT_GT(speed, 0.f);
  float y = content->AnchoredPosition().y;
  host.Step();
  EXPECT_LT(view->Velocity().y, speed);
  EXPECT_GT(content->AnchoredPosition().y, y) << "the content coasts on";
  host.StepFrames(600);
  // Compared with exactly zero: a velocity that merely kept shrinking would not pass.
  EXPECT_EQ(view->Velocity(), Vector2::zero());

  // Stopped by hand, or by switching the view off.
  content->SetAnchoredPosition({0, 0});
  DragBy(kCentre + Vector2{0, 50}, kCentre + Vector2{0, 150});
  ASSERT_NE(view->Velocity(), Vector2::zero());
  view->StopMovement();
  EXPECT_EQ(view->Velocity(), Vector2::zero());
  DragBy(kCentre + Vector2{0, 50}, kCentre + Vector2{0, 150});
  ASSERT_NE(view->Velocity(), Vector2::zero());
  view->SetEnabled(false);
  EXPECT_EQ(view->disabled, 1) << "through the subclass's hook";
  EXPECT_EQ(view->Velocity(), Vector2::zero());
}

// A frame of zero length is the risk here: a distance divided by its time gives infinity or NaN,
// which would then spread into the content's position.
TEST_F(ScrollViews, FrameWithoutTimeLeavesVelocitySound) {
  // While dragging, and while an elastic edge springs back (the left edge pulled right).
  DragBy(kCentre + Vector2{50, 0}, kCentre + Vector2{150, 0}, false);
  host.Input().Move(0, kCentre + Vector2{200, 0});
  // The pointer has moved by 50 but no time has passed.
  host.Step(0.0);
  EXPECT_TRUE(std::isfinite(view->Velocity().x));
  host.Input().Up(0, kCentre + Vector2{200, 0});
  host.Step();
  // The ordinary frame before this one handles the release, so the zero-length frame falls in the
  // spring back.
  host.Step(0.0);
  EXPECT_TRUE(std::isfinite(view->Velocity().x));
  EXPECT_TRUE(std::isfinite(content->AnchoredPosition().x));
  host.StepFrames(120);
  EXPECT_NEAR(content->AnchoredPosition().x, 0.f, 0.5f);
}

TEST_F(ScrollViews, NormalisedPositionRoundTrip) {
  EXPECT_EQ(view->NormalizedPosition(), Vector2(0, 1)) << "left edge, top";
  view->SetNormalizedPosition({0.25f, 0.5f});
  // x is -0.25 * 400 = -100. Vertical positions count from the bottom, so y is (1 - 0.5) * 800 =
  // 400, and a vertical position of 0 gives 800.
  EXPECT_EQ(content->AnchoredPosition(), Vector2(-100, 400));
  EXPECT_NEAR(view->HorizontalNormalizedPosition(), 0.25f, 1e-5f);
  EXPECT_NEAR(view->VerticalNormalizedPosition(), 0.5f, 1e-5f);
  view->SetVerticalNormalizedPosition(0.f);
  EXPECT_EQ(content->AnchoredPosition(), Vector2(-100, 800));
  host.Step();
  ASSERT_FALSE(raised.empty());
  EXPECT_EQ(raised.back(), Vector2(0.25f, 0.f));

  // Content no larger than the view: 0 per axis, and nothing moves.
  content->SetSizeDelta({400, 300});
  content->SetAnchoredPosition({0, 0});
  EXPECT_EQ(view->NormalizedPosition(), Vector2(0, 0));
  view->SetNormalizedPosition({1, 1});
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(ScrollViews, SubclassRefusingMovesKeepsTheContentStill) {
  view->veto = true;
  DragBy(kCentre + Vector2{-50, 50}, kCentre + Vector2{-150, 150});
  // The release may leave some velocity behind; these frames check that coasting goes through the
  // same hook as dragging.
  host.StepFrames(10);
  EXPECT_EQ(content->AnchoredPosition(), Vector2(0, 0));
  view->veto = false;
  // A second drag shows that the refused one left the view able to scroll.
  DragBy(kCentre + Vector2{-50, 50}, kCentre + Vector2{-150, 150});
  EXPECT_NE(content->AnchoredPosition(), Vector2(0, 0));
}

TEST_F(ScrollViews, WheelScrollsTheContent) {
  view->SetMovement(ScrollView::MovementType::Clamped);
  // The wheel acts on what lies under the pointer, so the mouse is put over the view a frame
  // earlier.
  host.Input().MouseMove(kCentre);
  host.Step();
  host.Input().Wheel(-3.f);
  host.Step();
  EXPECT_GT(content->AnchoredPosition().y, 0.f) << "turning towards the user shows what lies below";
  EXPECT_EQ(content->AnchoredPosition().x, 0.f);
}

}  // namespace
