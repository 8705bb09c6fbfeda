/*
 * Checks how objects and components are found: down a tree, up through parents, by name or path,
 * across loaded scenes, and by class or interface. A HeadlessHost is made before any object,
 * because spawned objects go into the scenes of its engine. Marked() puts a name into a Marker,
 * and Id() and Ids() turn results back into text, so one comparison covers both which components
 * were found and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ComponentClass.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

class Marker : public Behaviour {
  ENGYN_TYPE(Marker, (Engyn::Behaviour))
 public:
  std::string id;
};

// The lambda captures the pointer, not the characters, so `name` must stay alive until the builder
// has run it. Callers pass literals, or the c_str() of a string that outlives the Spawn() call.
SceneBuilder Marked(const char* name) {
  return Build(name).Add<Marker>([name](Marker& m) { m.id = name; });
}

// A null result becomes "none", so a failed search shows up as a text mismatch instead of a null
// dereference.
std::string Id(const Ref<Marker>& m) {
  return m ? m->id : "none";
}

std::vector<std::string> Ids(const std::vector<Ref<Marker>>& found) {
  std::vector<std::string> out;
  for (const auto& m : found) out.push_back(Id(m));
  return out;
}

//  Root
//  +- A (inactive)
//  |  +- A1
//  +- B
//  |  +- B1
//  +- C
// Every letter carries a Marker with its name.
Ref<SceneObject> Tree() {
  return Build("Root")
      .Child(Marked("A").Active(false).Child(Marked("A1")))
      .Child(Marked("B").Child(Marked("B1")))
      .Child(Marked("C"))
      .Spawn();
}

TEST(Find, InChildrenSelfFirstThenDepthFirstSkippingInactiveUnlessAsked) {
  HeadlessHost host;
  Ref<SceneObject> root = Tree();
  // Root has no Marker yet and A is inactive, so B is the first match. With includeInactive the
  // walk stops at A already.
  EXPECT_EQ(Id(root->GetComponentInChildren<Marker>()), "B");
  EXPECT_EQ(Id(root->GetComponentInChildren<Marker>(true)), "A");
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>()), (std::vector<std::string>{"B", "B1", "C"}));
  EXPECT_EQ(Ids(root->GetComponentsInChildren<Marker>(true)),
            (std::vector<std::string>{"A", "A1", "B", "B1", "C"}));

  // An inactive object is seen only with includeInactive, itself included.
  Ref<Transform> a1 = root->GetTransform().Find("A/A1");
  // Without this stop a failed path lookup would be dereferenced on the next line.
  ASSERT_TRUE(a1);
  EXPECT_EQ(Id(a1->GetComponentInChildren<Marker>()), "none");
  EXPECT_EQ(Id(a1->GetComponentInChildren<Marker>(true)), "A1");

  // Once Root has a Marker of its own, it comes before its children.
  root->AddComponent<Marker>()->id = "root";
  EXPECT_EQ(Id(root->GetComponentInChildren<Marker>()), "root");
}

TEST(Find, InParentSelfThenNearestAncestor) {
  HeadlessHost host;
  Ref<SceneObject> root = Build("Root")
                              .Add<Marker>([](Marker& m) { m.id = "root"; })
                              .Child(Build("Mid").Child(Marked("Leaf")))
                              .Spawn();
  Ref<Transform> leaf = root->GetTransform().Find("Mid/Leaf");
  EXPECT_EQ(Id(leaf->GetComponentInParent<Marker>()), "Leaf");
  // Mid has no Marker, so the search climbs on to Root.
  EXPECT_EQ(Id(leaf->Parent()->GetComponentInParent<Marker>()), "root");
  // Switching Root off makes Mid and Leaf inactive in the hierarchy too, so the plain search from
  // Mid finds nothing and only includeInactive reaches Root's Marker.
  root->SetActive(false);
  EXPECT_EQ(Id(leaf->Parent()->GetComponentInParent<Marker>()), "none");
  EXPECT_EQ(Id(leaf->Parent()->GetComponentInParent<Marker>(true)), "root");
}

TEST(Find, ByNameAndPath) {
  HeadlessHost host;
  Ref<SceneObject> root = Tree();
  struct Case {
    std::string path;
    const char* found;  // name, or nullptr for none
  } transformCases[] = {{"B", "B"},      {"B/B1", "B1"},   {"A/A1", "A1"},
                        {"B1", nullptr}, {"B/X", nullptr}, {"", nullptr}};
  // Each path is taken relative to Root: "B1" fails because it is a grandchild, not a direct
  // child, while "A/A1" works although A is inactive.
  for (const auto& c : transformCases) {
    SCOPED_TRACE("Transform::Find " + c.path);
    Ref<Transform> t = root->GetTransform().Find(c.path);
    EXPECT_EQ(t ? t->Name() : std::string(), c.found ? std::string(c.found) : std::string());
  }
  // The global find sees active objects only; a path starts at a root.
  Case globalCases[] = {{"Root/B/B1", "B1"},    {"/Root/C", "C"}, {"B1", "B1"},     {"Root", "Root"},
                        {"Root/A/A1", nullptr}, {"A1", nullptr},  {"B/B1", nullptr}};
  // A bare name matches at any depth, so "B1" is found, but "B/B1" is not, since B is no root.
  // Anything at or below the inactive A stays hidden.
  for (const auto& c : globalCases) {
    SCOPED_TRACE("SceneObject::Find " + c.path);
    Ref<SceneObject> o = SceneObject::Find(c.path);
    EXPECT_EQ(o ? o->Name() : std::string(), c.found ? std::string(c.found) : std::string());
  }
}

TEST(Find, FirstComponentInLoadedScenesPersistentSceneFirstThenLoadOrder) {
  HeadlessHost host;
  Engine& engine = host.GetEngine();
  Marked("InMain").Spawn();
  Scene& second = engine.CreateScene("Second");
  // Spawn() puts objects into the active scene, so the switch has to come before the next two
  // spawns.
  engine.SetActiveScene(second);
  Marked("InSecond").Spawn();
  Build("Hidden").Active(false).Add<Marker>([](Marker& m) { m.id = "hidden"; }).Spawn();
  EXPECT_EQ(Id(SceneObject::FindFirstComponent<Marker>()), "InMain");

  Ref<SceneObject> kept = Marked("Kept").Spawn();
  // Kept was spawned last, into Second, yet it must now lead the results, because the move puts it
  // in the persistent scene.
  KeepAcrossSceneLoads(kept);
  EXPECT_EQ(kept->GetScene(), &engine.PersistentScene());
  EXPECT_EQ(Id(SceneObject::FindFirstComponent<Marker>()), "Kept");
  EXPECT_EQ(Ids(SceneObject::FindComponents<Marker>()),
            (std::vector<std::string>{"Kept", "InMain", "InSecond"}));
  EXPECT_EQ(Ids(SceneObject::FindComponents<Marker>(true)),
            (std::vector<std::string>{"Kept", "InMain", "InSecond", "hidden"}));
}

// The walk snapshots a few scenes on the stack and more in a list: both keep the order.
TEST(Find, ComponentsOfManyLoadedScenesComeInLoadOrder) {
  // With the main and the persistent scene this makes 4, 9 and 14 scenes, so short and long walks
  // are both covered.
  for (int extra : {2, 7, 12}) {
    SCOPED_TRACE(extra);
    HeadlessHost host;
    Engine& engine = host.GetEngine();
    KeepAcrossSceneLoads(Marked("Kept").Spawn());
    std::vector<std::string> expected{"Kept", "Main"};
    Marked("Main").Spawn();
    for (int i = 0; i < extra; ++i) {
      const std::string name = "S" + std::to_string(i);
      engine.SetActiveScene(engine.CreateScene(name));
      Marked(name.c_str()).Spawn();
      expected.push_back(name);
    }
    EXPECT_EQ(Ids(SceneObject::FindComponents<Marker>()), expected);
    EXPECT_EQ(Id(SceneObject::FindFirstComponent<Marker>()), "Kept");
    // The last scene made must be reached as well: for 2 extra scenes that is "S1".
    EXPECT_TRUE(SceneObject::Find("S" + std::to_string(extra - 1)));
  }
}

TEST(Find, KeepAcrossSceneLoadsWarnsAndDoesNothingForAChild) {
  HeadlessHost host;
  Ref<SceneObject> root = Tree();
  Ref<Transform> b = root->GetTransform().Find("B");
  // B has a parent, so the call must leave it in place, log a warning with its name, and not even
  // create the persistent scene.
  KeepAcrossSceneLoads(Ref<SceneObject>(&b->GetSceneObject()));
  EXPECT_TRUE(host.Log().Contains(LogType::Warning, "\"B\""));
  EXPECT_EQ(b->Parent(), &root->GetTransform());
  EXPECT_FALSE(host.GetEngine().HasPersistentScene());

  // Unloading a scene takes everything in it but what was kept.
  Ref<SceneObject> kept = SceneObject::Create("Kept");
  KeepAcrossSceneLoads(kept);
  // Root was never kept, so its reference turns false with the scene, while Kept has already moved
  // out.
  host.GetEngine().UnloadScene(host.GetEngine().ActiveScene());
  EXPECT_FALSE(root);
  EXPECT_TRUE(kept);
}

class IGreeter {
 public:
  virtual ~IGreeter() = default;
  virtual std::string Greet() const = 0;
};

class Plain : public Behaviour {
  ENGYN_TYPE(Plain, (Engyn::Behaviour))
};

// The interface is not the first base, so the cast has to move the pointer.
class Greeter : public IGreeter, public Behaviour {
  ENGYN_TYPE(Greeter, (Engyn::Behaviour))
 public:
  std::string Greet() const override { return "hello " + Name(); }
};

TEST(GetComponent, FindsTheFirstComponentThatIsTheTypeInterfacesIncluded) {
  HeadlessHost host;
  TypeRegistry registry;
  RegisterComponent<Greeter>(registry);
  RegisterInterface<IGreeter>(registry);
  Ref<SceneObject> o = SceneObject::Create("Obj");
  // Plain goes first so that the interface search has to pass over a component that doesn't match,
  // and so that a search for Behaviour has a different first answer.
  o->AddComponent<Plain>();
  Ref<Greeter> first = o->AddComponent<Greeter>();
  // The second Greeter shows that GetComponent stops at the first match while GetComponents
  // returns both.
  o->AddComponent<Greeter>();

  Ref<IGreeter> g = o->GetComponent<IGreeter>();
  ASSERT_TRUE(g);
  EXPECT_EQ(g->Greet(), "hello Obj");
  // The two references have different static types and point at different bases of one object, yet
  // they must compare equal.
  EXPECT_EQ(g, first);
  EXPECT_EQ(o->GetComponents<IGreeter>().size(), 2u);
  EXPECT_EQ(o->GetComponent<Behaviour>()->GetType(), TypeOf<Plain>());
  EXPECT_EQ(RefCast<Greeter>(g), first);
  // Greeter isn't a Plain, so the cast gives a truly empty reference, not one to a destroyed
  // object.
  EXPECT_TRUE(RefCast<Plain>(g).IsPlainNull());

  EXPECT_EQ(o->GetComponent(TypeOf<IGreeter>()), first);
  EXPECT_EQ(o->GetComponent(TypeOf<Greeter>()), first);
  EXPECT_EQ(o->GetComponent(TypeOf<Transform>()).Get(), &o->GetTransform());
  EXPECT_TRUE(o->GetComponent(TypeOf<Marker>()).IsPlainNull());
  // The class is looked up by the name it was registered under, so this depends on the
  // RegisterComponent call above.
  EXPECT_EQ(o->AddComponent(*TypeRegistry::Find("Greeter"))->GetType(), TypeOf<Greeter>());
}

}  // namespace
