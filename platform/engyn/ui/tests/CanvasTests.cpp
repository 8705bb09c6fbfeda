// Canvas scaling and placement, draw order, group alpha and dirty tracking.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/Screen.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/CanvasScaler.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/tests/UiTestSupport.hpp"

namespace {

using namespace Engyn;
using namespace UiTests;

// Checks the two axes apart, so a failure names the wrong one. The default tolerance is a
// hundredth of a unit; the perspective checks pass a wider one.
void ExpectNear(Vector2 got, Vector2 want, float eps = 1e-2f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}

// Makes an orthographic camera on an object of its own. Size 5 is half the view's height, so 10
// world units cover the screen from bottom to top. Tests with two cameras tell them apart by
// depth.
Ref<Camera> UiCamera(float depth = 100) {
  Ref<SceneObject> o = SceneObject::Create("UICamera");
  Ref<Camera> cam = o->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(5);
  cam->SetDepth(depth);
  return cam;
}

// The scale blends the width ratio and the height ratio by `match`: 0 takes the width's, 1 the
// height's. At 0.5 it is their geometric mean: ratios 1 and 1.21875 give about 1.104, not the
// plain average of 1.109.
TEST(CanvasScaler, ScaleWithScreenSizeTable) {
  struct Case {
    Vector2 screen, reference;
    float match, want;
  };
  // With equal aspect ratios the match makes no difference: 540/1080 and 960/1920 are both 0.5.
  // The last four rows hold input that gives no usable ratio or match, and expect 1.
  const Case cases[] = {
      {{540, 960}, {1080, 1920}, 0, 0.5f},
      {{540, 960}, {1080, 1920}, 1, 0.5f},
      {{1080, 2340}, {1080, 1920}, 0, 1.f},
      {{1080, 2340}, {1080, 1920}, 0.5f, std::sqrt(2340.f / 1920.f)},
      {{1080, 2340}, {1080, 1920}, 1, 2340.f / 1920.f},
      {{1080, 2340}, {1080, 1920}, 7, 2340.f / 1920.f},  // match clamped
      {{1080, 1920}, {0, 1920}, 0, 1.f},                 // unusable reference
      {{1080, 1920}, {1080, -5}, 1, 1.f},
      {{1080, 1920}, {1080, 1920}, NAN, 1.f},
      {{1080, 1920}, {NAN, 1920}, 0, 1.f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(CanvasScaler::ScaleWithScreenSize(c.screen, c.reference, c.match), c.want, 1e-5f)
        << c.screen.x << "x" << c.screen.y << " match " << c.match;
  // A 1 x 1 screen (what a zero size becomes) still gives a usable factor.
  float tiny = CanvasScaler::ScaleWithScreenSize({1, 1}, {1080, 1920}, 0.5f);
  // The canvas size is divided by this factor, so zero or NaN would spread into the layout. Here
  // it is 1 / sqrt(1080 * 1920), which is 1/1440.
  EXPECT_TRUE(std::isfinite(tiny) && tiny > 0.f);
}

// One canvas and scaler go through all the cases in turn, so a value left over from an earlier
// case would show up in a later one.
TEST(CanvasScaler, TheRootCanvasSizeIsTheScreenOverTheScale) {
  HeadlessHost host;
  RegisterTypes();
  struct Case {
    int w, h;
    float match;
    Vector2 reference;
    float scale;
  };
  // A 540 x 960 screen at scale 0.5 gives a canvas of 1080 x 1920 units. For 1080 x 2340 matched
  // by height the scale is 1.21875 and the canvas about 886 x 1920.
  const Case cases[] = {
      {540, 960, 0, {1080, 1920}, 0.5f},
      {1080, 2340, 0, {1080, 1920}, 1.f},
      {1080, 2340, 1, {1080, 1920}, 2340.f / 1920.f},
      {1080, 1920, NAN, {1080, 1920}, 1.f},
      {1080, 1920, 0, {0, 0}, 1.f},
  };
  Ref<Canvas> canvas = MakeCanvas("Root");
  Ref<CanvasScaler> scaler = canvas->GetSceneObject().AddComponent<CanvasScaler>();
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ScaleWithScreenSize);
  // The cast is unchecked: it holds only while a canvas object's transform is a RectTransform.
  auto& rt = static_cast<RectTransform&>(canvas->GetTransform());
  for (const Case& c : cases) {
    Screen::SetResolution(c.w, c.h);
    scaler->SetMatchWidthOrHeight(c.match);
    scaler->SetReferenceResolution(c.reference);
    // The new resolution and settings are read back after a frame, once the canvas has been laid
    // out again.
    host.Step();
    EXPECT_NEAR(canvas->ScaleFactor(), c.scale, 1e-5f);
    ExpectNear(rt.SizeDelta(), {c.w / c.scale, c.h / c.scale});
    // Overlay: world units are pixels, the canvas fills the screen.
    auto corners = rt.GetWorldCorners();
    // Corners 0 and 2 are opposite, bottom-left and top-right, so these two fix the whole
    // rectangle.
    ExpectNear(Vector2(corners[0]), {0, 0});
    ExpectNear(Vector2(corners[2]), {static_cast<float>(c.w), static_cast<float>(c.h)});
  }
  // Expand keeps the whole reference area on screen whatever the aspect; shrink never shows
  // more than it.
  struct ModeCase {
    int w, h;
    CanvasScaler::ScreenMatchMode mode;
    Vector2 canvas;
  };
  // Expand takes the smaller of the two ratios and shrink the larger. For 1536 x 2048 they are
  // 1.422 and 1.067: expand gives 2048 / 1.067 = 1920 units of height and 1440 of width, shrink
  // gives 1080 x 1440.
  const ModeCase modes[] = {
      {1080, 2340, CanvasScaler::ScreenMatchMode::Expand, {1080, 2340}},
      {1536, 2048, CanvasScaler::ScreenMatchMode::Expand, {1440, 1920}},
      {540, 960, CanvasScaler::ScreenMatchMode::Expand, {1080, 1920}},
      {1080, 2340, CanvasScaler::ScreenMatchMode::Shrink, {886.15385f, 1920}},
      {1536, 2048, CanvasScaler::ScreenMatchMode::Shrink, {1080, 1440}},
  };
  scaler->SetReferenceResolution({1080, 1920});
  // The match stays at 0.5 through these cases, so an expected size would be missed if expand or
  // shrink still blended the ratios.
  scaler->SetMatchWidthOrHeight(0.5f);
  for (const ModeCase& c : modes) {
    Screen::SetResolution(c.w, c.h);
    scaler->SetScreenMatchMode(c.mode);
    host.Step();
    ExpectNear(rt.SizeDelta(), c.canvas);
  }
  // Back to the blended mode, so that the tiny screen below goes through the match computation
  // too.
  scaler->SetScreenMatchMode(CanvasScaler::ScreenMatchMode::MatchWidthOrHeight);
  // A 1 x 1 screen: no NaN anywhere.
  Screen::SetResolution(0, 0);
  host.Step();
  Rect r = rt.GetRect();
  EXPECT_TRUE(std::isfinite(r.width) && std::isfinite(r.height) && r.width > 0 && r.height > 0);
  // A constant pixel size uses its factor; a bad one counts as 1.
  Screen::SetResolution(1080, 1920);
  scaler->SetUiScaleMode(CanvasScaler::ScaleMode::ConstantPixelSize);
  // 1080 x 1920 pixels at two pixels per unit leave 540 x 960 units.
  scaler->SetScaleFactor(2);
  host.Step();
  ExpectNear(rt.SizeDelta(), {540, 960});
  scaler->SetScaleFactor(0);
  host.Step();
  ExpectNear(rt.SizeDelta(), {1080, 1920});
  // This sets the canvas directly and reads it back without a frame: the bad value is already
  // replaced by 1 when it is asked for.
  canvas->SetScaleFactor(-3);
  EXPECT_EQ(canvas->ScaleFactor(), 1.f);
}

TEST(CanvasPlacement, ScreenPointsThroughOverlayAndCameraCanvases) {
  HeadlessHost host;
  RegisterTypes();
  // Overlay: the child's centre at its anchored place in pixels.
  Ref<Canvas> overlay = MakeCanvas("Overlay");
  // The screen's centre is (540, 960), so an offset of (100, -300) puts the button's centre at
  // pixel (640, 660).
  Ref<RectTransform> button = MakeRect("Button", overlay->GetTransform(), {200, 100}, {100, -300});
  host.Step();
  ExpectNear(testkit::ScreenPointOf(*button), {640, 660});
  Vector2 local;
  // The pixel lies (100, 50) from the centre, half of 200 x 100, so it is the button's top-right
  // corner. An overlay passes no camera.
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPointInRectangle(*button, {740, 710}, nullptr, local));
  ExpectNear(local, {100, 50});

  // A camera canvas 90 in front of the orthographic UI camera (size 5): the screen's 1920
  // pixels are its 10 world units, and the letter wheel's z of 90 is the canvas's.
  Ref<Camera> cam = UiCamera();
  Ref<Canvas> canvas = MakeCanvas("CameraCanvas", nullptr, RenderMode::ScreenSpaceCamera);
  canvas->SetWorldCamera(cam);
  // The same size and offset as the overlay's button, so the same pixels are expected although
  // this canvas is measured in world units.
  Ref<RectTransform> item = MakeRect("Item", canvas->GetTransform(), {200, 100}, {100, -300});
  host.Step();
  EXPECT_EQ(canvas->RenderingCamera(), cam);
  EXPECT_NEAR(canvas->GetTransform().Position().z, 90.f, 1e-4f);
  // The scale itself is only about 0.0052, hence a far tighter tolerance than for pixels.
  EXPECT_NEAR(canvas->GetTransform().LossyScale().x, 10.f / 1920.f, 1e-7f);
  ExpectNear(testkit::ScreenPointOf(*item), {640, 660});
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPointInRectangle(*item, {740, 710}, cam.Get(), local));
  ExpectNear(local, {100, 50});
  EXPECT_TRUE(RectUtil::RectangleContainsScreenPoint(*item, {640, 660}, cam.Get()));
  // 745 is 105 to the right of the centre, just beyond the half width of 100.
  EXPECT_FALSE(RectUtil::RectangleContainsScreenPoint(*item, {745, 660}, cam.Get()));

  // A perspective camera: the canvas still fills the view at its plane distance.
  cam->SetOrthographic(false);
  // The visible height at the canvas now follows from the angle and the distance instead of the
  // orthographic size, so the canvas must be scaled anew to keep the item on the same pixel.
  cam->SetFieldOfView(60);
  host.Step();
  ExpectNear(testkit::ScreenPointOf(*item), {640, 660}, 0.05f);
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPointInRectangle(*item, {740, 710}, cam.Get(), local));
  ExpectNear(local, {100, 50}, 0.05f);

  // Without a camera a camera canvas draws as an overlay.
  canvas->SetWorldCamera({});
  host.Step();
  EXPECT_FALSE(canvas->RenderingCamera());
  ExpectNear(testkit::ScreenPointOf(*item), {640, 660});
  // A world canvas keeps its transform and is seen through the main camera.
  canvas->SetRenderMode(RenderMode::WorldSpace);
  // The frame that follows must leave this position alone, unlike the screen modes, where the
  // canvas is placed for its camera.
  canvas->GetTransform().SetPosition({0, 0, 50});
  host.Step();
  EXPECT_FALSE(canvas->RenderingCamera()) << "no main camera";
  EXPECT_EQ(canvas->GetTransform().Position(), Vector3(0, 0, 50));
  // No frame runs between tagging the camera and asking for it, so the main camera has to be
  // looked up at the time of the call.
  cam->GetSceneObject().SetTag(Camera::MainCameraTag);
  EXPECT_EQ(canvas->RenderingCamera(), cam);
}

// The draw-order table: each case builds a small screen and lists what is drawn, in order.
struct OrderCase {
  const char* what;
  // Runs after the types are registered and before the frame that makes the draw list. The cases
  // here leave the host argument unused and only create objects.
  std::function<void(HeadlessHost&)> build;
  // Names of the drawn objects, the first drawn and so the furthest back at the front of the list.
  std::vector<std::string> order;
};

TEST(DrawOrder, Table) {
  const OrderCase cases[] = {
      {"hierarchy order inside a canvas",
       [](HeadlessHost&) {
         Ref<Canvas> c = MakeCanvas("C");
         MakeImage("A", c->GetTransform());
         // B has a child, which must come straight after it and before its next sibling D: parents
         // first, then their subtree.
         Ref<Image> b = MakeImage("B", c->GetTransform());
         MakeImage("B1", b->GetTransform());
         MakeImage("D", c->GetTransform());
       },
       {"A", "B", "B1", "D"}},
      {"sorting order, then sorting layer, then hierarchy among root canvases",
       [](HeadlessHost&) {
         Ref<Canvas> c1 = MakeCanvas("C1");
         c1->SetSortingOrder(5);
         MakeImage("InC1", c1->GetTransform());
         Ref<Canvas> c2 = MakeCanvas("C2");
         c2->SetSortingOrder(1);
         MakeImage("InC2", c2->GetTransform());
         Ref<Canvas> c3 = MakeCanvas("C3");
         c3->SetSortingOrder(1);
         MakeImage("InC3", c3->GetTransform());
         Ref<Canvas> c4 = MakeCanvas("C4");
         // C4 has the lowest order, -10, yet draws last, because its higher sorting layer weighs
         // more than the order. C2 and C3 tie on order 1 and fall back to the hierarchy.
         c4->SetSortingLayerID(1);
         c4->SetSortingOrder(-10);
         MakeImage("InC4", c4->GetTransform());
       },
       {"InC2", "InC3", "InC1", "InC4"}},
      {"camera depth first; overlays over every camera",
       [](HeadlessHost&) {
         Ref<Camera> low = UiCamera(0);
         low->GetSceneObject().SetName("Low");
         Ref<Camera> high = UiCamera(100);
         Ref<Canvas> overlay = MakeCanvas("Overlay");
         // The sorting orders run against the expected result: -100 for the overlay, -50 on the
         // high camera and 50 on the low one. If they were compared before the render mode and the
         // camera depth, the list would come out reversed.
         overlay->SetSortingOrder(-100);
         MakeImage("OnOverlay", overlay->GetTransform());
         Ref<Canvas> onHigh = MakeCanvas("High", nullptr, RenderMode::ScreenSpaceCamera);
         onHigh->SetWorldCamera(high);
         onHigh->SetSortingOrder(-50);
         MakeImage("OnHigh", onHigh->GetTransform());
         Ref<Canvas> onLow = MakeCanvas("LowC", nullptr, RenderMode::ScreenSpaceCamera);
         onLow->SetWorldCamera(low);
         onLow->SetSortingOrder(50);
         MakeImage("OnLow", onLow->GetTransform());
       },
       {"OnLow", "OnHigh", "OnOverlay"}},
      {"a nested canvas without override sorting draws in its parent's sequence",
       [](HeadlessHost&) {
         Ref<Canvas> a = MakeCanvas("A");
         a->SetSortingOrder(1);
         MakeImage("A1", a->GetTransform());
         Ref<Canvas> nested = MakeCanvas("Nested", &a->GetTransform());
         nested->SetSortingOrder(100);  // ignored: it does not override
         MakeImage("N1", nested->GetTransform());
         MakeImage("A2", a->GetTransform());
         Ref<Canvas> b = MakeCanvas("B");
         b->SetSortingOrder(2);
         MakeImage("B1", b->GetTransform());
       },
       {"A1", "N1", "A2", "B1"}},
      {"a nested canvas with override sorting takes its own place",
       [](HeadlessHost&) {
         Ref<Canvas> a = MakeCanvas("A");
         a->SetSortingOrder(1);
         MakeImage("A1", a->GetTransform());
         Ref<Canvas> nested = MakeCanvas("Nested", &a->GetTransform());
         // With the override, order 3 counts against B's 2, so N1 leaves A's sequence and comes
         // after B1. A2 no longer waits for it.
         nested->SetOverrideSorting(true);
         nested->SetSortingOrder(3);
         MakeImage("N1", nested->GetTransform());
         MakeImage("A2", a->GetTransform());
         Ref<Canvas> b = MakeCanvas("B");
         b->SetSortingOrder(2);
         MakeImage("B1", b->GetTransform());
       },
       {"A1", "A2", "B1", "N1"}},
      {"renderers under a canvas are keyed by their own sorting order",
       [](HeadlessHost&) {
         Ref<Canvas> a = MakeCanvas("A");
         a->SetSortingOrder(1);
         Ref<Image> img = MakeImage("A1", a->GetTransform());
         Ref<ParticleSystem> fx =
             SceneObject::Create("Fx", img->GetTransform())->AddComponent<ParticleSystem>();
         fx->SetSortingOrder(2);
         // This one ties with canvas A on order 1 and follows A1 in the hierarchy. Fx sits earlier
         // in the tree, under A1, but its order of 2 puts it later.
         Ref<ParticleSystem> same =
             SceneObject::Create("Same", a->GetTransform())->AddComponent<ParticleSystem>();
         same->SetSortingOrder(1);
         Ref<Canvas> b = MakeCanvas("B");
         b->SetSortingOrder(2);
         MakeImage("B1", b->GetTransform());
         Ref<Canvas> c = MakeCanvas("C");
         c->SetSortingOrder(3);
         MakeImage("C1", c->GetTransform());
       },
       // Fx ties with canvas B on order 2: hierarchy order puts it first.
       {"A1", "Same", "Fx", "B1", "C1"}},
      {"inactive objects, disabled graphics, disabled canvases and transparent groups draw nothing",
       [](HeadlessHost&) {
         Ref<Canvas> a = MakeCanvas("A");
         MakeImage("Shown", a->GetTransform());
         // Two ways to hide are tested here: this one switches off the whole object, the next line
         // only its graphic component.
         MakeImage("Hidden", a->GetTransform())->GetSceneObject().SetActive(false);
         MakeImage("Off", a->GetTransform())->SetEnabled(false);
         Ref<Image> faded = MakeImage("Faded", a->GetTransform());
         // The group's zero alpha reaches its own object and everything below, so UnderFaded goes
         // too although it has no group.
         faded->GetSceneObject().AddComponent<CanvasGroup>()->SetAlpha(0);
         MakeImage("UnderFaded", faded->GetTransform());
         Ref<Canvas> off = MakeCanvas("Off");
         MakeImage("InOff", off->GetTransform());
         // A disabled root canvas takes its graphics with it, in contrast to the nested one below,
         // whose image still draws.
         off->SetEnabled(false);
         Ref<Canvas> nestedOff = MakeCanvas("NestedOff", &a->GetTransform());
         MakeImage("InNestedOff", nestedOff->GetTransform());
         nestedOff->SetEnabled(false);  // its graphics belong to the canvas above
         MakeImage("Last", a->GetTransform());
       },
       {"Shown", "InNestedOff", "Last"}},
  };
  for (const OrderCase& c : cases) {
    // A host for each case, destroyed at the end of the pass, keeps the objects of one case out of
    // the next one's list.
    HeadlessHost host;
    RegisterTypes();
    c.build(host);
    host.Step();
    // The names are compared as one string, so a failure prints both orders in full, with the case
    // and the scene beside them.
    EXPECT_EQ(Joined(DrawOrder(host)), Joined(c.order)) << c.what << "\n" << testkit::Dump();
  }
}

TEST(DrawList, GroupAlphaMultipliesDownTheTreeUnlessIgnored) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> c = MakeCanvas("C");
  Ref<Image> outer = MakeImage("Outer", c->GetTransform());
  // The image's own alpha of 0.8 fades only itself: outer ends at 0.8 * 0.5 = 0.4, while inner
  // gets 0.5 * 0.5 = 0.25 from the two groups alone.
  outer->SetColor({1, 0, 0, 0.8f});
  Ref<CanvasGroup> half = outer->GetSceneObject().AddComponent<CanvasGroup>();
  half->SetAlpha(0.5f);
  Ref<Image> inner = MakeImage("Inner", outer->GetTransform());
  Ref<CanvasGroup> quarter = inner->GetSceneObject().AddComponent<CanvasGroup>();
  quarter->SetAlpha(0.5f);
  Ref<Canvas> nested = MakeCanvas("Nested", &inner->GetTransform());
  nested->SetOverrideSorting(true);
  Ref<Image> deep = MakeImage("Deep", nested->GetTransform());
  host.Step();
  // Finds an image's command by using its depth as the index into the list. Call it only after a
  // frame and for an image that is drawn: a depth of -1 turns into a huge index and `at` throws.
  auto alphaOf = [&](const Ref<Image>& img) {
    const DrawList& list = host.GetDrawList();
    const DrawCommand& cmd = list.commands.at(static_cast<size_t>(img->Depth()));
    return list.vertices[cmd.firstVertex].color.a;
  };
  // The expected value goes through Color32 as well, so both sides are rounded to bytes in the
  // same way.
  EXPECT_EQ(alphaOf(outer), Color32(Color(0, 0, 0, 0.4f)).a);
  EXPECT_EQ(alphaOf(inner), Color32(Color(0, 0, 0, 0.25f)).a);
  EXPECT_EQ(alphaOf(deep), Color32(Color(0, 0, 0, 0.25f)).a) << "through a nested canvas too";
  // This is the product of the groups alone, without the alpha of any image colour.
  EXPECT_FLOAT_EQ(CanvasGroup::EffectiveAlpha(deep->GetSceneObject()), 0.25f);
  EXPECT_EQ(host.GetDrawList().vertices[0].color.r, 255) << "the colour stays";

  // From here the chain above is cut at this group: inner and deep keep its own 0.5 and lose the
  // outer factor.
  quarter->SetIgnoreParentGroups(true);
  host.Step();
  EXPECT_EQ(alphaOf(inner), Color32(Color(0, 0, 0, 0.5f)).a);
  EXPECT_EQ(alphaOf(deep), Color32(Color(0, 0, 0, 0.5f)).a);
  half->SetAlpha(0);
  host.Step();
  // A depth of -1 marks a graphic that is not in the draw list.
  EXPECT_EQ(outer->Depth(), -1);
  EXPECT_GE(inner->Depth(), 0) << "a group that ignores its parents still draws";

  // The flags follow the same chain as the alpha, each on its own: inner escapes the outer group's
  // flag, and deep takes its raycast flag from the group on inner, through the nested canvas. They
  // are read without a frame in between.
  half->SetInteractable(false);
  quarter->SetBlocksRaycasts(false);
  EXPECT_FALSE(CanvasGroup::EffectiveInteractable(outer->GetSceneObject()));
  EXPECT_TRUE(CanvasGroup::EffectiveInteractable(inner->GetSceneObject())) << "ignores the parent group";
  EXPECT_FALSE(CanvasGroup::EffectiveBlocksRaycasts(deep->GetSceneObject()));
  EXPECT_TRUE(CanvasGroup::EffectiveBlocksRaycasts(outer->GetSceneObject()));
  // NaN becomes 0 and values above 1 become 1, so a bad alpha cannot spread through the products.
  half->SetAlpha(NAN);
  EXPECT_EQ(half->Alpha(), 0.f);
  half->SetAlpha(3);
  EXPECT_EQ(half->Alpha(), 1.f);
}

TEST(DrawList, OnlyChangedCanvasesAndGraphicsAreRebuilt) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> a = MakeCanvas("A");
  Ref<Image> a1 = MakeImage("A1", a->GetTransform());
  Ref<Image> a2 = MakeImage("A2", a->GetTransform());
  Ref<Canvas> b = MakeCanvas("B");
  b->SetSortingOrder(1);
  Ref<Image> b1 = MakeImage("B1", b->GetTransform());
  // The first frame builds everything, so the counters are read after it as the baseline.
  host.Step();
  CanvasPass& pass = CanvasPass::Current();
  uint64_t canvases = pass.CanvasRebuilds(), meshes = pass.MeshRebuilds();
  uint64_t version = host.GetDrawList().version;

  host.StepFrames(3);
  EXPECT_EQ(pass.CanvasRebuilds(), canvases) << "a frame without changes rebuilds nothing";
  EXPECT_EQ(host.GetDrawList().version, version);

  struct Case {
    const char* what;
    std::function<void()> change;
    // How far the two rebuild counters must move. They keep counting over the whole test, so
    // differences are compared, not totals.
    uint64_t canvases, meshes;
    // Whether the list's version must change. It can do so with no rebuild at all, as when only
    // the order of the canvases changes.
    bool newList;
  };
  const Case cases[] = {
      {"a colour: one canvas, one graphic", [&] { a1->SetColor(Color::red()); }, 1, 1, true},
      {"a move: one canvas, no new quads",
       [&] {
         // The quads are kept in the rectangle's local space, so moving the rectangle leaves them
         // valid and only their placement is worked out again.
         a2->GetTransform().SetLocalPosition({5, 5, 0});
       },
       1, 0, true},
      {"a resize: that graphic's quads",
       [&] {
         b1->GetRectTransform()->SetSizeDelta({50, 50});
       },
       1, 1, true},
      {"a sorting order: a new order, nothing rebuilt", [&] { b->SetSortingOrder(-1); }, 0, 0, true},
      {"the same values again: nothing",
       [&] {
         // Relies on the cases above having set these very values; moving this case ahead of them
         // would make it a real change.
         a1->SetColor(Color::red());
         b->SetSortingOrder(-1);
       },
       0, 0, false},
      // The images keep their size: only the positions change.
      {"a screen change: every canvas", [&] { Screen::SetResolution(540, 960); }, 2, 0, true},
  };
  for (const Case& c : cases) {
    // Read again for each case, because the one before has moved the counters.
    canvases = pass.CanvasRebuilds();
    meshes = pass.MeshRebuilds();
    version = host.GetDrawList().version;
    c.change();
    host.Step();
    EXPECT_EQ(pass.CanvasRebuilds() - canvases, c.canvases) << c.what;
    EXPECT_EQ(pass.MeshRebuilds() - meshes, c.meshes) << c.what;
    EXPECT_EQ(host.GetDrawList().version != version, c.newList) << c.what;
  }
  // B went to order -1 in the table, below A, so its image now comes first.
  EXPECT_EQ(Joined(DrawOrder(host)), "B1 A1 A2");

  // A destroyed graphic leaves the list; a moved one follows its new canvas.
  Destroy(RefCast<Component>(a1)->GetSceneObject().shared_from_this().get());
  a2->GetTransform().SetParent(&b->GetTransform(), false);
  host.Step();
  EXPECT_EQ(Joined(DrawOrder(host)), "B1 A2") << testkit::Dump();
}

TEST(DrawList, ForceUpdateCanvasesAndTheDump) {
  HeadlessHost host;
  RegisterTypes();
  Ref<Canvas> a = MakeCanvas("A");
  Ref<Image> img = MakeImage("Panel", a->GetTransform(), {200, 100}, {0, 0});
  // Takes the place of a frame: the list is read straight after it, with no Step in this test.
  Canvas::ForceUpdateCanvases();
  ASSERT_EQ(host.GetDrawList().commands.size(), 1u) << "no frame needed";
  const DrawList& list = host.GetDrawList();
  // The centre (540, 960) less half the size gives (440, 910); vertex 2 is the opposite corner,
  // (640, 1010).
  ExpectNear(list.vertices[0].position, {440, 910});
  ExpectNear(list.vertices[2].position, {640, 1010});
  std::string dump = testkit::Dump();
  // The dump gives the rectangle as its bottom-left pixel and its size, the same numbers as the
  // vertices above.
  EXPECT_NE(dump.find("Panel screen(440,910 200x100) Image#0"), std::string::npos) << dump;
  EXPECT_NE(dump.find("0 graphic A/Panel layer 0 order 0 overlay"), std::string::npos) << dump;
}

}  // namespace
