/*
 * Checks rotation, matrix and parenting arithmetic of transforms against values worked out by hand
 * or reached by a second route. Euler angles go through a quaternion and back, matrices chained
 * step by step are compared with the directly computed ones, and objects are moved under a turned
 * and scaled parent. The last two tests need a host because they create scene objects; the first
 * uses plain maths only.
 */
#include <gtest/gtest.h>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Transform.hpp"

namespace {

using namespace Engyn;

TEST(Transform, EulerAnglesReadBackInZeroTo360AndRebuildTheSameRotation) {
  // Negative angles come back with 360 added, so -30 reads as 330. An x of 90 is the gimbal lock
  // case, where y and z turn about the same axis; the expected split puts the whole turn in y and
  // leaves z at 0.
  struct Case {
    Vector3 in, out;
  } cases[] = {
      {{0, 90, 0}, {0, 90, 0}},   {{30, 45, 60}, {30, 45, 60}}, {{-30, 200, 10}, {330, 200, 10}},
      {{0, 0, -90}, {0, 0, 270}}, {{90, 30, 0}, {90, 30, 0}},   {{10, 0, 0}, {10, 0, 0}},
  };
  for (const auto& c : cases) {
    Vector3 e = Quaternion::Euler(c.in).EulerAngles();
    SCOPED_TRACE(testing::Message() << c.in.x << "," << c.in.y << "," << c.in.z << " -> " << e.x << "," << e.y
                                    << "," << e.z);
    // The comparison does not wrap around, so an angle of 359.9999 where 0 is expected would fail.
    EXPECT_NEAR(e.x, c.out.x, 1e-3f);
    EXPECT_NEAR(e.y, c.out.y, 1e-3f);
    EXPECT_NEAR(e.z, c.out.z, 1e-3f);
    EXPECT_EQ(Quaternion::Euler(e), Quaternion::Euler(c.in));
  }
  // A positive turn about y goes from forward towards right; about z from right towards up.
  EXPECT_EQ(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right());
  EXPECT_EQ(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
}

// Hierarchy walks chain each child's TRS onto its parent's matrix with ThenTRS; the chain must
// give what LocalToWorldMatrix gives, turned or not, with uneven and negative scales.
TEST(Transform, ChainedThenTrsMatchesLocalToWorld) {
  HeadlessHost host;
  struct Step {
    Vector3 position, euler, scale;
  } steps[] = {
      {{3, -4, 5}, {0, 0, 0}, {1, 1, 1}},      {{10, 0, 0}, {0, 0, 37}, {2, 0.5f, 1}},
      {{-1, 2, 0}, {0, 0, 0}, {-1, 3, 1}},     {{0.25f, 7, -2}, {20, -75, 110}, {1, 1, 1}},
      {{5, 5, 5}, {0, 0, 0}, {0.1f, 0.1f, 4}},
  };
  Ref<SceneObject> top = SceneObject::Create("Top");
  Transform* t = nullptr;
  Matrix4x4 chained = Matrix4x4::identity();
  for (const Step& s : steps) {
    // The first step uses the top object and each later one a new child of the previous, so the
    // chain ends five levels deep.
    t = t ? &SceneObject::Create("Child", *t)->GetTransform() : &top->GetTransform();
    t->SetLocalPosition(s.position);
    if (s.euler == Vector3::zero())
      t->SetLocalRotation(Quaternion::identity());
    else
      t->SetLocalEulerAngles(s.euler);
    t->SetLocalScale(s.scale);
    chained = chained.ThenTRS(t->LocalPosition(), t->LocalRotation(), t->LocalScale());
    // The elements are compared exactly, without tolerance, so both routes must also round alike.
    const Matrix4x4 full = t->LocalToWorldMatrix();
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 4; ++j) EXPECT_EQ(chained.m[i][j], full.m[i][j]) << i << "," << j;
  }
}

TEST(Transform, SetParentKeepsWorldOrLocalValues) {
  HeadlessHost host;
  Ref<SceneObject> parent = SceneObject::Create("Parent");
  Transform& p = parent->GetTransform();
  p.SetPosition({10, 0, 0});
  p.SetRotation(Quaternion::Euler(0, 0, 90));
  p.SetLocalScale({2, 2, 2});

  Ref<SceneObject> a = SceneObject::Create("A");
  Transform& t = a->GetTransform();
  t.SetPosition({1, 2, 3});
  t.SetRotation(Quaternion::Euler(0, 0, 30));
  // Keeping world values means new local ones. From the parent, (1,2,3) lies at (-9,2,3); turned
  // back by 90 degrees that is (2,9,3), and halved for the scale it is (1,4.5,1.5).
  t.SetParent(&p, true);
  EXPECT_EQ(t.Position(), Vector3(1, 2, 3));
  EXPECT_EQ(t.Rotation(), Quaternion::Euler(0, 0, 30));
  EXPECT_EQ(t.LossyScale(), Vector3::one());
  EXPECT_EQ(p.InverseTransformPoint(t.Position()), t.LocalPosition());

  Ref<SceneObject> b = SceneObject::Create("B");
  b->GetTransform().SetLocalPosition({1, 0, 0});
  // Here the local values stay and the world position changes: (1,0,0) doubled is (2,0,0), turned
  // it is (0,2,0), and the parent's offset makes it (10,2,0).
  b->GetTransform().SetParent(&p, false);
  EXPECT_EQ(b->GetTransform().LocalPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(b->GetTransform().Position(), Vector3(10, 2, 0));  // turned a quarter and doubled

  // Order among siblings; a parent cannot go under its own child.
  EXPECT_EQ(t.GetSiblingIndex(), 0);
  b->GetTransform().SetAsFirstSibling();
  EXPECT_EQ(t.GetSiblingIndex(), 1);
  // An index below 0 is clamped to 0, which moves this object in front of its sibling again.
  t.SetSiblingIndex(-5);
  EXPECT_EQ(t.GetSiblingIndex(), 0);
  // Would close a loop in the hierarchy, so the call is refused: the parent stays a root and an
  // error naming it is logged.
  p.SetParent(&t);
  EXPECT_EQ(p.Parent(), nullptr);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "\"Parent\""));
}

}  // namespace
