/*
 * Exercises the searches, edits and copies offered on scene objects, components and transforms.
 * The fixture spawns a small tree with an inactive branch and two objects of the same name,
 * against which search order, tags and the handling of inactive objects are checked; the last two
 * tests build objects of their own. Destruction waits for the end of the frame, so the tests step
 * the host before they expect a reference to become empty. Expected errors are read back from the
 * host's log.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "framework/engine-extensions/EngynObjectExtensions.hpp"
#include "framework/engine-extensions/GameObjectExtension.hpp"
#include "framework/engine-extensions/SceneletExtensions.hpp"
#include "framework/engine-extensions/TransformExtension.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Camera.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;
using Lanternfold::Base::EngynObjectExtensions;
using Lanternfold::Base::GameObjectExtension;
using Lanternfold::Base::SceneletExtensions;
using Lanternfold::Base::TransformExtension;

// Carries no engine type declaration, unlike the scripts below. The virtual destructor makes it
// polymorphic, which OwnerNames needs for its cast.
struct IMarker {
  virtual ~IMarker() = default;
};
// Can be found both as a script and through the interface.
class Marker : public Behaviour, public IMarker {
  ENGYN_TYPE(Marker, (Engyn::Behaviour))
};
class Plain : public Behaviour {
  ENGYN_TYPE(Plain, (Engyn::Behaviour))
 public:
  // Counts how often the configurator ran on this component.
  int configured = 0;
};

std::vector<std::string> Names(const std::vector<Ref<SceneObject>>& objects) {
  std::vector<std::string> out;
  for (const auto& o : objects) out.push_back(o->Name());
  return out;
}
template <class T>
std::vector<std::string> OwnerNames(const std::vector<Ref<T>>& components) {
  std::vector<std::string> out;
  // T may be an interface unrelated to Component, so the owner is reached by casting across the
  // object. The reference form throws if the object is no component.
  for (const auto& c : components) out.push_back(dynamic_cast<Component&>(*c).Name());
  return out;
}

struct SceneObjectExtensions : testing::Test {
  // Root (Marker) / A (Marker, Plain) / A1 ; Root / B (inactive, Marker) / B1 (Marker, named "Root")
  SceneObjectExtensions() {
    root = Build("Root")
               .Add<Marker>()
               .Child(Build("A").Tag("Cell").Add<Marker>().Add<Plain>().Child(Build("A1").Tag("Cell")))
               .Child(Build("B").Active(false).Add<Marker>().Child(Build("Root").Add<Marker>()))
               .Spawn();
  }
  // Declared before root: members are destroyed in reverse order, so the reference goes while the
  // host still exists.
  HeadlessHost host;
  Ref<SceneObject> root;
};

TEST_F(SceneObjectExtensions, SearchesGoSelfFirstThenDepthFirstInactiveIncluded) {
  EXPECT_EQ(GameObjectExtension::GetChildRecursive(*root, "Root"), root) << "the object itself first";
  Ref<SceneObject> deep = GameObjectExtension::GetChildRecursive(*root, "A1");
  ASSERT_TRUE(deep);
  // Child 1 is B, so the search starts below the outer Root and can reach only the inner one.
  Ref<Transform> innerRoot = TransformExtension::FindChildRecursive(root->GetTransform().GetChild(1), "Root");
  ASSERT_TRUE(innerRoot);
  EXPECT_FALSE(innerRoot->GetSceneObject().ActiveInHierarchy()) << "found below an inactive object";
  EXPECT_EQ(TransformExtension::GetChildRecursive(root->GetTransform(), "nothing"), nullptr);

  std::vector<Ref<SceneObject>> named;
  GameObjectExtension::GetChildrenRecursive(*root, "Root", named);
  EXPECT_EQ(named.size(), 2u);
  std::vector<Ref<SceneObject>> tagged;
  GameObjectExtension::GetChildrenWithTagRecursive(*root, "Cell", tagged);
  // A parent is listed ahead of its child.
  EXPECT_EQ(Names(tagged), (std::vector<std::string>{"A", "A1"}));

  std::vector<Ref<IMarker>> down;
  GameObjectExtension::GetObjectsOfTypeRecursiveDown<IMarker>(*root, down);
  // A comes before its sibling B, and B before the Root beneath it. A1 has no marker and is
  // absent.
  EXPECT_EQ(OwnerNames(down), (std::vector<std::string>{"Root", "A", "B", "Root"}));
  EXPECT_EQ(GameObjectExtension::GetObjectOfTypeRecursiveDown<Plain>(*root)->Name(), "A");
  // Starts on inactive B, whose own marker is returned ahead of the one on its child.
  Ref<Marker> inactiveMarker =
      TransformExtension::SafeGetComponentInChildren<Marker>(root->GetTransform().GetChild(1));
  EXPECT_EQ(inactiveMarker->Name(), "B");

  // Upwards, the nearest first; none for a null object.
  std::vector<Ref<IMarker>> up;
  // A1 has no marker itself, so the list opens with its parent A and closes with the outermost
  // object.
  GameObjectExtension::GetObjectsOfTypeRecursiveUp<IMarker>(deep.Get(), up);
  EXPECT_EQ(OwnerNames(up), (std::vector<std::string>{"A", "Root"}));
  EXPECT_EQ(GameObjectExtension::GetObjectOfTypeRecursiveUp<IMarker>(nullptr), nullptr);
  EXPECT_EQ(GameObjectExtension::GetParentWithComponent<Plain>(deep.Get())->Name(), "A");
  EXPECT_EQ(GameObjectExtension::GetParentWithInterfaceComponent<IMarker>(nullptr), nullptr);
  EXPECT_EQ(GameObjectExtension::GetParentInterfaceComponent<Marker>(*deep)->Name(), "A");
  // The argument is a path of names walked down from the given object. A name that is not there
  // gives null, as the next check shows.
  EXPECT_EQ(GameObjectExtension::GetChildComponent<Marker>(*root, "B/Root")->Name(), "Root");
  EXPECT_EQ(GameObjectExtension::GetChildComponent<Marker>(*root, "C"), nullptr);
}

TEST_F(SceneObjectExtensions, InterfaceComponentsInChildrenSkipInactiveObjectsAndRepeatPerScript) {
  // Root has one script, A two (Marker, Plain): A's marker is listed once per script. B is inactive.
  EXPECT_EQ(OwnerNames(GameObjectExtension::GetInterfaceComponentsInChildren<IMarker>(*root)),
            (std::vector<std::string>{"Root", "A", "A"}));
  // Entering through a component must give the same list as entering through its object.
  Ref<Marker> rootMarker = root->GetComponent<Marker>();
  EXPECT_EQ(OwnerNames(SceneletExtensions::GetInterfaceComponentsInChildren<IMarker>(*rootMarker)),
            (std::vector<std::string>{"Root", "A", "A"}));
  // An engine component (a camera) is no script.
  SceneObject::Create("Cam", root->GetTransform())->AddComponent<Camera>();
  // One for Root and two for A, as before: inactive B and the object below it are left out, and
  // the camera adds nothing.
  EXPECT_EQ(GameObjectExtension::FindObjectsOfInterface<IMarker>().size(), 3u);
}

TEST_F(SceneObjectExtensions, AddAndSafeLookups) {
  Ref<SceneObject> a = GameObjectExtension::GetChildRecursive(*root, "A");
  Ref<Plain> existing = a->GetComponent<Plain>();
  // A already has a Plain, so the existing one must come back and no second one be added.
  Ref<Plain> got = GameObjectExtension::AddComponentIfNotFound<Plain>(*a, [](Plain& p) { ++p.configured; });
  EXPECT_EQ(got, existing);
  EXPECT_EQ(existing->configured, 1) << "the configurator runs for a found component too";
  // Root has no Plain yet, so this call adds one, and the next check confirms that it is a single
  // one.
  EXPECT_EQ(GameObjectExtension::GetOrAddComponent<Plain>(*root)->Name(), "Root");
  EXPECT_EQ(root->GetComponents<Plain>().size(), 1u);

  Ref<SceneObject> a1 = GameObjectExtension::GetChildRecursive(*root, "A1");
  EXPECT_EQ(GameObjectExtension::GetSafeComponent<Plain>(*a1), nullptr);
  // The object's text, its name and then its type in parentheses, follows the message with no
  // space between.
  EXPECT_EQ(host.Log().Messages(LogType::Error),
            std::vector<std::string>{"Expected to find component of type Plain but found none.A1 "
                                     "(Engyn.SceneObject)"});
}

TEST_F(SceneObjectExtensions, FullPathsAndRecursiveSetters) {
  EXPECT_EQ(GameObjectExtension::GetFullPath(*root), "/Root");
  EXPECT_EQ(GameObjectExtension::GetFullPath(*GameObjectExtension::GetChildRecursive(*root, "A1")),
            "/Root/A/A1");

  GameObjectExtension::SetLayerRecursively(*root, 5);
  // A1 sits two levels down, so the setter has to go beyond direct children.
  EXPECT_EQ(GameObjectExtension::GetChildRecursive(*root, "A1")->Layer(), 5);
  Ref<SceneObject> b = GameObjectExtension::GetChildRecursive(*root, "B");
  EXPECT_EQ(b->GetTransform().GetChild(0).GetSceneObject().Layer(), 5) << "inactive ones included";
  // Each object's own flag has to be set. B was switched off itself, so an active parent alone
  // would not bring it back.
  GameObjectExtension::SetRecursiveActive(*root, true);
  EXPECT_TRUE(b->ActiveSelf());
  EXPECT_TRUE(b->GetTransform().GetChild(0).GetSceneObject().ActiveInHierarchy());
}

TEST_F(SceneObjectExtensions, RemovingChildren) {
  Ref<SceneObject> a = GameObjectExtension::GetChildRecursive(*root, "A");
  Ref<SceneObject> b = GameObjectExtension::GetChildRecursive(*root, "B");
  // The false argument spares inactive children; the call without it, further down, removes B too.
  GameObjectExtension::RemoveChildren(*root, false);
  EXPECT_TRUE(a) << "at the end of the frame";
  host.Step();
  // A reference turns empty once its object is destroyed, which is how these checks follow an
  // object's lifetime.
  EXPECT_FALSE(a);
  EXPECT_TRUE(b) << "inactive ones only when asked";
  EXPECT_TRUE(root);
  GameObjectExtension::RemoveChildren(*root);
  host.Step();
  EXPECT_FALSE(b);

  Ref<SceneObject> c = SceneObject::Create("C", root->GetTransform());
  // Compares addresses: the very transform passed in comes back, so calls can be chained.
  EXPECT_EQ(&TransformExtension::ClearChildren(root->GetTransform()), &root->GetTransform());
  host.Step();
  EXPECT_FALSE(c);

  Ref<SceneObject> d = SceneObject::Create("D");
  GameObjectExtension::DestroyAnyway(*d);
  EXPECT_TRUE(d) << "while playing, at the end of the frame";
  host.Step();
  EXPECT_FALSE(d);
}

TEST(TransformExtension, YawAnglesAndTurns) {
  HeadlessHost host;
  Ref<SceneObject> o = SceneObject::Create("Turret");
  Transform& t = o->GetTransform();
  // The starting yaw makes the transform's axes differ from the world's, so an angle measured
  // against world axes would fail.
  t.SetEulerAngles({0, 30, 0});
  struct Case {
    Vector3 dir;
    float angle;
  } cases[] = {{t.Right(), 90}, {-t.Right(), -90}, {t.Forward(), 0}, {t.Forward() + t.Right(), 45}};
  // The factor 3 shows that the direction's length does not matter. Forward plus right has equal
  // parts on both axes, hence 45.
  for (const auto& c : cases) EXPECT_NEAR(TransformExtension::GetYAngleToDir(t, c.dir * 3.f), c.angle, 1e-3f);
  // Straight behind, rounding of the near-zero right part decides between 180 and -180, so the
  // magnitude alone is compared.
  EXPECT_NEAR(std::fabs(TransformExtension::GetYAngleToDir(t, -t.Forward())), 180, 1e-3f)
      << "straight behind";

  // Away from the origin, a point mistaken for a direction would give a wrong angle.
  t.SetPosition({1, 0, 1});
  EXPECT_NEAR(TransformExtension::GetYAngleToPoint(t, t.Position() + t.Right() * 2.f), 90, 1e-3f);
  // Its own right is 90 degrees away, so a step of 0.5 turns 45 and brings the yaw from 30 to 75.
  TransformExtension::RotateYToDir(t, t.Right(), 0.5f);
  EXPECT_NEAR(t.EulerAngles().y, 75, 1e-3f) << "half of the 90 degrees";
  // Undoes the whole yaw, which leaves world forward straight ahead.
  TransformExtension::RotateY(t, -75);
  EXPECT_NEAR(TransformExtension::GetYAngleToDir(t, Vector3::forward()), 0, 1e-3f);

  TransformExtension::SetPositionY(t, 4);
  TransformExtension::SetLocalScaleZ(t, 3);
  TransformExtension::SetRotationX(t, 10);
  EXPECT_EQ(t.Position(), Vector3(1, 4, 1));
  EXPECT_EQ(t.LocalScale(), Vector3(1, 1, 3));
  EXPECT_NEAR(t.EulerAngles().x, 10, 1e-3f);
  TransformExtension::ResetLocalTransform(t);
  EXPECT_EQ(t.LocalPosition(), Vector3::zero());
  EXPECT_EQ(t.LocalScale(), Vector3::one());

  Vector3 res(7, 7, 7);
  EXPECT_FALSE(TransformExtension::FindPosition(t, "missing", res));
  EXPECT_EQ(res, Vector3(7, 7, 7));
  // The reset above left the parent at the origin, unrotated and unscaled, so the child's local
  // (0, 0, 2) is also its world position.
  SceneObject::Create("Muzzle", t)->GetTransform().SetLocalPosition({0, 0, 2});
  EXPECT_TRUE(TransformExtension::FindPosition(t, "Muzzle", res));
  EXPECT_EQ(res, Vector3(0, 0, 2));
}

TEST(EngynObjectExtensions, CopiesNamesAndNullChecks) {
  HeadlessHost host;
  Ref<SceneObject> tile = SceneObject::CreateTemplate("Tile");
  tile->AddComponent<Plain>();
  // Copy keeps the source's name, while Instantiate appends a suffix to it.
  EXPECT_EQ(EngynObjectExtensions::Copy(tile)->Name(), "Tile");
  EXPECT_EQ(EngynObjectExtensions::Instantiate(tile)->Name(), "Tile(Clone)");
  // Given a component, it copies the whole object and returns the matching component of the copy.
  Ref<Plain> named = EngynObjectExtensions::InstantiateWithName(tile->GetComponent<Plain>(), "Named");
  EXPECT_EQ(named->GetSceneObject().Name(), "Named");
  EXPECT_TRUE(TransformExtension::IsPrefab(tile->GetTransform()));
  EXPECT_FALSE(TransformExtension::IsPrefab(named->GetTransform()));

  Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->GetTransform().SetPosition({10, 0, 0});
  Ref<SceneObject> child = SceneObject::Create("Child");
  child->GetTransform().SetPosition({1, 2, 3});
  EngynObjectExtensions::AddAsChild(*parent, *child);
  EXPECT_EQ(child->GetTransform().Position(), Vector3(1, 2, 3));
  // AddAsChild kept the world position, which made the local one (-9, 2, 3) under a parent at x =
  // 10. This call makes (1, 2, 3) the local position instead.
  EngynObjectExtensions::AddAsChildRelative(*parent, *child);
  EXPECT_EQ(child->GetTransform().LocalPosition(), Vector3(1, 2, 3));
  // An existing child of that name is returned; the next check has one created under the parent.
  EXPECT_EQ(EngynObjectExtensions::FindOrCreateChildGameObject(*parent, "Child"), child);
  EXPECT_EQ(EngynObjectExtensions::FindOrCreateChildGameObject(*parent, "New")->GetTransform().Parent(),
            &parent->GetTransform());

  host.StepFrames(2);
  Ref<Plain> none;
  EXPECT_EQ(EngynObjectExtensions::BreakIfNull(none), nullptr);
  // The arguments after the text fill its numbered placeholders, giving "no plain in 3" in the
  // log.
  EXPECT_EQ(EngynObjectExtensions::BreakIfNull(none, "no {0} in {1}", "plain", 3), nullptr);
  EXPECT_EQ(EngynObjectExtensions::GetComponentBreakIfNull<Marker>(*parent), nullptr);
  Ref<Plain> destroyed = SceneObject::Create("Gone")->AddComponent<Plain>();
  EngynObjectExtensions::Destroy(destroyed.Get());
  host.Step();
  // A reference to a destroyed object passes through without an error: the log below holds three
  // entries, none of them from this call.
  EXPECT_EQ(EngynObjectExtensions::BreakIfNull(destroyed).Get(), destroyed.Get()) << "only plain null breaks";
  EXPECT_EQ(host.Log().Messages(LogType::Error),
            (std::vector<std::string>{
                "[ERROR] [2] object [Plain] is null",
                "[ERROR] [2] object [Plain] is null --> no plain in 3",
                "[ERROR] [2] object [Marker] is null --> This GameObject requires a component of type Marker",
            }));

  // The call throws and destroys nothing, so the parent is still there afterwards.
  EXPECT_THROW(EngynObjectExtensions::NukeItFromOrbit(parent.Get()), InvalidOperationError);
  EXPECT_TRUE(parent);
}

}  // namespace
