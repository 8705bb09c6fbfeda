// Rectangle placement, the change notes and the screen-point geometry.
#include <gtest/gtest.h>

#include <cmath>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Layers.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace {

using namespace Engyn;
using Edge = RectTransform::Edge;

// The object starts with a plain transform under the parent, and adding the RectTransform replaces
// it in place, so the parent link is kept.
Ref<RectTransform> RectUnder(Transform& parent, const char* name = "R") {
  return SceneObject::Create(name, parent)->AddComponent<RectTransform>();
}

// Has no parent rectangle, so the size delta is the full size. With the default centred pivot,
// {200, 100} spans -100..100 by -50..50 around the origin, and the expected numbers in the tests
// build on that.
Ref<RectTransform> Panel(Vector2 size) {
  Ref<RectTransform> p = SceneObject::Create("Panel")->AddComponent<RectTransform>();
  p->SetSizeDelta(size);
  return p;
}

void ExpectNear(Vector2 got, Vector2 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
}
void ExpectNear(Vector3 got, Vector3 want, float eps = 1e-3f) {
  EXPECT_NEAR(got.x, want.x, eps);
  EXPECT_NEAR(got.y, want.y, eps);
  EXPECT_NEAR(got.z, want.z, eps);
}

// Runs each placement through the same checks: local position, size, offsets, the way back from a
// local position, and a resize of the parent. The rows share one parent, so each pass must leave
// it as it found it.
TEST(RectPlacement, AnchorsPivotsAndTheLocalPosition) {
  HeadlessHost host;
  Ref<RectTransform> parent = Panel({200, 100});  // local rect -100..100 x -50..50
  struct Case {
    Vector2 anchorMin, anchorMax, pivot, sizeDelta, anchored;
    Vector2 local;  // the pivot point in the parent
    Vector2 size;
  };
  // The local position is the anchor reference plus the anchored position. In the second row the
  // reference is the parent's corner (-100,-50), and adding (5,6) gives (-95,-44). In the last row
  // the anchors span x from -50 to 50; that 100 plus the delta of 10 gives a width of 110, and
  // pivot x 1 puts the reference at the right end, 50.
  const Case cases[] = {
      {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {40, 20}, {0, 0}, {0, 0}, {40, 20}},
      {{0, 0}, {0, 0}, {0, 0}, {40, 20}, {5, 6}, {-95, -44}, {40, 20}},
      {{1, 1}, {1, 1}, {1, 1}, {40, 20}, {-5, -6}, {95, 44}, {40, 20}},
      {{0, 1}, {0, 1}, {0.25f, 0.75f}, {40, 20}, {0, 0}, {-100, 50}, {40, 20}},
      // Stretched: the anchor reference moves with the pivot inside the anchor span.
      {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -10}, {0, 0}, {0, 0}, {180, 90}},
      {{0, 0}, {1, 1}, {0, 0}, {-20, -10}, {10, 5}, {-90, -45}, {180, 90}},
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 0}, {0, -50}, {200, 30}},
      {{0.25f, 0}, {0.75f, 1}, {1, 0.5f}, {10, 0}, {0, 0}, {50, 0}, {110, 100}},
  };
  for (const Case& c : cases) {
    Ref<RectTransform> rt = RectUnder(*parent);
    rt->SetAnchorMin(c.anchorMin);
    rt->SetAnchorMax(c.anchorMax);
    rt->SetPivot(c.pivot);
    rt->SetSizeDelta(c.sizeDelta);
    rt->SetAnchoredPosition(c.anchored);
    SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y << " min " << c.anchorMin.x
                                    << "," << c.anchorMin.y);
    ExpectNear(Vector2(rt->LocalPosition()), c.local);
    ExpectNear(rt->GetRect().size(), c.size);
    // GetRect is measured from the pivot, so its low corner is minus the pivot's share of the
    // size: pivot (0.25,0.75) with size 40 by 20 gives (-10,-15).
    ExpectNear(rt->GetRect().position(), -Vector2::Scale(c.pivot, c.size));
    // offsets are the corners against the anchor corners
    ExpectNear(rt->OffsetMin(), c.anchored - Vector2::Scale(c.sizeDelta, c.pivot));
    // For the stretched row with pivot (0,0), delta (-20,-10) and anchored (10,5), the low offset
    // is (10,5) and the high offset is (-10,-5).
    ExpectNear(rt->OffsetMax(), c.anchored + Vector2::Scale(c.sizeDelta, Vector2::one() - c.pivot));

    // Round trip through the local position.
    rt->SetLocalPosition({c.local.x + 3, c.local.y - 4, 7});
    // With anchors and parent unchanged, a shift of the local position must show up one to one in
    // the anchored position.
    ExpectNear(rt->AnchoredPosition(), c.anchored + Vector2(3, -4));
    rt->SetAnchoredPosition(c.anchored);
    // The anchored position covers x and y alone, so the z of 7 set above has to survive.
    ExpectNear(rt->LocalPosition(), {c.local.x, c.local.y, 7});

    // The parent's rectangle changes: the anchored position stays, the local place follows.
    parent->SetSizeDelta({400, 300});
    ExpectNear(rt->AnchoredPosition(), c.anchored);
    // Going back to the first size checks that nothing drifted, and it also restores the parent
    // the next row counts on.
    parent->SetSizeDelta({200, 100});
    ExpectNear(Vector2(rt->LocalPosition()), c.local);
    // Removed at once rather than at the end of a frame, since no frame runs in this test and the
    // children would otherwise pile up under the shared parent.
    DestroyImmediate(RefCast<Component>(rt)->GetSceneObject().shared_from_this().get());
  }
}

TEST(RectPlacement, InsetFromEachEdgeOfTheParent) {
  HeadlessHost host;
  Ref<RectTransform> parent = Panel({200, 100});
  struct Case {
    Edge edge;
    Vector2 pivot;
    float inset, size;
    float low, high;  // the placed edges along the edge's axis, in the parent's local space
  };
  // The parent's edges lie at -100 and 100 in x and at -50 and 50 in y, and the inset counts
  // inwards from the named edge. Left with inset 10 and size 30 starts at -90 and ends at -60; Top
  // with inset 10 and size 20 ends at 40 and starts at 20. The pivots vary to show that they do
  // not affect the placed edges.
  const Case cases[] = {
      {Edge::Left, {0.5f, 0.5f}, 10, 30, -90, -60},   {Edge::Left, {0, 0}, 0, 50, -100, -50},
      {Edge::Right, {0.5f, 0.5f}, 10, 30, 60, 90},    {Edge::Right, {1, 1}, 5, 20, 75, 95},
      {Edge::Bottom, {0.5f, 0.5f}, 10, 20, -40, -20}, {Edge::Bottom, {0.5f, 1}, 0, 10, -50, -40},
      {Edge::Top, {0.5f, 0.5f}, 10, 20, 20, 40},      {Edge::Top, {0.5f, 0}, 0, 100, -50, 50},
  };
  for (const Case& c : cases) {
    Ref<RectTransform> rt = RectUnder(*parent);
    rt->SetPivot(c.pivot);
    rt->SetInsetAndSizeFromParentEdge(c.edge, c.inset, c.size);
    // Corners run lower left, upper left, upper right, lower right, so 0 and 2 hold the low and
    // high ends of both axes. The parent sits unrotated and unscaled at the origin, which makes
    // world and parent coordinates the same here.
    auto corners = rt->GetWorldCorners();
    bool horizontal = c.edge == Edge::Left || c.edge == Edge::Right;
    float low = horizontal ? corners[0].x : corners[0].y;
    float high = horizontal ? corners[2].x : corners[2].y;
    EXPECT_NEAR(low, c.low, 1e-3f) << static_cast<int>(c.edge);
    EXPECT_NEAR(high, c.high, 1e-3f) << static_cast<int>(c.edge);
    // The other axis is untouched: centred, 100 units.
    float otherSize = horizontal ? corners[2].y - corners[0].y : corners[2].x - corners[0].x;
    EXPECT_NEAR(otherSize, 100.f, 1e-3f);
  }
  // Without a size it keeps the current one.
  Ref<RectTransform> rt = RectUnder(*parent);
  rt->SetSizeDelta({30, 40});
  rt->SetInsetAndSizeFromParentEdge(Edge::Top, 5);
  EXPECT_EQ(rt->GetRect().size(), Vector2(30, 40));
  // Corner 1 is the upper left, so its y is the top edge: 50 minus the inset of 5.
  EXPECT_NEAR(rt->GetWorldCorners()[1].y, 45.f, 1e-3f);
}

TEST(RectPlacement, WorldCornersUnderARotatedScaledParent) {
  HeadlessHost host;
  Ref<RectTransform> parent = Panel({200, 100});
  parent->SetLocalPosition({10, 20, 0});
  parent->SetLocalEulerAngles({0, 0, 90});
  parent->SetLocalScale({2, 2, 1});
  Ref<RectTransform> rt = RectUnder(*parent);
  rt->SetAnchorMin({1, 1});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({1, 1});
  rt->SetSizeDelta({20, 10});
  // Local corners: (80,40) (80,50) (100,50) (100,40); rotated by 90 degrees: (x, y) -> (-y, x).
  auto c = rt->GetWorldCorners();
  // Scale applies first, then rotation, then position: (80,40) doubles to (160,80), turns into
  // (-80,160), and moving it by (10,20) gives (-70,180).
  ExpectNear(c[0], {10 - 80, 20 + 160, 0});
  ExpectNear(c[1], {10 - 100, 20 + 160, 0});
  ExpectNear(c[2], {10 - 100, 20 + 200, 0});
  ExpectNear(c[3], {10 - 80, 20 + 200, 0});
}

// A close button anchored to the top-right corner of its template keeps that place wherever
// the template is put.
TEST(RectPlacement, ACornerAnchoredTemplateRootKeepsItsPlaceUnderAnyParent) {
  HeadlessHost host;
  Ref<SceneObject> tpl = SceneObject::CreateTemplate("Close");
  Ref<RectTransform> root = tpl->AddComponent<RectTransform>();
  root->SetAnchorMin({1, 1});
  root->SetAnchorMax({1, 1});
  root->SetPivot({1, 1});
  root->SetSizeDelta({40, 40});
  root->SetAnchoredPosition({-8, -8});
  // The icon stretches over the 40 unit button with a delta of -10, so it is 30 units wide and
  // sits 5 in from each side.
  Ref<RectTransform> icon = SceneObject::Create("Icon", *root)->AddComponent<RectTransform>();
  icon->SetAnchorMin({0, 0});
  icon->SetAnchorMax({1, 1});
  icon->SetSizeDelta({-10, -10});
  icon->SetAnchoredPosition({0, 0});

  for (Vector2 size : {Vector2(300, 200), Vector2(900, 1200)}) {
    Ref<RectTransform> popup = Panel(size);
    // The copy is given its parent inside Instantiate the first time and by a separate SetParent
    // the second time. Both must end in the same place, and false asks for the local placement to
    // be kept rather than the world position.
    for (int way = 0; way < 2; ++way) {
      Ref<SceneObject> copy;
      if (way == 0) {
        copy = Instantiate(tpl, popup.Get(), false);
      } else {
        copy = Instantiate(tpl);
        copy->GetTransform().SetParent(popup.Get(), false);
      }
      auto& rt = static_cast<RectTransform&>(copy->GetTransform());
      EXPECT_EQ(rt.AnchoredPosition(), Vector2(-8, -8));
      ExpectNear(rt.GetWorldCorners()[2], {size.x / 2 - 8, size.y / 2 - 8, 0});
      auto& ic = static_cast<RectTransform&>(rt.GetChild(0));
      // The icon's low corner lies 40 - 5 = 35 units below and left of the button's top-right
      // corner. In the 300 by 200 popup that corner is (142,92), which puts the icon's at
      // (107,57).
      ExpectNear(ic.GetWorldCorners()[0], {size.x / 2 - 8 - 35, size.y / 2 - 8 - 35, 0});
    }
  }
  // A copy of an object placed inside a scene keeps its anchored position too.
  Ref<RectTransform> a = Panel({300, 200});
  Ref<RectTransform> b = Panel({100, 100});
  Ref<SceneObject> inScene = Instantiate(tpl, a.Get(), false);
  Ref<SceneObject> again = Instantiate(inScene, b.Get(), false);
  EXPECT_EQ(static_cast<RectTransform&>(again->GetTransform()).AnchoredPosition(), Vector2(-8, -8));
  // The second panel is 100 by 100, so its corner is (50,50) and the offset of -8 gives 42.
  ExpectNear(static_cast<RectTransform&>(again->GetTransform()).GetWorldCorners()[2], {42, 42, 0});
  // Keeping the world place moves the anchored position instead.
  Ref<SceneObject> moved = Instantiate(tpl, a.Get(), false);
  Vector3 world = moved->GetTransform().Position();
  moved->GetTransform().SetParent(b.Get(), true);
  ExpectNear(moved->GetTransform().Position(), world);
  // In the first panel the pivot sits at (150 - 8, 100 - 8) = (142,92). Measured from the second
  // panel's corner (50,50), the same world point is (92,42).
  ExpectNear(static_cast<RectTransform&>(moved->GetTransform()).AnchoredPosition(), {92, 42});
}

TEST(TransformChanges, EachChangeIsNotedOnceUntilTheCanvasPass) {
  HeadlessHost host;
  Ref<RectTransform> parent = Panel({200, 100});
  Ref<RectTransform> rt = RectUnder(*parent);
  Ref<SceneObject> other = SceneObject::Create("Other", *parent);
  // Creating the objects leaves notes of its own. A frame clears them, so the cases start from an
  // empty list.
  host.Step();
  // Held by reference on purpose: the checks below read the live list after each change and each
  // frame, which a copy would not reflect.
  const auto& changed = host.GetEngine().ChangedTransforms();
  ASSERT_TRUE(changed.empty());
  EXPECT_EQ(rt->Changes(), 0);

  auto bits = [](std::initializer_list<TransformChange> cs) {
    uint8_t b = 0;
    for (auto c : cs) b |= static_cast<uint8_t>(c);
    return b;
  };
  struct Case {
    const char* what;
    std::function<void()> change;
    uint8_t bits;
  };
  // The rows build on each other and run on the same rectangle, so each must set something that
  // differs from the state left before it. The sibling row works because the rectangle was created
  // ahead of "Other", and the parent row comes last since it moves the rectangle away.
  const Case cases[] = {
      {"local position",
       [&] {
         rt->SetLocalPosition({1, 2, 3});
       },
       bits({TransformChange::Local})},
      {"scale",
       [&] {
         rt->SetLocalScale({2, 2, 2});
       },
       bits({TransformChange::Local})},
      {"rotation",
       [&] {
         rt->SetLocalEulerAngles({0, 0, 30});
       },
       bits({TransformChange::Local})},
      {"size",
       [&] {
         rt->SetSizeDelta({5, 5});
       },
       bits({TransformChange::Rect})},
      {"anchored",
       [&] {
         // Moving the anchored position also moves the local position, hence both flags, whereas a
         // new size with a centred pivot is only required to set Rect.
         rt->SetAnchoredPosition({9, 9});
       },
       bits({TransformChange::Rect, TransformChange::Local})},
      {"sibling", [&] { rt->SetAsLastSibling(); }, bits({TransformChange::SiblingOrder})},
      {"active", [&] { rt->GetSceneObject().SetActive(false); }, bits({TransformChange::Active})},
      {"parent", [&] { rt->SetParent(&other->GetTransform(), false); }, bits({TransformChange::Parent})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.change();
    c.change();  // the same value again changes nothing more
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0].transform, rt.Get());
    // Masking tests that the required flags are present; further flags set by the same change are
    // allowed.
    EXPECT_EQ(rt->Changes() & c.bits, c.bits);
    // The frame consumes the notes, which must empty the list and reset the flags on the transform
    // as well.
    host.Step();
    EXPECT_TRUE(changed.empty());
    EXPECT_EQ(rt->Changes(), 0);
  }
  // Same values again: nothing is noted.
  rt->SetLocalScale({2, 2, 2});
  rt->SetSizeDelta({5, 5});
  EXPECT_TRUE(changed.empty());
  // The parent's resize moves its children: each is noted, once.
  rt->SetParent(parent.Get(), false);
  host.Step();
  // Stretched anchors make the rectangle depend on its parent's size, and the frame after them
  // clears the notes these setters leave.
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  host.Step();
  parent->SetSizeDelta({300, 100});
  parent->SetSizeDelta({320, 100});
  // Two resizes still give one entry for the parent and one for the rectangle, parent first. The
  // rectangle is noted although the active row left it inactive, while "Other", a plain transform
  // under the same parent, is not.
  ASSERT_EQ(changed.size(), 2u);
  EXPECT_EQ(changed[0].transform, parent.Get());
  EXPECT_EQ(changed[1].transform, rt.Get());
  // Templates take no notes.
  Ref<SceneObject> tpl = SceneObject::CreateTemplate("T");
  tpl->GetTransform().SetLocalPosition({1, 1, 1});
  EXPECT_EQ(tpl->GetTransform().Changes(), 0);
  // No frame has run since the two notes above, so an unchanged count shows that the template
  // added none.
  EXPECT_EQ(changed.size(), 2u);
}

TEST(ScreenPoints, OverlayOrthographicAndPerspective) {
  HeadlessHost host;
  // The pixel numbers below rest on this size: the centre of the screen is (540,960).
  Screen::SetResolution(1080, 1920);
  // An overlay rectangle: world units are pixels.
  Ref<RectTransform> overlay = Panel({200, 100});
  overlay->SetLocalPosition({540, 960, 0});
  Vector2 local;
  // A null camera means screen pixels are taken as world units. (640,1010) less the rectangle's
  // position (540,960) is (100,50), exactly its top-right corner, and the conversion succeeds
  // there although the containment test below excludes that edge.
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPointInRectangle(*overlay, {640, 1010}, nullptr, local));
  ExpectNear(local, {100, 50});
  struct Edge {
    Vector2 p;
    bool inside;
  };
  // The rectangle covers 440..640 by 910..1010. Its low edges count as inside and its high edges
  // as outside, so a point on the border between two adjoining rectangles belongs to one of them.
  for (Edge e : {Edge{{440, 910}, true}, Edge{{639.9f, 1009.9f}, true}, Edge{{640, 960}, false},
                 Edge{{540, 1010}, false}, Edge{{439.9f, 960}, false}})
    EXPECT_EQ(RectUtil::RectangleContainsScreenPoint(*overlay, e.p), e.inside) << e.p.x << "," << e.p.y;

  // The UI camera: orthographic, size 5, at the origin; a rectangle 90 in front of it whose
  // 1920 units fill the view's 10.
  Ref<SceneObject> camObj = SceneObject::Create("UICamera");
  Ref<Camera> ui = camObj->AddComponent<Camera>();
  ui->SetOrthographic(true);
  ui->SetOrthographicSize(5);
  Ref<RectTransform> canvas = Panel({1080, 1920});
  canvas->SetLocalPosition({0, 0, 90});
  // An orthographic size of 5 is half the view's height, so 1920 units must shrink to 10. The
  // width becomes 1080 * 10 / 1920 = 5.625, and half of that is the 2.8125 used below.
  canvas->SetLocalScale(Vector3::one() * (10.f / 1920.f));
  ASSERT_TRUE(RectUtil::ScreenPointToLocalPointInRectangle(*canvas, {1080, 1920}, ui.Get(), local));
  ExpectNear(local, {540, 960}, 1e-2f);
  Vector3 world;
  ASSERT_TRUE(RectUtil::ScreenPointToWorldPointInRectangle(*canvas, {540, 960}, ui.Get(), world));
  ExpectNear(world, {0, 0, 90});
  // The point is the view's top-right corner: half the width maps to 540 + 540 = 1080 pixels, and
  // y 5 to 1920.
  ExpectNear(RectUtil::WorldToScreenPoint(ui.Get(), {2.8125f, 5, 90}), {540 + 540 * 2.8125f / 2.8125f, 1920});

  // A perspective camera sees the same rectangle through its field of view.
  ui->SetOrthographic(false);
  ui->SetFieldOfView(60);
  ASSERT_TRUE(RectUtil::ScreenPointToWorldPointInRectangle(*canvas, {540, 1920}, ui.Get(), world));
  // The top of the screen lies half the field of view, 30 degrees, above the axis, so at distance
  // 90 the ray is about 51.96 up. That is far above the canvas's own top edge at 5: the call
  // answers for the whole plane, not just the rectangle.
  ExpectNear(world, {0, 90 * std::tan(30.f * 3.14159265f / 180.f), 90}, 1e-2f);

  // A rectangle seen edge-on: the ray runs parallel to its plane.
  canvas->SetLocalEulerAngles({0, 90, 0});
  ui->SetOrthographic(true);
  EXPECT_FALSE(RectUtil::ScreenPointToLocalPointInRectangle(*canvas, {540, 960}, ui.Get(), local));
  EXPECT_FALSE(RectUtil::RectangleContainsScreenPoint(*canvas, {540, 960}, ui.Get()));
  // The overlay path has no camera, but a tilt of 90 degrees about x leaves the straight-ahead ray
  // parallel to the plane just the same, and it must report failure too.
  overlay->SetLocalEulerAngles({90, 0, 0});
  EXPECT_FALSE(RectUtil::ScreenPointToLocalPointInRectangle(*overlay, {540, 960}, nullptr, local));
}

TEST(ScreenPoints, DegenerateCamerasGiveFiniteAnswers) {
  HeadlessHost host;
  Ref<Camera> cam = SceneObject::Create("Cam")->AddComponent<Camera>();
  Ref<RectTransform> rt = Panel({100, 100});
  rt->SetLocalPosition({0, 0, 10});
  auto finite = [](Vector3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); };
  struct Case {
    bool ortho;
    float size, fov, nearPlane, farPlane;
  };
  // Each row removes something a projection divides by or takes a tangent of: a zero size, equal
  // near and far planes, or a field of view of 0 or 180 degrees. Only finiteness is checked, since
  // such cameras have no meaningful exact answer.
  for (Case c : {Case{true, 0, 60, 0.3f, 1000}, Case{false, 5, 60, 5, 5}, Case{false, 5, 0, 0, 0},
                 Case{false, 5, 180, 0.3f, 1000}, Case{true, 5, 60, 1, 1}}) {
    cam->SetOrthographic(c.ortho);
    cam->SetOrthographicSize(c.size);
    cam->SetFieldOfView(c.fov);
    cam->SetNearClipPlane(c.nearPlane);
    cam->SetFarClipPlane(c.farPlane);
    for (Vector2 p : {Vector2(0, 0), Vector2(540, 960), Vector2(1080, 1920)}) {
      Ray ray = cam->ScreenPointToRay({p.x, p.y, 0});
      EXPECT_TRUE(finite(ray.origin) && finite(ray.direction));
      EXPECT_TRUE(finite(cam->WorldToScreenPoint({1, 2, 3})));
      EXPECT_TRUE(finite(cam->ScreenToWorldPoint({p.x, p.y, 4})));
      // Starting from NaN catches a call that returns true without writing a result. Returning
      // false is accepted as well.
      Vector2 local{NAN, NAN};
      if (RectUtil::ScreenPointToLocalPointInRectangle(*rt, p, cam.Get(), local)) {
        EXPECT_TRUE(std::isfinite(local.x) && std::isfinite(local.y));
      }
    }
  }
}

// Lookup by name is case sensitive and gives -1 for a name that is not a layer.
TEST(Layers, NamesIndexesAndMasks) {
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("ui"), -1);
  EXPECT_EQ(Layers::NameToLayer(""), -1);
  EXPECT_EQ(Layers::NameToLayer("Nope"), -1);
  EXPECT_EQ(Layers::LayerToName(5), "UI");
  EXPECT_EQ(Layers::LayerToName(0), "Default");
  EXPECT_EQ(Layers::LayerToName(7), "");
  EXPECT_EQ(Layers::LayerToName(-1), "");
  EXPECT_EQ(Layers::LayerToName(32), "");
  EXPECT_EQ(Layers::GetMask({"UI"}), 1 << 5);
  // "Default" sets bit 0 and "UI" bit 5, so the mask is 1 + 32 = 33. The unknown name adds no bit,
  // although its index of -1 could not be shifted.
  EXPECT_EQ(Layers::GetMask({"Default", "UI", "Nope"}), (1 << 5) | 1);
  EXPECT_EQ(Layers::GetMask({}), 0);
}

// Screen is static, so each line works on the state the earlier ones left, and the order of the
// calls matters.
TEST(Screen, FactsAndTheirDefaults) {
  HeadlessHost host;
  Screen::SetResolution(1080, 2340);
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 2340)) << "the whole screen unless set";
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  Screen::SetResolution(2340, 1080);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeLeft);
  Screen::SetOrientation(ScreenOrientation::LandscapeRight);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::LandscapeRight);
  // An orientation set by hand overrides the one derived from width and height. It has to be
  // cleared before the square case can test the derived value again.
  Screen::ClearOrientation();
  Screen::SetResolution(1080, 1080);
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait) << "square counts as portrait";
  Screen::SetSafeArea({0, 0, 1080, 980});
  EXPECT_EQ(Screen::safeArea(), Rect(0, 0, 1080, 980));
  // Zero and negative sizes are raised to 1, so later divisions by width or height stay defined.
  Screen::SetResolution(0, -5);
  EXPECT_EQ(Screen::width(), 1);
  EXPECT_EQ(Screen::height(), 1);
  EXPECT_EQ(Screen::dpi(), Screen::DefaultDpi);
}

}  // namespace
