/*
 * Checks what Instantiate makes of a template or a live object: serialized fields are copied,
 * references into the copied tree are turned to the copy's own parts, references to anything else
 * are kept, and other members start from their initializers. A class takes part through its Fields
 * method, which names the members to copy. The tests put telling values on an original, copy it
 * and compare; Fixture and PackedTemplate build the larger originals. Some tests then destroy
 * copies and step the host, to see what a held reference can still read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/engyn/core/Action.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Instantiate.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

class IGreeter {
 public:
  virtual ~IGreeter() = default;
};

// IGreeter is the second base, so a Ref<IGreeter> to a Target holds another address than a
// Ref<Target>. Remapping such a reference has to allow for that offset.
class Target : public Behaviour, public IGreeter {
  ENGYN_TYPE(Target, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("label", label);
  }
  std::string label;
};

// A plain struct with its own Fields, so the copy has to descend into it to remap `target`;
// copying the struct as it stands would leave the reference on the template's child.
struct Slot {
  template <class V>
  void Fields(V& v) {
    v("target", target);
    v("count", count);
  }
  Ref<Target> target;
  int32_t count = 0;
};

// References of every shape a template sets, next to runtime state that must come out fresh.
class Holder : public Behaviour {
  ENGYN_TYPE(Holder, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_root", _root);
    v("_childTransform", _childTransform);
    v("_child", _child);
    v("_greeter", _greeter);
    v("_outside", _outside);
    v("_targets", _targets);
    v("_slot", _slot);
    v("_speed", _speed);
  }
  Ref<SceneObject> _root;
  Ref<Transform> _childTransform;
  Ref<Target> _child;
  Ref<IGreeter> _greeter;
  Ref<Target> _outside;
  std::vector<Ref<Target>> _targets;
  Slot _slot;
  float _speed = 1.f;

  // These three members are left out of Fields on purpose: a copy must have them as a newly made
  // Holder does, whatever the template holds.
  int runtimeCounter = 0;
  Event<> changed;
  bool awoke = false;

 protected:
  // Leaves a trace of whether the object came alive; it stays false on a template.
  void Awake() override { awoke = true; }
};

// The host is declared first, so it exists before the constructor creates objects and is destroyed
// after the references are released.
struct Fixture {
  HeadlessHost host;
  Ref<Target> outside;
  Ref<SceneObject> tpl;

  Fixture() {
    outside = SceneObject::Create("Outside")->AddComponent<Target>();
    // The child is both inactive and disabled, so the tests can see that the two flags are copied
    // separately from the fields.
    tpl = Build("Root")
              .Add<Holder>()
              .Child(Build("Child").Active(false).Add<Target>([](Target& t) {
                t.label = "child";
                t.SetEnabled(false);
              }))
              .Template();
    // The references can only be filled in once the tree is built, because they point at its own
    // parts.
    Ref<Transform> childT = tpl->GetTransform().Find("Child");
    Ref<Target> child = childT->GetComponent<Target>();
    Ref<Holder> h = tpl->GetComponent<Holder>();
    h->_root = tpl;
    h->_childTransform = childT;
    h->_child = child;
    h->_greeter = child;
    h->_outside = outside;
    // One list holds all three cases: a reference to remap, one to keep and an empty one.
    h->_targets = {child, outside, nullptr};
    h->_slot = {child, 3};
    h->_speed = 2.5f;
    // Values that would show up in a copy if runtime state were copied by mistake.
    h->runtimeCounter = 99;
    h->changed += Action<>([] {});
  }
};

TEST(Instantiate, RemapsReferencesInsideKeepsOutsideOnesAndStartsRuntimeStateFresh) {
  Fixture f;
  Ref<SceneObject> copy = Instantiate(f.tpl);

  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Name(), "Root(Clone)");
  Ref<Transform> childT = copy->GetTransform().Find("Child");
  ASSERT_TRUE(childT);  // children keep their names
  Ref<Target> child = childT->GetComponent<Target>();
  Ref<Holder> h = copy->GetComponent<Holder>();

  // From here to the slot, each reference must name the copy's own part, except `_outside`, the
  // second list entry and the empty third one.
  EXPECT_EQ(h->_root, copy);
  EXPECT_EQ(h->_childTransform, childT);
  EXPECT_EQ(h->_child, child);
  EXPECT_EQ(h->_greeter, Ref<IGreeter>(child));
  EXPECT_EQ(h->_outside, f.outside);
  ASSERT_EQ(h->_targets.size(), 3u);
  EXPECT_EQ(h->_targets[0], child);
  EXPECT_EQ(h->_targets[1], f.outside);
  EXPECT_TRUE(h->_targets[2].IsPlainNull());
  EXPECT_EQ(h->_slot.target, child);
  EXPECT_EQ(h->_slot.count, 3);
  EXPECT_EQ(h->_speed, 2.5f);
  EXPECT_EQ(child->label, "child");

  EXPECT_EQ(h->runtimeCounter, 0);
  EXPECT_TRUE(h->changed.Empty());
  EXPECT_TRUE(h->awoke);  // active copy: Awake ran inside Instantiate
  EXPECT_FALSE(child->GetSceneObject().ActiveSelf());
  EXPECT_FALSE(child->Enabled());

  // The template is untouched and still points into itself.
  Ref<Holder> th = f.tpl->GetComponent<Holder>();
  // Remapping must write to the copy only; the template's references and its runtime counter stay
  // as the fixture set them.
  EXPECT_EQ(th->_root, f.tpl);
  EXPECT_FALSE(th->awoke);
  EXPECT_EQ(th->runtimeCounter, 99);
  EXPECT_TRUE(f.tpl->IsTemplate());
  EXPECT_EQ(copy->GetScene(), &f.host.GetEngine().ActiveScene());
}

TEST(Instantiate, CopyOfALiveObjectAndOfOneComponent) {
  Fixture f;
  Ref<SceneObject> live = Instantiate(f.tpl);
  Ref<SceneObject> second = Instantiate(live);
  // Each copy adds its own suffix to the name of its original, so a copy of a copy carries two.
  EXPECT_EQ(second->Name(), "Root(Clone)(Clone)");
  // The live original's `_root` named itself, so the second copy must name itself too, not the
  // first copy or the template.
  EXPECT_EQ(second->GetComponent<Holder>()->_root, second);

  // A component's copy: the copied tree starts at its object, and the result is its twin.
  Ref<Target> child = live->GetTransform().Find("Child")->GetComponent<Target>();
  Ref<Target> twin = Instantiate(child);
  ASSERT_TRUE(twin);
  EXPECT_NE(twin, child);
  EXPECT_EQ(twin->GetSceneObject().Name(), "Child(Clone)");
  EXPECT_EQ(twin->label, "child");
  // The original sits under `live`, but a copy made without a parent becomes a root.
  EXPECT_EQ(twin->GetTransform().Parent(), nullptr);
}

TEST(Instantiate, PlacementUnderAParent) {
  Fixture f;
  Ref<SceneObject> parent = SceneObject::Create("Parent");
  parent->GetTransform().SetPosition({10.f, 0.f, 0.f});
  parent->GetTransform().SetLocalScale({2.f, 2.f, 2.f});
  f.tpl->GetTransform().SetLocalPosition({1.f, 2.f, 3.f});
  Transform* p = &parent->GetTransform();

  // The parent is at x = 10 with scale 2, so world = 10 + 2 * local on x and 2 * local on y and z.
  // Keeping local (1, 2, 3) gives world (12, 4, 6); keeping world (1, 2, 3) gives local ((1 - 10)
  // / 2, 2 / 2, 3 / 2) = (-4.5, 1, 1.5). World (5, 5, 5) gives local (-2.5, 2.5, 2.5) in the same
  // way.
  struct Case {
    const char* name;
    Ref<SceneObject> copy;
    Vector3 local, world;
  } cases[] = {
      {"no parent: a root at the original's world position", Instantiate(f.tpl), {1, 2, 3}, {1, 2, 3}},
      {"parent, local values kept", Instantiate(f.tpl, p, false), {1, 2, 3}, {12, 4, 6}},
      {"parent, world values kept", Instantiate(f.tpl, p, true), {-4.5f, 1, 1.5f}, {1, 2, 3}},
      {"world position given",
       Instantiate(f.tpl, Vector3{5, 5, 5}, Quaternion::identity(), p),
       {-2.5f, 2.5f, 2.5f},
       {5, 5, 5}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.copy->GetTransform().LocalPosition(), c.local);
    EXPECT_EQ(c.copy->GetTransform().Position(), c.world);
  }
  EXPECT_EQ(cases[1].copy->GetTransform().Parent(), p);
  // Four copies were made, but the first has no parent.
  EXPECT_EQ(p->ChildCount(), 3);
}

TEST(Instantiate, UnderATemplateTheCopyStaysATemplate) {
  Fixture f;
  Ref<SceneObject> holder = SceneObject::CreateTemplate("Holder");
  Ref<SceneObject> copy = Instantiate(f.tpl, &holder->GetTransform());
  EXPECT_TRUE(copy->IsTemplate());
  EXPECT_FALSE(copy->GetComponent<Holder>()->awoke);
  // Copying the holder itself brings the nested copy to life, so Awake, held back so far, now runs
  // on it. It is found as "Root(Clone)" because children get no further suffix.
  Ref<SceneObject> live = Instantiate(holder);
  EXPECT_TRUE(live->GetTransform().Find("Root(Clone)")->GetComponent<Holder>()->awoke);
}

TEST(Instantiate, NullOrDestroyedOriginalIsAnError) {
  HeadlessHost host;
  EXPECT_THROW(Instantiate(Ref<SceneObject>()), ArgumentNullError);
  Ref<SceneObject> gone = SceneObject::Create("Gone");
  Destroy(gone);
  // Destroyed objects go in the frame's destroy pass, so a step is needed before the reference
  // counts as destroyed. That case has its own error, apart from the one for an empty reference.
  host.Step();
  EXPECT_THROW(Instantiate(gone), DestroyedObjectError);
}

// A serialized field that lives outside the component (behind a pointer), next to one inside it.
class Boxed : public Behaviour {
  ENGYN_TYPE(Boxed, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("inside", inside);
    // Fields dereferences `box`, so it must never be null here; the initializer below gives each
    // component its own. Only the value is listed, not the pointer, so a copy keeps its own Box.
    v("boxed", box->value);
    v("root", root);
  }
  struct Box {
    int32_t value = 0;
  };
  int32_t inside = 0;
  std::unique_ptr<Box> box = std::make_unique<Box>();
  Ref<SceneObject> root;
};

TEST(Instantiate, FieldsOutsideTheComponentAreCopiedIntoTheCopysOwn) {
  HeadlessHost host;
  Ref<SceneObject> tpl = SceneObject::CreateTemplate("Boxed");
  Ref<Boxed> b = tpl->AddComponent<Boxed>();
  b->inside = 4;
  b->box->value = 9;
  b->root = tpl;
  Ref<SceneObject> made = Instantiate(tpl);
  Ref<Boxed> copy = made->GetComponent<Boxed>();
  EXPECT_EQ(copy->inside, 4);
  EXPECT_EQ(copy->box->value, 9);
  // The value is equal but the storage is not: a shared Box would let a change to one show in the
  // other.
  EXPECT_NE(copy->box.get(), b->box.get());
  EXPECT_EQ(copy->root, made);
}

// A copy's parts share their memory: a part held after the rest of its copy (and after the
// engine) is gone stays readable, and letting go of it frees the rest (the sanitizer build checks).
TEST(Instantiate, APartOfACopyOutlivesTheRestOfIt) {
  // Declared outside the inner block so that both references outlive the fixture and its engine.
  Ref<Target> kept;
  Ref<Transform> keptTransform;
  {
    Fixture f;
    for (int i = 0; i < 3; ++i) {
      Ref<SceneObject> copy = Instantiate(f.tpl);
      // The middle copy is the one held, so there are copies made and destroyed both before and
      // after it.
      if (i == 1) {
        keptTransform = copy->GetTransform().Find("Child");
        kept = keptTransform->GetComponent<Target>();
      }
      Destroy(copy);
    }
    f.host.StepFrames(2);
    // A reference to a destroyed object tests false yet is not plain null: it still holds the
    // object's memory, which is why Get() can be read below.
    ASSERT_FALSE(kept);
    EXPECT_FALSE(kept.IsPlainNull());
  }
  EXPECT_EQ(kept.Get()->label, "child");
  EXPECT_TRUE(keptTransform.Get()->IsDestroyed());
  // Both references hold on to the same copy, so its memory has to last until the second one is
  // reset.
  kept.Reset();
  keptTransform.Reset();
}

}  // namespace

namespace {

enum class Mood : int32_t { Calm, Busy };

// Plain fields side by side (copied as one block), a runtime field between two of them, and
// fields that need their own copy.
class Packed : public Behaviour {
  ENGYN_TYPE(Packed, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    // The order follows the members, but `runtime` lies between `f` and `m`. A block copy running
    // from `a` to `p` would overwrite it, so the copy has to be split there.
    Super::Fields(v);
    v("a", a);
    v("b", b);
    v("n", n);
    v("f", f);
    v("m", m);
    v("p", p);
    v("s", s);
    v("root", root);
    v("others", others);
  }
  bool a = false;
  bool b = false;
  int32_t n = 0;
  float f = 0;
  int runtime = 7;  // not serialized: every copy starts with 7
  Mood m = Mood::Calm;
  Vector3 p;
  std::string s;
  Ref<SceneObject> root;
  std::vector<Ref<Packed>> others;
};

// Builds a parent with `children` items, each with a Packed. Only the top one gets references:
// `root` to its own object and `others` to the items in child order, so others[i] can be checked
// against child i. The items' own references stay empty.
Ref<SceneObject> PackedTemplate(int children) {
  SceneBuilder b = Build("Packed").Add<Packed>();
  for (int i = 0; i < children; ++i) b.Child(Build("Item").Add<Packed>());
  Ref<SceneObject> tpl = b.Template();
  Ref<Packed> top = tpl->GetComponent<Packed>();
  top->root = tpl;
  for (const auto& child : tpl->GetTransform().Children())
    top->others.push_back(child->GetComponent<Packed>());
  return tpl;
}

}  // namespace

// The first copy of a class works its field copy out; later copies follow it and still read
// the template's current values.
TEST(Instantiate, EveryCopyOfAClassCopiesTheTemplatesCurrentFields) {
  HeadlessHost host;
  Ref<SceneObject> outside = SceneObject::Create("Outside");
  Ref<SceneObject> tpl = PackedTemplate(2);
  Ref<Packed> t = tpl->GetComponent<Packed>();
  struct Case {
    bool a, b;
    int32_t n;
    float f;
    Mood m;
    const char* s;
    bool rootOutside;
  };
  // Neighbouring rows differ in every field, so a value left from an earlier copy would be
  // noticed. The strings cover long, empty and short text, as a long one typically needs heap
  // storage of its own.
  const Case cases[] = {{true, false, 3, 1.5f, Mood::Busy, "first text longer than a short one", false},
                        {false, true, -8, -0.25f, Mood::Calm, "", true},
                        {true, true, 41, 9.f, Mood::Busy, "x", false}};
  for (const Case& c : cases) {
    t->a = c.a;
    t->b = c.b;
    t->n = c.n;
    t->f = c.f;
    t->m = c.m;
    t->p = Vector3(c.f, 2, 3);
    t->s = c.s;
    t->runtime = 99;
    // The reference switches between inside and outside from row to row, so whether to remap it
    // must be decided by its value on each copy, not remembered from the first.
    t->root = c.rootOutside ? outside : tpl;
    Ref<SceneObject> made = Instantiate(tpl);
    Ref<Packed> copy = made->GetComponent<Packed>();
    EXPECT_EQ(copy->a, c.a);
    EXPECT_EQ(copy->b, c.b);
    EXPECT_EQ(copy->n, c.n);
    EXPECT_EQ(copy->f, c.f);
    EXPECT_EQ(copy->m, c.m);
    EXPECT_EQ(copy->p, Vector3(c.f, 2, 3));
    EXPECT_EQ(copy->s, c.s);
    EXPECT_EQ(copy->runtime, 7);
    EXPECT_EQ(copy->root, c.rootOutside ? outside : made);
    ASSERT_EQ(copy->others.size(), 2u);
    EXPECT_EQ(copy->others[1], made->GetTransform().Children()[1]->GetComponent<Packed>());
    Destroy(made);
  }
  host.Step();
}

// A copy's component and child lists live in its block: they grow, reorder and give up children
// like any other, a destroyed copy's references are cleared, and a large copy's blocks are used
// again by the next one.
TEST(Instantiate, ACopysListsGrowReorderAndOutliveItsBlocks) {
  HeadlessHost host;
  Ref<SceneObject> tpl = PackedTemplate(3);
  Ref<SceneObject> made = Instantiate(tpl);
  Transform& root = made->GetTransform();
  // The copy starts with 3 children, so this makes 43 and forces the child list to outgrow its
  // starting room.
  for (int i = 0; i < 40; ++i) SceneObject::Create("Extra", root);
  Ref<SceneObject> first = root.Children()[0];
  for (int i = 0; i < 20; ++i) first->AddComponent<Target>();
  EXPECT_EQ(first->GetComponents<Target>().size(), 20u);
  // The third child goes to the front, which pushes the former first child to index 1.
  root.Children()[2]->GetTransform().SetSiblingIndex(0);
  EXPECT_EQ(root.Children()[1].get(), first.Get());
  Ref<SceneObject> other = SceneObject::Create("Other");
  // Leaving the copied tree takes the count from 43 to 42. It also has to save this child when the
  // rest of the copy is destroyed below.
  first->GetTransform().SetParent(&other->GetTransform());
  ASSERT_EQ(other->GetTransform().ChildCount(), 1);
  EXPECT_EQ(root.ChildCount(), 42);
  // Held across the destroy so that the component's fields can still be read afterwards.
  Ref<Packed> held = made->GetComponent<Packed>();
  Destroy(made);
  host.Step();
  EXPECT_TRUE(held.IsPlainNull() || !held);
  // If the fields kept their references, the copy's parts would hold each other in memory: `root`
  // names the very object that owns this component.
  EXPECT_EQ(held.Get()->root, nullptr) << "a destroyed copy's references are cleared";
  EXPECT_TRUE(held.Get()->others.empty() || !held.Get()->others[0]);
  EXPECT_EQ(first->GetComponents<Target>().size(), 20u) << "the child moved out lives on";

  Ref<SceneObject> large = PackedTemplate(600);
  // Each round destroys its copy, steps the host and drops its references before the next begins,
  // so the memory is free to be used again. Checking the last entry, index 599, shows that
  // remapping still reaches the end of the list in a reused block.
  for (int round = 0; round < 3; ++round) {
    Ref<SceneObject> copy = Instantiate(large);
    ASSERT_EQ(copy->GetTransform().ChildCount(), 600);
    Ref<Packed> top = copy->GetComponent<Packed>();
    EXPECT_EQ(top->root, copy);
    EXPECT_EQ(top->others[599], copy->GetTransform().Children()[599]->GetComponent<Packed>());
    Destroy(copy);
    host.Step();
  }
}
