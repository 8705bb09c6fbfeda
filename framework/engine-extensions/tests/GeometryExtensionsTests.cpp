/*
 * Checks rectangle placement, bounds tests, the choice of a camera by layer and the projection of
 * screen points onto the ground, all with worked numbers. The fixture supplies a headless host and
 * builds rectangles from a size and a pivot. Several tests run a table of cases through one
 * method, and vectors are compared within a small tolerance because the results come from float
 * arithmetic.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/engine-extensions/CameraExtension.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/engine-extensions/RectTransformExtensions.hpp"
#include "platform/engyn/core/Quaternion.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace {

using namespace Engyn;
using Lanternfold::Base::CameraExtension;
using Lanternfold::Base::GameObjectExtension;
using Ext = Lanternfold::Base::RectTransformExtensions;

// Allows 0.0001 a component; the overload for three components allows 0.001.
void ExpectVec(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4f);
  EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}
void ExpectVec(Vector3 actual, Vector3 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// The host is a member, so each test gets a fresh one that exists before MakeRect creates the
// first object.
class Geometry : public ::testing::Test {
 protected:
  // A rectangle of the given size, centred anchors, under `parent` when given.
  RectTransform& MakeRect(const std::string& name, Vector2 size, Vector2 pivot,
                          RectTransform* parent = nullptr) {
    Ref<SceneObject> o = parent ? SceneObject::Create(name, *parent) : SceneObject::Create(name);
    Ref<RectTransform> rt = o->AddComponent<RectTransform>();
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition({0, 0});
    // The reference stays usable after the local Refs are gone, because the scene keeps the object
    // alive, not they.
    return *rt;
  }

  HeadlessHost host;
};

TEST_F(Geometry, SetSizeMovesTheEdgesAroundThePivot) {
  // With d the change in size, the minimum offset moves by -d * pivot and the maximum by d * (1 -
  // pivot). In the last case the width shrinks by 20 with the pivot at 0.25, so the left edge
  // moves by 5 and the right one by -15.
  struct Case {
    Vector2 pivot, newSize, offsetMinMove, offsetMaxMove;
  } cases[] = {
      {{0.5f, 0.5f}, {120, 50}, {-10, 0}, {10, 0}},  // both sides move by half
      {{0, 0}, {120, 70}, {0, 0}, {20, 20}},         // only the top and right edges
      {{1, 1}, {120, 70}, {-20, -20}, {0, 0}},
      {{0.25f, 0.5f}, {80, 50}, {5, 0}, {-15, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x << "," << c.pivot.y);
    RectTransform& rt = MakeRect("R", {100, 50}, c.pivot);
    // Read before the resize, since the cases state moves and not final offsets.
    Vector2 min = rt.OffsetMin(), max = rt.OffsetMax();
    Ext::SetSize(rt, c.newSize);
    ExpectVec(rt.OffsetMin() - min, c.offsetMinMove);
    ExpectVec(rt.OffsetMax() - max, c.offsetMaxMove);
    ExpectVec(rt.GetRect().size(), c.newSize);
  }
  RectTransform& rt = MakeRect("W", {100, 50}, {0.5f, 0.5f});
  Ext::SetWidth(rt, 30);
  // The width set just before has to survive this call for the final size to be 30 by 20.
  Ext::SetHeight(rt, 20);
  ExpectVec(rt.GetRect().size(), {30, 20});
}

TEST_F(Geometry, CornerPlacementsPutThatCornerOnTheTarget) {
  // The expected value is where the pivot ends up. With a centred pivot in a 100 by 40 rectangle,
  // a bottom-left corner on (0, 0) leaves the pivot at (50, 20).
  struct Case {
    void (*place)(RectTransform&, Vector2);
    Vector3 local;
  } cases[] = {
      {&Ext::SetLeftBottomPosition, {50, 20, 7}},   {&Ext::SetLeftTopPosition, {50, -20, 7}},
      {&Ext::SetRightBottomPosition, {-50, 20, 7}}, {&Ext::SetRightTopPosition, {-50, -20, 7}},
      {&Ext::SetPositionOfPivot, {0, 0, 7}},
  };
  for (const auto& c : cases) {
    RectTransform& rt = MakeRect("R", {100, 40}, {0.5f, 0.5f});
    // Starts away from the target, so a placement that did nothing would fail, and with a z of 7
    // that must be kept.
    rt.SetLocalPosition({3, 4, 7});
    c.place(rt, {0, 0});
    ExpectVec(rt.LocalPosition(), c.local);
  }
  // An off-centre pivot: the bottom-left corner lands on the target.
  RectTransform& rt = MakeRect("P", {100, 40}, {0.2f, 1.f});
  // The pivot lies 20 in from the left and on the top edge, so it has to go to (30, 50) for corner
  // 0, the bottom-left one, to reach (10, 10).
  Ext::SetLeftBottomPosition(rt, {10, 10});
  ExpectVec(rt.GetWorldCorners()[0], {10, 10, 0});
}

TEST_F(Geometry, OutOfBoundsOffsetTestsTheLeftAndBottomEdgesFirst) {
  RectTransform& bounds = MakeRect("Bounds", {200, 100}, {0.5f, 0.5f});  // x -100..100, y -50..50
  // A width of 50 centred at x = -90 spans -115 to -65, which is 15 past the left bound, hence
  // +15. A width of 300 spans -150 to 150 and is out on both sides, yet only the left edge's 50 is
  // given. Vertically, a height of 20 centred at 48 reaches 58, hence -8.
  struct Case {
    const char* what;
    Vector2 size, position;
    Vector3 offset;
  } cases[] = {
      {"inside", {50, 20}, {0, 0}, {0, 0, 0}},
      {"out on the left", {50, 20}, {-90, 0}, {15, 0, 0}},
      {"out on the right", {50, 20}, {90, 0}, {-15, 0, 0}},
      {"out on both sides: the left wins", {300, 20}, {0, 0}, {50, 0, 0}},
      {"out at the bottom", {50, 20}, {0, -45}, {0, 5, 0}},
      {"out at the top", {50, 20}, {0, 48}, {0, -8, 0}},
      {"out at the top and bottom: the bottom wins", {50, 120}, {0, 0}, {0, 10, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    RectTransform& rt = MakeRect("R", c.size, {0.5f, 0.5f});
    rt.SetAnchoredPosition(c.position);
    ExpectVec(Ext::OutOfBoundsOffset(rt, bounds), c.offset);
  }
}

TEST_F(Geometry, CornersOutOfBoundsAreTheLocalRectanglesCorners) {
  // The bounds cover (0, 0)..(100, 100) of the world. The tested rectangle's own local corners
  // are taken as screen points, wherever the rectangle is in the world.
  RectTransform& bounds = MakeRect("Bounds", {100, 100}, {0, 0});
  // In the 200 by 20 case the two right corners lie at x = 200, past the bound at 100, while the
  // two left ones stay inside.
  struct Case {
    Vector2 size, pivot;
    int out;
  } cases[] = {
      {{20, 20}, {0, 0}, 0},        // (0,0)..(20,20)
      {{20, 20}, {0.5f, 0.5f}, 3},  // (-10,-10)..(10,10): only the top-right corner is inside
      {{20, 20}, {1, 1}, 3},        // (-20,-20)..(0,0): (0,0) lies on the lower-left edges, inside
      {{200, 20}, {0, 0}, 2},      {{20, 20}, {2, 2}, 4},  // (-40,-40)..(-20,-20)
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "pivot " << c.pivot.x);
    RectTransform& rt = MakeRect("R", c.size, c.pivot);
    // Here all four world corners are outside the bounds in every case, so the counts below 4 can
    // only come from the local corners.
    rt.SetLocalPosition({500, 500, 0});
    EXPECT_EQ(Ext::CountCornersOutOfBounds(rt, bounds), c.out);
    // Both predicates have to agree with the count: more than zero, and exactly four.
    EXPECT_EQ(Ext::IsOutOfBounds(rt, bounds), c.out > 0);
    EXPECT_EQ(Ext::IsTotallyOutOfBounds(rt, bounds), c.out == 4);
  }
}

TEST_F(Geometry, StretchAndSizeAsParentFillTheParent) {
  RectTransform& parent = MakeRect("Parent", {300, 200}, {0, 0});
  RectTransform& a = MakeRect("A", {10, 10}, {0.2f, 0.7f}, &parent);
  // Scale, rotation, pivot and position all start away from their resting values, so the checks
  // below show that Stretch resets each of them.
  a.SetLocalScale({2, 2, 2});
  a.SetLocalEulerAngles({0, 0, 30});
  a.SetAnchoredPosition({5, 5});
  Ext::Stretch(a);
  ExpectVec(a.GetRect().size(), {300, 200});
  ExpectVec(a.Pivot(), {0.5f, 0.5f});
  ExpectVec(a.AnchoredPosition(), {0, 0});
  // The parent's pivot is its bottom-left corner, so local coordinates start there and the centre
  // of 300 by 200 is (150, 100).
  ExpectVec(a.LocalPosition(), {150, 100, 0});
  ExpectVec(a.LocalScale(), {1, 1, 1});
  EXPECT_EQ(a.LocalRotation(), Quaternion::identity());

  RectTransform& b = MakeRect("B", {10, 10}, {0, 1}, &parent);
  b.SetAnchoredPosition({7, 3});
  Ext::SetSizeAsParent(b);
  // The parent's bottom-left corner is at the world origin, so a child that fills it has its
  // opposite corners at (0, 0) and (300, 200).
  ExpectVec(b.GetWorldCorners()[0], {0, 0, 0});
  ExpectVec(b.GetWorldCorners()[2], {300, 200, 0});

  // A child keeps its anchored position when its parent changes size.
  RectTransform& c = MakeRect("C", {10, 10}, {0.5f, 0.5f}, &parent);
  c.SetAnchorMin({1, 1});
  c.SetAnchorMax({1, 1});
  c.SetAnchoredPosition({-5, -5});
  // The child is anchored to the parent's top-right corner with its centre 5 inside it. The parent
  // grows away from its pivot at (0, 0), so that corner moves to (400, 300) and the child's centre
  // to (395, 295), which puts its own corner on the parent's again.
  Ext::SetSize(parent, {400, 300});
  ExpectVec(c.AnchoredPosition(), {-5, -5});
  ExpectVec(c.GetWorldCorners()[2], {400, 300, 0});
}

TEST_F(Geometry, WorldCentreAndWorldRectFollowTheWorldCorners) {
  RectTransform& parent = MakeRect("Parent", {100, 100}, {0.5f, 0.5f});
  parent.SetLocalPosition({1000, 500, 3});
  parent.SetLocalScale({2, 2, 1});
  RectTransform& rt = MakeRect("R", {40, 20}, {0, 0}, &parent);
  rt.SetAnchoredPosition({10, 10});
  // The anchors meet at the parent's centre, here also its position. The offset (10, 10) doubles
  // under the parent's scale and is added to (1000, 500).
  ExpectVec(rt.GetWorldCorners()[0], {1020, 520, 3});
  // Half of 40 by 20, doubled by the scale, is (40, 20) beyond the first corner.
  ExpectVec(Ext::GetWorldCenterPoint(rt), {1060, 540, 3});
  Engyn::Rect world = Ext::GetWorldRect(rt, {2, 2});
  EXPECT_FLOAT_EQ(world.x, 1020);
  EXPECT_FLOAT_EQ(world.y, 520);
  EXPECT_FLOAT_EQ(world.width, 80);
  EXPECT_FLOAT_EQ(world.height, 40);
}

TEST_F(Geometry, CloneCopiesPlacementButNotPivotOrSize) {
  RectTransform& from = MakeRect("From", {40, 20}, {0, 1});
  from.SetAnchorMin({0.1f, 0.2f});
  from.SetAnchorMax({0.3f, 0.4f});
  from.SetLocalPosition({9, 8, 7});
  from.SetLocalScale({3, 3, 3});
  // The pivot and size differ from the source's, so copying either by mistake would show in the
  // last two checks.
  RectTransform& to = MakeRect("To", {10, 10}, {0.5f, 0.5f});
  Ext::Clone(to, from);
  ExpectVec(to.AnchorMin(), {0.1f, 0.2f});
  ExpectVec(to.AnchorMax(), {0.3f, 0.4f});
  ExpectVec(to.LocalPosition(), {9, 8, 7});
  ExpectVec(to.LocalScale(), {3, 3, 3});
  ExpectVec(to.Pivot(), {0.5f, 0.5f});
  ExpectVec(to.SizeDelta(), {10, 10});

  // One vector serves as pivot, minimum anchor and maximum anchor, which ties the rectangle to a
  // single point of its parent.
  Ext::SetPivotAndAnchors(to, Ext::PivotTopRight);
  ExpectVec(to.Pivot(), {1, 1});
  ExpectVec(to.AnchorMin(), {1, 1});
  ExpectVec(to.AnchorMax(), {1, 1});
}

TEST_F(Geometry, ScreenRectOfAnOrthographicCamera) {
  Screen::SetResolution(1000, 2000);
  Ref<SceneObject> camObject = SceneObject::Create("Camera");
  Ref<Camera> cam = camObject->AddComponent<Camera>();
  cam->SetOrthographic(true);
  cam->SetOrthographicSize(10);  // 20 units tall, 10 wide: 100 pixels a unit
  camObject->GetTransform().SetPosition({0, 0, -10});
  RectTransform& rt = MakeRect("R", {2, 4}, {0, 0});
  Engyn::Rect screen = Ext::GetScreenRect(rt, *cam);
  // The world origin falls on the middle of the screen, (500, 1000). The rectangle starts there
  // because its pivot is its bottom-left corner, and 2 by 4 units become 200 by 400 pixels.
  EXPECT_NEAR(screen.x, 500, 1e-2f);
  EXPECT_NEAR(screen.y, 1000, 1e-2f);
  EXPECT_NEAR(screen.width, 200, 1e-2f);
  EXPECT_NEAR(screen.height, 400, 1e-2f);
}

TEST_F(Geometry, RenderingCameraByLayerIsTheFirstEnabledWithTheLayersBit) {
  auto make = [](const char* name, int32_t mask) {
    Ref<Camera> c = SceneObject::Create(name)->AddComponent<Camera>();
    c->SetCullingMask(mask);
    return c;
  };
  // A real camera despite the variable's name: it draws layer 4 alone and is the expected answer
  // for that layer.
  Ref<Camera> none = make("None", 1 << 4);
  Ref<Camera> off = make("Off", 1 << 5);
  // This camera was created before the other two with bit 5, so it can be passed over only for
  // being disabled.
  off->SetEnabled(false);
  // The extra bit makes sure that the layer's bit is tested, not the whole mask compared.
  Ref<Camera> first = make("First", (1 << 5) | 1);
  Ref<Camera> second = make("Second", 1 << 5);
  EXPECT_EQ(CameraExtension::GetRenderingCameraByLayer(5), first);
  EXPECT_EQ(CameraExtension::GetRenderingCameraByLayer(37), first) << "the layer is taken modulo 32";
  EXPECT_EQ(CameraExtension::GetRenderingCameraByLayer(4), none);
  EXPECT_EQ(CameraExtension::GetRenderingCameraByLayer(9), nullptr);
  first->SetEnabled(false);
  // Disabling a camera takes effect at the next lookup, so the choice cannot be remembered between
  // calls.
  EXPECT_EQ(CameraExtension::GetRenderingCameraByLayer(5), second);

  Ref<SceneObject> tile = SceneObject::Create("Tile");
  // The object's own layer decides the camera here, so layer 4 leads to the first one made.
  tile->SetLayer(4);
  EXPECT_EQ(GameObjectExtension::GetRenderingCamera(*tile), none);
}

TEST_F(Geometry, ScreenPointsOntoTheGroundPlane) {
  Screen::SetResolution(1000, 1000);
  Ref<SceneObject> o = SceneObject::Create("Camera");
  Ref<Camera> cam = o->AddComponent<Camera>();
  cam->SetFieldOfView(90);
  o->GetTransform().SetPosition({0, 10, 0});
  o->GetTransform().SetEulerAngles({90, 0, 0});  // looking straight down

  Vector3 hit;
  float distance = -1;
  ASSERT_TRUE(CameraExtension::WorldPosDistance(*cam, hit, distance));
  ExpectVec(hit, {0, 0, 0});
  // The distance is measured from the near plane, so it falls short of the camera's height of 10
  // by the near clip distance.
  EXPECT_NEAR(distance, 10 - cam->NearClipPlane(), 1e-3f);
  // The right edge of the screen, 45 degrees out: 10 units to the right.
  ExpectVec(CameraExtension::WorldPosFromScreenPos(*cam, {1000, 500}), {10, 0, 0});
  // Normalized coordinates start at the middle of the screen: (1, 0) is the right edge, the same
  // place as pixel (1000, 500).
  ExpectVec(CameraExtension::WorldPosFromScreenNormalized(*cam, {1, 0}), {10, 0, 0});
  // With the camera pitched down by 90 degrees, the top of the screen points along world z.
  ExpectVec(CameraExtension::WorldPosFromScreenNormalized(*cam, {0, 1}), {0, 0, 10});

  // Looking up: the ground is behind.
  o->GetTransform().SetEulerAngles({-90, 0, 0});
  EXPECT_FALSE(CameraExtension::WorldPosDistance(*cam, hit, distance));
  ExpectVec(hit, {0, 0, 0});
  ExpectVec(CameraExtension::WorldPosFromScreenNormalized(*cam, {0, 0}), {0, 0, 0});
  // Looking level: the ray runs parallel to the ground.
  o->GetTransform().SetEulerAngles({0, 0, 0});
  EXPECT_FALSE(CameraExtension::WorldPosDistance(*cam, hit, distance));
  // A parallel ray reports a distance of exactly 0. For the ray pointing away, just the false
  // result and the zero hit are checked.
  EXPECT_EQ(distance, 0.f);
}

}  // namespace
