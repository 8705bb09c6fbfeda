/*
 * Runs EngynObjectPool and its extension wrappers in a headless engine, following scene objects
 * from a template into a pool, out through Spawn, back through Recycle and away with DestroyPool.
 * A pool is found by its template, so calls through Ext and through EngynObjectPool reach the same
 * one. The fixture gives each test its own host and a Tooltip template whose Marker counts the
 * callbacks. Destroy and RecycleAfter take effect only as frames pass, so the tests step the host
 * before checking their results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/pooling/EngynObjectPool.hpp"
#include "framework/pooling/EngynObjectPoolExtensions.hpp"
#include "framework/pooling/IEngynRecyclable.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Time.hpp"
#include "platform/engyn/scene/TrailRenderer.hpp"

namespace {

using namespace Lanternfold::Pooling;
using Engyn::ParticleSystem;
using Engyn::Quaternion;
using Engyn::Ref;
using Engyn::SceneObject;
using Engyn::TrailRenderer;
using Engyn::Vector3;
using Ext = EngynObjectPoolExtensions;
using Call = ParticleSystem::Call;

// Counts what the pool tells it.
class Marker : public Engyn::Behaviour, public IEngynRecyclable {
  ENGYN_TYPE(Marker, (Engyn::Behaviour))
 public:
  int spawns = 0, recycles = 0;
  bool activeAtSpawn = false, activeAtRecycle = false;
  void OnSpawn() override {
    ++spawns;
    // Reads the state during the callback, since it may change again before the test can look.
    // Both callbacks are expected to find the object active.
    activeAtSpawn = GetSceneObject().ActiveSelf();
  }
  void OnRecycle() override {
    ++recycles;
    activeAtRecycle = GetSceneObject().ActiveSelf();
  }
};

// Keeps the list's order, so comparisons built on it check the order of the objects as well as
// which ones are there.
std::vector<std::string> Names(const EngynObjectPool::ObjectList& list) {
  std::vector<std::string> out;
  for (const auto& o : list) out.push_back(o->Name());
  return out;
}

class EngynObjectPoolTest : public ::testing::Test {
 protected:
  // Declared before the template so that the engine exists when the template is built and is torn
  // down after it.
  Engyn::HeadlessHost host;
  Ref<SceneObject> tooltip = Engyn::SceneBuilder("Tooltip").Add<Marker>().Template();
};

TEST_F(EngynObjectPoolTest, PoolsGrowNeverShrinkAndNameTheirObjects) {
  auto pool = EngynObjectPool::CreatePool(tooltip, 5);
  // The size is a minimum for the whole pool, not an amount to add: asking for 3 leaves the 5
  // alone, and asking for 8 below adds three more to the same pool.
  EngynObjectPool::CreatePool(tooltip, 3);
  EXPECT_EQ(pool->Count(), 5);
  EXPECT_EQ(EngynObjectPool::CreatePool(tooltip, 8), pool);
  EXPECT_EQ(Names(Ext::GetInactive(tooltip)),
            (std::vector<std::string>{"Tooltip (1)", "Tooltip (2)", "Tooltip (3)", "Tooltip (4)",
                                      "Tooltip (5)", "Tooltip (6)", "Tooltip (7)", "Tooltip (8)"}));
  EXPECT_EQ(pool->Container()->GetSceneObject().Name(), "Pool_Tooltip (8)");
  EXPECT_EQ(pool->Container()->Parent(), &EngynObjectPool::Instance()->GetTransform());
  EXPECT_EQ(EngynObjectPool::CountInactive(tooltip), 8);
  EXPECT_EQ(EngynObjectPool::CountAllInactive(), 8);
  EXPECT_EQ(EngynObjectPool::CreatePool(nullptr, 3), nullptr);
}

TEST_F(EngynObjectPoolTest, TheFirstSpawnMakesAPoolOfOneAndHandsItsMemberOut) {
  EXPECT_EQ(Ext::CountInactive(tooltip), 0);
  Ref<SceneObject> first = Ext::Spawn(tooltip);
  EXPECT_TRUE(EngynObjectPool::IsPoolCreated(tooltip));
  EXPECT_EQ(first->Name(), "Tooltip (1)");
  EXPECT_TRUE(first->ActiveSelf());
  // The pool's one member is already out, so this call has to make another. It goes straight out
  // too, which leaves the idle count at 0.
  Ref<SceneObject> second = Ext::Spawn(tooltip);
  EXPECT_EQ(second->Name(), "Tooltip (2)");
  EXPECT_EQ(EngynObjectPool::CountSpawned(tooltip), 2);
  EXPECT_EQ(EngynObjectPool::CountInactive(tooltip), 0);
  EXPECT_TRUE(EngynObjectPool::IsSpawned(first));
  EXPECT_FALSE(EngynObjectPool::IsInPoolAndInactive(first));

  // A missing or destroyed template gives nothing, and says nothing.
  EXPECT_FALSE(Ext::Spawn(Ref<SceneObject>()));
  Ref<SceneObject> gone = Engyn::SceneBuilder("Gone").Template();
  // Unlike the empty Ref above, this one still refers to an object that has been destroyed. Both
  // must give an empty result without logging an error.
  Engyn::DestroyImmediate(gone);
  EXPECT_FALSE(Ext::Spawn(gone));
  EXPECT_EQ(host.Log().Count(Engyn::LogType::Error), 0u);
}

TEST_F(EngynObjectPoolTest, SpawnAndRecyclePlaceTheObject) {
  tooltip->GetTransform().SetLocalScale({3, 3, 3});
  Ref<SceneObject> parent = SceneObject::Create("Panel");
  parent->GetTransform().SetPosition({10, 0, 0});
  parent->GetTransform().SetLocalScale({2, 2, 2});
  const Vector3 pos{1, 2, 3};
  const Quaternion rot = Quaternion::Euler({0, 0, 90});

  Ref<SceneObject> obj = Ext::Spawn(tooltip, &parent->GetTransform(), pos, rot);
  auto& t = obj->GetTransform();
  EXPECT_EQ(t.Parent(), &parent->GetTransform());
  EXPECT_EQ(t.LocalPosition(), pos);
  EXPECT_EQ(t.LocalRotation(), rot);
  // The parent is scaled by 2, so keeping a world scale of 3 takes a local scale of 1.5. Position
  // and rotation, in contrast, are applied as local values: the parent's 10 on x does not alter
  // them.
  EXPECT_EQ(t.LossyScale(), Vector3(3, 3, 3));  // its world scale kept under the scaled parent
  auto marker = obj->GetComponent<Marker>();
  EXPECT_EQ(marker->spawns, 1);
  EXPECT_TRUE(marker->activeAtSpawn);

  // Asking for 0 members never grows a pool, so this serves as a lookup of the one the spawn made.
  auto pool = EngynObjectPool::CreatePool(tooltip, 0);
  Ext::Recycle(obj);
  EXPECT_FALSE(obj->ActiveSelf());
  EXPECT_EQ(t.Parent(), pool->Container().Get());
  EXPECT_EQ(t.LocalPosition(), Vector3::zero());
  EXPECT_EQ(t.LocalRotation(), Quaternion::identity());
  // Recycling puts the template's local scale back, from 1.5 under the panel to 3 under the pool's
  // container.
  EXPECT_EQ(t.LocalScale(), Vector3(3, 3, 3));
  EXPECT_EQ(EngynObjectPool::CountInactive(tooltip), 1);
  EXPECT_EQ(marker->recycles, 1);
  EXPECT_TRUE(marker->activeAtRecycle);
  EXPECT_TRUE(EngynObjectPool::IsInPoolAndInactive(obj));

  // Again: told again, stacked once.
  Ext::Recycle(obj, true);
  EXPECT_EQ(marker->recycles, 2);
  EXPECT_EQ(EngynObjectPool::CountInactive(tooltip), 1);
  // The two spawns show that the second Recycle did not stack the object again: the first gets
  // obj, and the next finds nothing idle and makes a new one. A duplicate entry would have handed
  // obj out twice.
  EXPECT_EQ(Ext::Spawn(tooltip), obj);
  EXPECT_EQ(Ext::Spawn(tooltip)->Name(), "Tooltip (2)");
}

TEST_F(EngynObjectPoolTest, RecyclingAnObjectOfNoPoolDestroysItAtTheEndOfTheFrame) {
  Ref<SceneObject> loose = SceneObject::Create("Loose");
  Ext::Recycle(loose);
  EXPECT_TRUE(loose);
  // Recycle only schedules the destruction, so the Ref stays valid until this step. The queries
  // after it are given a dead reference and must answer false.
  host.Step();
  EXPECT_FALSE(loose);
  EXPECT_FALSE(EngynObjectPool::IsSpawned(loose));
  EXPECT_FALSE(EngynObjectPool::IsInPoolAndInactive(loose));
}

TEST_F(EngynObjectPoolTest, IdleObjectsDestroyedByOthersAreSkippedButStayMembers) {
  auto pool = EngynObjectPool::CreatePool(tooltip, 2);
  auto idle = Ext::GetInactive(tooltip);
  Engyn::Destroy(idle[1]);  // the top of the stack
  host.Step();
  // Finds the destroyed object on top of the stack, passes over it and takes idle[0]. The next
  // spawn has nothing left and makes number 3.
  Ref<SceneObject> a = Ext::Spawn(tooltip);
  Ref<SceneObject> b = Ext::Spawn(tooltip);
  EXPECT_EQ(a, idle[0]);
  EXPECT_EQ(b->Name(), "Tooltip (3)");
  // Two spawned plus the destroyed one make 3. Dead members keep their place in the count, and
  // that is why the new object was not named "Tooltip (2)".
  EXPECT_EQ(pool->Count(), 3);
  EXPECT_EQ(Ext::GetSpawned(tooltip).size(), 2u);
  EXPECT_EQ(Ext::GetInactive(tooltip).size(), 1u);  // the destroyed one, not spawned
}

TEST_F(EngynObjectPoolTest, ListsAreEmptiedUnlessAppending) {
  Ext::Spawn(tooltip);
  EngynObjectPool::ObjectList list{SceneObject::Create("Earlier")};
  Ext::GetSpawned(tooltip, list, true);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Earlier", "Tooltip (1)"}));
  Ext::GetSpawned(tooltip, list);
  EXPECT_EQ(Names(list), (std::vector<std::string>{"Tooltip (1)"}));
  Ref<SceneObject> other = Engyn::SceneBuilder("Other").Template();
  // This template has no pool, so there is nothing to append, and the list must come back with its
  // earlier entry intact.
  EXPECT_EQ(Names(Ext::GetInactive(other, list, true)), (std::vector<std::string>{"Tooltip (1)"}));
}

TEST_F(EngynObjectPoolTest, RecycleAllTakesBackWhatIsOut) {
  Ref<SceneObject> cell = Engyn::SceneBuilder("Cell").Template();
  Ext::Spawn(tooltip);
  Ext::Spawn(tooltip);
  Ext::Spawn(cell);
  Ext::RecycleAll(tooltip);
  EXPECT_EQ(Ext::CountSpawned(tooltip), 0);
  EXPECT_EQ(Ext::CountSpawned(cell), 1);
  Ext::Spawn(tooltip);
  EngynObjectPool::RecycleAll();
  // Two tooltips were idle and one went out again, so the call takes back that one and the cell: 2
  // + 1 = 3.
  EXPECT_EQ(EngynObjectPool::CountAllInactive(), 3);
}

TEST_F(EngynObjectPoolTest, DestroyingAPoolTellsOfEachMemberStillThere) {
  std::vector<std::string> told;
  EngynObjectPool::GameObjectCallback callback = [&](const Ref<SceneObject>& o) {
    told.push_back(o->Name());
  };
  auto pool = EngynObjectPool::CreatePool(tooltip, 3, callback);
  Ref<SceneObject> out = Ext::Spawn(tooltip);
  // The spawn took the top of the stack, number 3, and left 1 and 2 idle. Destroying the first of
  // these leaves numbers 2 and 3 for the callback to report, one idle and one out.
  Engyn::Destroy(Ext::GetInactive(tooltip)[0]);
  host.Step();
  // The members are gathered before the pool goes, since it cannot list them afterwards. Appending
  // puts the idle ones after the spawned one, so the check below covers both kinds.
  auto members = Ext::GetSpawned(tooltip);
  Ext::GetInactive(tooltip, members, true);

  EXPECT_TRUE(Ext::DestroyPool(tooltip));
  EXPECT_EQ(told, (std::vector<std::string>{"Tooltip (2)", "Tooltip (3)"}));
  EXPECT_FALSE(EngynObjectPool::IsPoolCreated(tooltip));
  EXPECT_FALSE(Ext::DestroyPool(tooltip));
  EXPECT_EQ(pool->Count(), 0);
  host.Step();
  for (const auto& m : members) EXPECT_FALSE(m) << m.Get()->Name();
  EXPECT_FALSE(pool->Container());

  // By one of its objects; false for an object of no pool.
  Ref<SceneObject> cell = Ext::Spawn(Engyn::SceneBuilder("Cell").Template());
  EXPECT_FALSE(Ext::DestroyPoolFromInstance(SceneObject::Create("Loose")));
  EXPECT_TRUE(Ext::DestroyPoolFromInstance(cell));
  EXPECT_EQ(EngynObjectPool::CountAllInactive(), 0);
}

// The effects of a spawned object restart: the active particle systems are stopped, cleared
// and muted, then played and unmuted; inactive ones are left alone; the trails of active
// objects are cleared; only the object's own IEngynRecyclable components are told.
TEST_F(EngynObjectPoolTest, SpawningRestartsTheEffects) {
  Ref<SceneObject> effect =
      Engyn::SceneBuilder("Effect")
          .Add<Marker>()
          .Child(Engyn::SceneBuilder("Fx").Add<ParticleSystem>().Add<TrailRenderer>())
          .Child(Engyn::SceneBuilder("Off").Active(false).Add<ParticleSystem>().Add<TrailRenderer>())
          .Child(Engyn::SceneBuilder("Nested").Add<Marker>())
          .Template();
  EngynObjectPool::CreatePool(effect, 1);
  Ref<SceneObject> idle = Ext::GetInactive(effect)[0];
  auto fx = idle->GetTransform().Find("Fx")->GetComponent<ParticleSystem>();
  auto off = idle->GetTransform().Find("Off")->GetComponent<ParticleSystem>();
  // The pool has one member, so the spawn below must reuse this object. Dropping the calls logged
  // so far leaves a record of that spawn alone.
  fx->ClearCalls();
  off->ClearCalls();

  Ref<SceneObject> obj = Ext::Spawn(effect);
  ASSERT_EQ(obj, idle);
  // The first and last Play are play-on-awake, from the activation and from the final
  // deactivate and activate.
  EXPECT_EQ(fx->Calls(), (std::vector<Call>{Call::Play, Call::Stop, Call::Clear, Call::EmissionOff,
                                            Call::Play, Call::EmissionOn, Call::Play}));
  EXPECT_TRUE(fx->IsPlaying());
  EXPECT_TRUE(fx->IsEmitting());
  EXPECT_TRUE(off->Calls().empty());
  EXPECT_EQ(idle->GetTransform().Find("Fx")->GetComponent<TrailRenderer>()->ClearCount(), 1);
  EXPECT_EQ(idle->GetTransform().Find("Off")->GetComponent<TrailRenderer>()->ClearCount(), 0);
  EXPECT_EQ(obj->GetComponent<Marker>()->spawns, 1);
  EXPECT_EQ(idle->GetTransform().Find("Nested")->GetComponent<Marker>()->spawns, 0);
}

TEST_F(EngynObjectPoolTest, RecycleAfterWaitsInScaledTime) {
  Ref<SceneObject> obj = Ext::Spawn(tooltip);
  Engyn::Time::SetTimeScale(0);
  EngynObjectPool::RecycleAfter(obj, 0.5f);
  host.StepFrames(60);
  EXPECT_TRUE(EngynObjectPool::IsSpawned(obj));  // game time stopped: it waits
  Engyn::Time::SetTimeScale(1);
  // 20 frames of 0.02 s make 0.4 s, short of the 0.5 s delay. The 6 frames further down bring it
  // to 0.52 s, past it. The 60 frames at time scale 0 counted for nothing.
  host.StepFrames(20, 0.02);
  EXPECT_TRUE(EngynObjectPool::IsSpawned(obj));
  host.StepFrames(6, 0.02);
  EXPECT_TRUE(EngynObjectPool::IsInPoolAndInactive(obj));
}

TEST(EngynObjectPool, StartupPoolsAreMadeOnceInTheirMode) {
  struct Case {
    EngynObjectPool::StartupPoolModeEnum mode;
    int afterPlacing, afterFirstFrame;
  };
  // AWAKE fills the pool as soon as the component is placed in the scene; START leaves it empty
  // until the first frame has run.
  const Case cases[] = {{EngynObjectPool::StartupPoolModeEnum::AWAKE, 2, 2},
                        {EngynObjectPool::StartupPoolModeEnum::START, 0, 2}};
  for (const Case& k : cases) {
    // A host for each case, so the second component does not meet the instance or the pools of the
    // first.
    Engyn::HeadlessHost own;
    Ref<SceneObject> prefab = Engyn::SceneBuilder("Cell").Template();
    Ref<EngynObjectPool> component = Engyn::SceneBuilder("Pools")
                                         .Add<EngynObjectPool>([&](EngynObjectPool& p) {
                                           // The settings go in through the builder because they
                                           // must be there before the component wakes: in AWAKE
                                           // mode the pool is already expected to be full when
                                           // Spawn returns.
                                           p.StartupPoolMode = k.mode;
                                           p.StartupPools = {{2, prefab}};
                                         })
                                         .Spawn()
                                         ->GetComponent<EngynObjectPool>();
    EXPECT_EQ(EngynObjectPool::CountInactive(prefab), k.afterPlacing);
    own.Step();
    EXPECT_EQ(EngynObjectPool::CountInactive(prefab), k.afterFirstFrame);
    EngynObjectPool::Instance()->CreateStartupPools();  // once per instance
    EXPECT_EQ(EngynObjectPool::CountInactive(prefab), 2);
    EXPECT_EQ(EngynObjectPool::Instance(), component);
  }
}

TEST_F(EngynObjectPoolTest, WithoutAnInstanceNoPoolCanBeHad) {
  Ref<SceneObject> instance{&EngynObjectPool::Instance()->GetSceneObject()};
  Engyn::Destroy(instance);
  host.Step();
  // The template is valid here, so the failure is logged as an error, whereas a missing or
  // destroyed template fails silently.
  EXPECT_FALSE(Ext::Spawn(tooltip));
  EXPECT_TRUE(host.Log().Contains(
      Engyn::LogType::Error,
      "Unable to create pool for prefab <color=magenta>Tooltip</color>. Object not instantiated!!!"));
}

TEST_F(EngynObjectPoolTest, ComponentFormsWorkOnTheComponentsObject) {
  Ref<Marker> marker = tooltip->GetComponent<Marker>();
  EXPECT_EQ(Ext::CountInactive(marker), 0);
  EXPECT_EQ(Ext::CountSpawned(marker), 0);
  Ext::CreatePool(marker, 2);
  // Takes the template's component and returns the matching component of the copy, so the result
  // is a different Marker from the one passed in.
  Ref<Marker> spawned = Ext::Spawn(marker, Vector3{1, 0, 0});
  ASSERT_TRUE(spawned);
  EXPECT_NE(spawned, marker);
  EXPECT_EQ(spawned->GetTransform().LocalPosition(), Vector3(1, 0, 0));
  EXPECT_EQ(Ext::CountSpawned(marker), 1);
  Ext::Recycle(spawned);
  EXPECT_EQ(Ext::CountInactive(marker), 2);
  EXPECT_FALSE(Ext::Spawn(Ref<Marker>()));
  // Finds the pool through an idle member's component. With the pool gone, the same request by
  // template on the next line has nothing to destroy and returns false.
  EXPECT_TRUE(Ext::DestroyPoolFromInstance(spawned));
  EXPECT_FALSE(Ext::DestroyPool(marker));
}

}  // namespace
