/*
 * Checks two engine helpers on a headless host: one rescales a touch's movement to the length of
 * the current frame, the other switches the colliders of a whole object tree. Each test creates
 * its own host before anything else, and the touch test also steps it so that Time has a frame to
 * measure.
 */
#include <gtest/gtest.h>

#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/engine-extensions/TouchExtension.hpp"
#include "platform/engyn/events/BoxCollider.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;
using Lanternfold::Base::GameObjectExtension;
using Lanternfold::Base::TouchExtension;

TEST(TouchExtension, NormalizedDeltaPosition) {
  HeadlessHost host;
  host.Step(0.02);
  Touch t;
  t.deltaPosition = {10, -4};
  t.deltaTime = 0.f;  // no time of its own: the raw movement
  EXPECT_FLOAT_EQ(TouchExtension::NormalizedDeltaPosition(t).x, 10);
  EXPECT_FLOAT_EQ(TouchExtension::NormalizedDeltaPosition(t).y, -4);
  t.deltaTime = 0.04f;  // two frames' worth: half of it per frame
  Vector2 n = TouchExtension::NormalizedDeltaPosition(t);
  // With a frame of 0.02 s, x comes to 10 * 0.02 / 0.04 = 5 and y to -2.
  EXPECT_NEAR(n.x, 10 * Time::deltaTime() / 0.04f, 1e-4f);
  EXPECT_NEAR(n.y, -4 * Time::deltaTime() / 0.04f, 1e-4f);
}

TEST(GameObjectExtension, SetRecursiveColliderActiveReachesEveryDepth) {
  HeadlessHost host;
  Ref<SceneObject> root = SceneObject::Create("Root");
  Ref<SceneObject> a = SceneObject::Create("A", root->GetTransform());
  // Plain carries no collider, so Deep is reached only if the walk continues past objects without
  // one.
  Ref<SceneObject> plain = SceneObject::Create("Plain", a->GetTransform());
  Ref<SceneObject> deep = SceneObject::Create("Deep", plain->GetTransform());
  Ref<SceneObject> hidden = SceneObject::Create("Hidden", root->GetTransform());
  // A search that skipped inactive objects would leave this box unchanged and fail below.
  hidden->SetActive(false);
  std::vector<Ref<BoxCollider>> boxes = {root->AddComponent<BoxCollider>(), a->AddComponent<BoxCollider>(),
                                         deep->AddComponent<BoxCollider>(),
                                         hidden->AddComponent<BoxCollider>()};
  // Has no parent, so switching Root's tree must leave its collider enabled.
  Ref<SceneObject> outside = SceneObject::Create("Outside");
  Ref<BoxCollider> other = outside->AddComponent<BoxCollider>();

  GameObjectExtension::SetRecursiveColliderActive(*root, false);
  for (const auto& b : boxes) EXPECT_FALSE(b->Enabled()) << b->Name();
  EXPECT_TRUE(other->Enabled());
  GameObjectExtension::SetRecursiveColliderActive(*root, true);
  for (const auto& b : boxes) EXPECT_TRUE(b->Enabled()) << b->Name();
}

}  // namespace
