#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Engyn;

class IScore {
 public:
  virtual ~IScore() = default;
  virtual int Score() const = 0;
};

class Counter : public Behaviour, public IScore {
  ENGYN_TYPE(Counter, (Engyn::Behaviour))
 public:
  int Score() const override { return 7; }
  int ticks = 0;

 protected:
  void Update() override { ++ticks; }
};

// Two of these pointing at each other form a cycle that only the destroy scrub breaks.
class Link : public Behaviour {
  ENGYN_TYPE(Link, (Engyn::Behaviour))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("other", other);
    v("owner", owner);
  }
  Ref<Link> other;
  Ref<SceneObject> owner;
};

TEST(Ref, DestroyedObjectStaysUsableUntilTheFlushThenEveryHandleReadsNone) {
  HeadlessHost host;
  Ref<SceneObject> a = SceneObject::Create("A");
  Ref<Counter> counter = a->AddComponent<Counter>();
  Ref<IScore> score = counter;
  Ref<SceneObject> child = SceneObject::Create("Child", a->GetTransform());
  Ref<Transform> childTransform(&child->GetTransform());
  WeakRef<Counter> weak = counter;

  Destroy(a);
  EXPECT_TRUE(a);
  EXPECT_EQ(a->GetComponent<Counter>(), counter);
  EXPECT_EQ(score->Score(), 7);
  host.Step();  // destroy runs at the end of this frame; the object still updates in it
  EXPECT_EQ(counter.Get()->ticks, 1);

  for (bool alive : {static_cast<bool>(a), static_cast<bool>(counter), static_cast<bool>(score),
                     static_cast<bool>(child), static_cast<bool>(childTransform), static_cast<bool>(weak)})
    EXPECT_FALSE(alive);
  EXPECT_TRUE(a == nullptr);
  EXPECT_TRUE(score == nullptr);
  EXPECT_FALSE(a.IsPlainNull());  // destroyed, not never set
  EXPECT_TRUE(Ref<SceneObject>().IsPlainNull());
  EXPECT_EQ(a, Ref<SceneObject>());  // a destroyed object counts as none
  EXPECT_FALSE(weak.IsPlainNull());
  host.Step();
  EXPECT_EQ(counter.Get()->ticks, 1);
}

// Equality changes when objects are destroyed (every destroyed handle equals none), so no
// hash can agree with it: refs are not hashable; unordered containers key by instance id.
TEST(Ref, IsNotHashableSinceDestructionChangesEquality) {
  HeadlessHost host;
  Ref<SceneObject> a = SceneObject::Create("A");
  Ref<SceneObject> b = SceneObject::Create("B");
  Destroy(a);
  Destroy(b);
  host.Step();
  EXPECT_EQ(a, b);
  EXPECT_FALSE(std::is_default_constructible_v<std::hash<Ref<SceneObject>>>);
}

TEST(Ref, UseAfterDestroyThrowsTheDestroyedObjectErrorNamingTheObject) {
  HeadlessHost host;
  Ref<SceneObject> a = SceneObject::Create("Board");
  Ref<Counter> counter = a->AddComponent<Counter>();
  Ref<IScore> score = counter;
  Destroy(a);
  host.Step();

  auto expectDestroyed = [](const std::function<void()>& use) {
    try {
      use();
      ADD_FAILURE() << "no exception";
    } catch (const DestroyedObjectError& e) {
      EXPECT_NE(std::string(e.what()).find("\"Board\""), std::string::npos) << e.what();
    }
  };
  expectDestroyed([&] { a->SetActive(false); });
  expectDestroyed([&] { (void)counter->ticks; });
  expectDestroyed([&] { (void)score->Score(); });
  // Engine calls through the raw pointer of a zombie throw too; its own methods still run.
  expectDestroyed([&] { a.Get()->GetComponent<Counter>(); });
  expectDestroyed([&] { a.Get()->AddComponent<Counter>(); });
  expectDestroyed([&] { counter.Get()->GetSceneObject(); });
  EXPECT_EQ(score.Get()->Score(), 7);
  EXPECT_THROW((void)Ref<Counter>()->ticks, NullReferenceError);
  Destroy(a);  // again: nothing
  host.Step();
}

TEST(Ref, DestroyClearsSerializedReferencesSoDestroyedCyclesAreFreed) {
  HeadlessHost host;
  const int64_t before = HeadlessHost::ZombieCount();
  {
    Ref<SceneObject> a = SceneObject::Create("A");
    Ref<SceneObject> b = SceneObject::Create("B");
    Ref<Link> la = a->AddComponent<Link>();
    Ref<Link> lb = b->AddComponent<Link>();
    la->other = lb;
    la->owner = a;
    lb->other = la;
    lb->owner = b;
    Destroy(a);
    Destroy(b);
    host.Step();
    EXPECT_GT(HeadlessHost::ZombieCount(), before);  // still held here
    EXPECT_TRUE(la.Get()->other.IsPlainNull());
  }
  EXPECT_EQ(HeadlessHost::ZombieCount(), before);
}

// A template dropped without a destroy, whose child's component holds the root's component
// while that one holds the child: the whole tree is freed.
TEST(Ref, ATemplateDroppedWithoutADestroyFreesAChildThatRefersBackToItsRoot) {
  HeadlessHost host;
  WeakRef<SceneObject> child;
  WeakRef<Link> rootLink;
  {
    Ref<SceneObject> root = SceneObject::CreateTemplate("T");
    Ref<SceneObject> c = SceneObject::Create("C", root->GetTransform());
    Ref<Link> lr = root->AddComponent<Link>();
    Ref<Link> lc = c->AddComponent<Link>();
    lr->owner = c;
    lc->other = lr;
    child = c;
    rootLink = lr;
  }
  EXPECT_TRUE(child.Lock().IsPlainNull());
  EXPECT_TRUE(rootLink.Lock().IsPlainNull());
}

TEST(Ref, DestroyImmediateAndDelayedDestroy) {
  HeadlessHost host;
  Ref<SceneObject> now = SceneObject::Create("Now");
  DestroyImmediate(now);
  EXPECT_FALSE(now);

  Ref<SceneObject> later = SceneObject::Create("Later");
  Destroy(later, 0.5f);
  host.StepFrames(20);  // 1/3 s
  EXPECT_TRUE(later);
  EXPECT_TRUE(host.StepUntil([&] { return !later; }, 20));
  EXPECT_GE(Time::time(), 0.5f);
}

TEST(Ref, TheTransformCannotBeDestroyedAlone) {
  HeadlessHost host;
  Ref<SceneObject> a = SceneObject::Create("A");
  Ref<Transform> t = a->GetComponent<Transform>();
  Destroy(t);
  host.Step();
  EXPECT_TRUE(t);
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "transform of \"A\""));
}

}  // namespace
