/*
 * Checks what a RectTransform keeps when it replaces an object's plain transform, when it is
 * copied by Instantiate and when its offsets are edited, and that a camera's screen and world
 * conversions undo each other. Each test builds its objects inside a HeadlessHost and reads
 * results straight from the setters' effects. A frame is run just where a deferred Destroy has to
 * take effect before the check.
 */
#include "platform/engyn/scene/RectTransform.hpp"

#include <gtest/gtest.h>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/RectUtil.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Screen.hpp"

namespace {

using namespace Engyn;

TEST(RectTransform, TakesTheTransformsPlaceKeepingValuesParentAndChildren) {
  HeadlessHost host;
  Ref<SceneObject> parent = SceneObject::Create("Parent");
  Ref<SceneObject> o = SceneObject::Create("Panel", parent->GetTransform());
  Ref<SceneObject> child = SceneObject::Create("Child", o->GetTransform());
  o->GetTransform().SetLocalPosition({1, 2, 3});
  o->GetTransform().SetLocalScale({2, 2, 2});
  // Taken before the swap, so it refers to the old transform and can show afterwards that a Ref to
  // it turns false.
  Ref<Transform> before = o->GetComponent<Transform>();

  Ref<Component> added = o->AddComponent(TypeOf<RectTransform>());
  Ref<RectTransform> rt = o->GetComponent<RectTransform>();
  ASSERT_TRUE(rt);
  EXPECT_EQ(RefCast<RectTransform>(added), rt);
  EXPECT_EQ(&o->GetTransform(), rt.Get());
  EXPECT_EQ(o->Components().size(), 1u) << "still one transform";
  EXPECT_FALSE(before) << "the replaced transform reads as destroyed";
  EXPECT_EQ(rt->LocalPosition(), Vector3(1, 2, 3));
  EXPECT_EQ(rt->LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(rt->Parent(), &parent->GetTransform());
  EXPECT_EQ(parent->GetTransform().GetChild(0).GetSceneObject().Name(), "Panel");
  ASSERT_EQ(rt->ChildCount(), 1);
  EXPECT_EQ(child->GetTransform().Parent(), rt.Get());

  Destroy(RefCast<Component>(rt));
  // Destroy is carried out in the frame, so checking before this step would prove nothing about
  // the request being ignored.
  host.Step();
  EXPECT_TRUE(rt) << "a transform goes only with its object";
}

TEST(RectTransform, InstantiateCopiesTheRectangle) {
  HeadlessHost host;
  Ref<SceneObject> tpl = SceneObject::CreateTemplate("Popup");
  Ref<RectTransform> root = tpl->AddComponent<RectTransform>();
  root->SetSizeDelta({300, 200});
  Ref<SceneObject> button = SceneObject::Create("Button", *root);
  Ref<RectTransform> b = button->AddComponent<RectTransform>();
  b->SetAnchorMin({1, 0});
  b->SetAnchorMax({1, 0});
  b->SetPivot({1, 0});
  b->SetSizeDelta({40, 20});
  b->SetAnchoredPosition({-5, 5});

  Ref<SceneObject> copy = Instantiate(tpl);
  // The child is looked up through the copy, so these checks read the cloned rectangle and not the
  // template's.
  Ref<RectTransform> cb = copy->GetTransform().Find("Button")->GetComponent<RectTransform>();
  ASSERT_TRUE(cb);
  EXPECT_EQ(cb->AnchorMin(), Vector2(1, 0));
  EXPECT_EQ(cb->Pivot(), Vector2(1, 0));
  EXPECT_EQ(cb->SizeDelta(), Vector2(40, 20));
  EXPECT_EQ(cb->AnchoredPosition(), Vector2(-5, 5));
  EXPECT_EQ(cb->GetRect().size(), Vector2(40, 20));
  EXPECT_EQ(cb->Parent(), &copy->GetTransform());
}

TEST(RectTransform, OffsetsMoveOneCornerAndKeepTheOther) {
  HeadlessHost host;
  Ref<RectTransform> parent = SceneObject::Create("Parent")->AddComponent<RectTransform>();
  parent->SetSizeDelta({200, 100});
  Ref<RectTransform> rt = SceneObject::Create("R", *parent)->AddComponent<RectTransform>();
  rt->SetAnchorMin({0, 0});
  rt->SetAnchorMax({1, 1});
  rt->SetPivot({0.25f, 0.75f});
  rt->SetOffsetMin({10, 20});
  rt->SetOffsetMax({-30, -40});
  EXPECT_EQ(rt->OffsetMin(), Vector2(10, 20));
  EXPECT_EQ(rt->OffsetMax(), Vector2(-30, -40));
  // The stretched rectangle loses what the offsets take from each side: 200 - 10 - 30 = 160 and
  // 100 - 20 - 40 = 40. Its corners are (-100 + 10, -50 + 20) = (-90,-30) and (100 - 30, 50 - 40)
  // = (70,10).
  EXPECT_EQ(rt->GetRect().size(), Vector2(160, 40));
  auto corners = rt->GetWorldCorners();
  EXPECT_EQ(corners[0], Vector3(-90, -30, 0));  // the parent's rectangle is -100..100 x -50..50
  EXPECT_EQ(corners[2], Vector3(70, 10, 0));

  // The pivot point stays put while the width changes. It lies at x = -90 + 0.25 * 160 = -50, so a
  // width of 100 spans -75..25. The height still spans -30..10, which is why (0,0) is inside and
  // (0,20) is not.
  rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_EQ(rt->GetRect().width, 100.f);
  EXPECT_TRUE(RectUtil::RectangleContainsScreenPoint(*rt, {0, 0}));
  EXPECT_FALSE(RectUtil::RectangleContainsScreenPoint(*rt, {0, 20}));
}

TEST(Camera, ScreenAndWorldPointsRoundTrip) {
  HeadlessHost host;
  Screen::SetResolution(800, 600);
  for (bool ortho : {false, true}) {
    Ref<SceneObject> o = SceneObject::Create("Camera");
    Ref<Camera> cam = o->AddComponent<Camera>();
    cam->SetOrthographic(ortho);
    o->GetTransform().SetPosition({1, 2, -10});
    o->GetTransform().SetEulerAngles({10, 20, 0});
    // The z of a screen point is its depth in front of the camera, and it must come back along
    // with the pixel.
    for (Vector3 s : {Vector3(400, 300, 10), Vector3(0, 0, 5), Vector3(800, 600, 50), Vector3(123, 456, 1)}) {
      Vector3 back = cam->WorldToScreenPoint(cam->ScreenToWorldPoint(s));
      EXPECT_NEAR(back.x, s.x, 1e-2f);
      EXPECT_NEAR(back.y, s.y, 1e-2f);
      EXPECT_NEAR(back.z, s.z, 1e-3f);
      Ray ray = cam->ScreenPointToRay(s);
      // Every point along the ray projects to the pixel it was cast from, so the distance 7 is
      // arbitrary and only x and y are compared.
      Vector3 onRay = cam->WorldToScreenPoint(ray.GetPoint(7));
      EXPECT_NEAR(onRay.x, s.x, 1e-2f);
      EXPECT_NEAR(onRay.y, s.y, 1e-2f);
    }
    Destroy(o);
  }
  // The cameras from the loop do not count as main because their objects were never given the tag;
  // no frame has run since their Destroy calls.
  EXPECT_EQ(Camera::Main(), nullptr);
  Ref<SceneObject> main = SceneObject::Create("Main");
  main->SetTag(Camera::MainCameraTag);
  Ref<Camera> cam = main->AddComponent<Camera>();
  EXPECT_EQ(Camera::Main(), cam);
}

}  // namespace
