/*
 * Follows one singleton component, Keeper, through creation on demand, scene loads, duplicates,
 * destruction and a new engine run. Its hooks append to a shared list, which the tests compare to
 * see which lifecycle steps ran and for which object. Started hooks and deferred destruction need
 * the host to step, so most checks follow a Step call. The last test covers the format and
 * filtering of the print helpers.
 */
#include "framework/dependency/SceneletSingleton.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace {

using Engyn::LogType;
using Engyn::Ref;
using Engyn::SceneObject;
using Lanternfold::Utils::SceneletSingleton;

std::vector<std::string> g_hooks;

class Keeper final : public SceneletSingleton<Keeper> {
  ENGYN_TYPE(Keeper, (SceneletSingleton<Keeper>))
 public:
  void Say(int n) { PrintError("value {0}", n); }

 protected:
  void SingletonAwakened() override { g_hooks.push_back("awakened " + Name()); }
  void SingletonStarted() override { g_hooks.push_back("started " + Name()); }
  void SingletonDestroyed() override { g_hooks.push_back("destroyed " + Name()); }
};

struct SceneletSingletonTest : testing::Test {
  // The host member is constructed before this body runs, so the list is empty when the test
  // itself begins.
  SceneletSingletonTest() { g_hooks.clear(); }
  Engyn::HeadlessHost host;
};

TEST_F(SceneletSingletonTest, InstanceMakesItsObjectOnceAndKeepsItAcrossLoads) {
  Ref<Keeper> first = Keeper::Instance();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Name(), "__Keeper (Singleton)");
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_TRUE(first->GetSceneObject().GetScene()->IsPersistent());
  EXPECT_TRUE(Keeper::IsAwakened());
  // Instance awakens the component at once, while its start waits for the next step of the host.
  EXPECT_FALSE(Keeper::IsStarted());
  host.Step();
  EXPECT_TRUE(Keeper::IsStarted());
  EXPECT_EQ(g_hooks,
            (std::vector<std::string>{"awakened __Keeper (Singleton)", "started __Keeper (Singleton)"}));

  Engyn::SceneManager::AddToBuildList("Other", [] { return std::vector<Ref<SceneObject>>{}; });
  Engyn::SceneManager::LoadScene("Other");
  host.Step();
  EXPECT_EQ(Keeper::Instance(), first);
}

TEST_F(SceneletSingletonTest, ASceneLoadedAgainBringsADuplicateWhoseComponentIsDestroyed) {
  Engyn::SceneManager::AddToBuildList("Loading", [] {
    // Tracing is switched on here because the Log and Warning lines checked below stay hidden
    // without it.
    return std::vector<Ref<SceneObject>>{
        Engyn::Build("Holder").Add<Keeper>([](Keeper& k) { k.PrintTrace = true; }).Template()};
  });
  Engyn::SceneManager::LoadScene(0);
  host.Step();
  Ref<Keeper> first = Keeper::Instance();
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GetSceneObject().GetScene()->IsPersistent());
  EXPECT_TRUE(host.Log().Contains(LogType::Log, "][KEEPER] Awake Keeper on Holder </b>"));

  Engyn::SceneManager::LoadScene(0);  // a restart
  host.Step();
  host.Step();
  EXPECT_EQ(Keeper::Instance(), first);
  EXPECT_TRUE(host.Log().Contains(
      LogType::Warning, "][KEEPER] Keeper on Holder is a duplicated instance and will be ignored </b>"));
  std::vector<Ref<SceneObject>> holders;
  // The first Holder moved to the persistent scene, so the one found among this scene's roots
  // belongs to the duplicate.
  for (const auto& root : Engyn::SceneManager::GetSceneAt(0)->GetRootObjects())
    if (root->Name() == "Holder") holders.push_back(root);
  ASSERT_EQ(holders.size(), 1u) << "the duplicate's object stays";
  EXPECT_FALSE(holders[0]->GetComponent<Keeper>()) << "its component goes";
  // The duplicate adds no line, not even a "destroyed" one, although its component was removed.
  EXPECT_EQ(g_hooks, (std::vector<std::string>{"awakened Holder", "started Holder"})) << "hooks run once";
}

TEST_F(SceneletSingletonTest, ASecondComponentOnTheInstancesObjectIsNoDuplicate) {
  Ref<Keeper> first = Keeper::Instance();
  first->GetSceneObject().AddComponent<Keeper>();
  host.Step();
  // Both components survive, yet the hooks ran for the first one alone: duplicates are judged by
  // their object, not by the component.
  EXPECT_EQ(first->GetSceneObject().GetComponents<Keeper>().size(), 2u);
  EXPECT_EQ(g_hooks,
            (std::vector<std::string>{"awakened __Keeper (Singleton)", "started __Keeper (Singleton)"}));
}

TEST_F(SceneletSingletonTest, AfterItsDestructionThereIsNoInstanceForTheRestOfTheRun) {
  Ref<Keeper> first = Keeper::Instance();
  // A duplicate made at run time is destroyed too; its destruction is no destruction of the root.
  Ref<Keeper> stray = SceneObject::Create("Stray")->AddComponent<Keeper>();
  host.Step();
  // The Ref tests false once its component is destroyed, even though the test still holds it.
  EXPECT_FALSE(stray);
  EXPECT_FALSE(Keeper::IsDestroyed());

  Engyn::Destroy(&first->GetSceneObject());
  host.Step();
  EXPECT_TRUE(Keeper::IsDestroyed());
  // After the root's destruction Instance gives null instead of making a replacement, which a late
  // caller must expect.
  EXPECT_EQ(Keeper::Instance(), nullptr);
  EXPECT_FALSE(SceneObject::Find("__Keeper (Singleton)")) << "no new object is made";
  EXPECT_EQ(g_hooks,
            (std::vector<std::string>{"awakened __Keeper (Singleton)", "started __Keeper (Singleton)",
                                      "destroyed __Keeper (Singleton)"}));
}

TEST(SceneletSingleton, EachRunOfTheEngineStartsWithNoInstance) {
  {
    // The inner scope ends this host before the next one is built, so the destroyed mark must be
    // reset between runs for the checks below to hold.
    Engyn::HeadlessHost host;
    Engyn::Destroy(&Keeper::Instance()->GetSceneObject());
    host.Step();
    EXPECT_EQ(Keeper::Instance(), nullptr);
  }
  Engyn::HeadlessHost host;
  EXPECT_FALSE(Keeper::IsDestroyed());
  EXPECT_TRUE(Keeper::Instance());
}

TEST_F(SceneletSingletonTest, PrintLinesCarryTheFrameAndTheTypeAndOnlyErrorsIgnorePrintTrace) {
  // Three frames have passed before anything is printed, which gives the [3] in the expected
  // lines.
  host.StepFrames(3);
  Ref<Keeper> k = Keeper::Instance();
  k->PrintLog("hidden {0}", 1);
  k->PrintWarn("hidden {0}", 2);
  k->Say(7);
  EXPECT_EQ(host.Log().Messages(LogType::Error), std::vector<std::string>{"<b>[3][KEEPER] value 7 </b>"});
  // Both "hidden" lines were dropped while PrintTrace was off; the error from Say came through
  // regardless.
  EXPECT_EQ(host.Log().Count(LogType::Log) + host.Log().Count(LogType::Warning), 0u);
  k->PrintTrace = true;
  k->PrintWarn("shown {0}", 2);
  EXPECT_EQ(host.Log().Messages(LogType::Warning), std::vector<std::string>{"<b>[3][KEEPER] shown 2 </b>"});
}

}  // namespace
