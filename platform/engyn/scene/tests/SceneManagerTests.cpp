/*
 * Checks when scene loads and unloads take effect, in what order, and what a failed one leaves
 * behind. Requests made through SceneManager are carried out while the host steps frames, so tests
 * look at the state both before and after a step. The build list holds functions that make root
 * templates, and the Probe on each root writes its Awake, Start and OnDestroy to a shared log. The
 * fixture clears that log and fills the build list before each test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Routine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/scene/Time.hpp"

namespace {

using namespace Engyn;

std::vector<std::string> g_log;

class Probe : public Behaviour {
  ENGYN_TYPE(Probe, (Engyn::Behaviour))
 protected:
  // The suffix appears only if "Second" can already be found. If roots woke one by one as they
  // were added, "Awake First" would lack it.
  void Awake() override {
    // Every object of the scene is there when the first Awake runs.
    g_log.push_back("Awake " + GetSceneObject().Name() + (SceneObject::Find("Second") ? " sees Second" : ""));
  }
  void Start() override { g_log.push_back("Start " + GetSceneObject().Name()); }
  void OnDestroy() override { g_log.push_back("OnDestroy " + GetSceneObject().Name()); }
};

// A scene of one root per name, each with a Probe.
SceneBuildFunction Roots(std::vector<std::string> names) {
  // Holds its own copy of the names because it runs at load time, after the argument is gone. It
  // builds new roots on each call, as scene B is loaded twice in one test.
  return [names] {
    std::vector<Ref<SceneObject>> roots;
    for (const auto& n : names) roots.push_back(Build(n).Add<Probe>().Template());
    return roots;
  };
}

struct Fixture : testing::Test {
  HeadlessHost host;
  // The order of registration gives the build index: Loading 0, A 1, B 2, Broken 3. Tests rely on
  // B having index 2 and on an error text that speaks of 4 scenes.
  Fixture() {
    g_log.clear();
    SceneManager::AddToBuildList("Loading", Roots({"Splash"}));
    SceneManager::AddToBuildList("A", Roots({"First", "Second"}));
    SceneManager::AddToBuildList("B", Roots({"BRoot"}));
    // Registering this succeeds; the exception comes only when a load calls the function.
    SceneManager::AddToBuildList("Broken", []() -> std::vector<Ref<SceneObject>> {
      throw std::runtime_error("the scene file is broken");
    });
  }
  // Names come in the order the manager lists its scenes. "Main" is there before a test loads
  // anything and stays first after additive loads.
  std::vector<std::string> LoadedNames() {
    std::vector<std::string> out;
    for (int i = 0; i < SceneManager::SceneCount(); ++i) out.push_back(SceneManager::GetSceneAt(i)->Name());
    return out;
  }
};

using SceneLoads = Fixture;

Routine WaitFor(std::shared_ptr<SceneOperation> op) {
  co_yield op;
  g_log.push_back("routine resumed in frame " + std::to_string(Time::frameCount()));
}

// With three load frames, progress rises by 0.9 / 3 = 0.3 a frame and reaches 0.9 in frame 3. It
// stays there in frames 4 and 5, until activation is allowed and frame 6 finishes the load.
TEST_F(SceneLoads, AsyncLoadHoldsAtNinetyUntilActivationIsAllowedAndLaterLoadsWaitBehindIt) {
  SceneManager::SetAsyncLoadFrames(3);
  std::shared_ptr<SceneOperation> held = SceneManager::LoadSceneAsync("A", LoadSceneMode::Additive);
  ASSERT_TRUE(held);
  // Has to come before the first step that could activate the scene, or the load would finish
  // without being held.
  held->SetAllowSceneActivation(false);
  std::shared_ptr<SceneOperation> next = SceneManager::LoadSceneAsync("B", LoadSceneMode::Additive);
  int completions = 0;
  held->OnCompleted([&](AsyncOperation&) { ++completions; });
  SceneObject::Create("Waiter")->AddComponent<Probe>()->StartCoroutine(WaitFor(held));

  const std::vector<float> expected = {0.3f, 0.6f, 0.9f, 0.9f, 0.9f};
  for (float progress : expected) {
    host.Step();
    EXPECT_FLOAT_EQ(held->Progress(), progress) << "frame " << Time::frameCount();
    EXPECT_FALSE(held->IsDone());
    EXPECT_FALSE(next->IsDone()) << "a held load keeps the later ones waiting";
    EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr);
  }
  // EXPECT_FLOAT_EQ in the loop accepts tiny rounding differences, so the exact value is checked
  // separately.
  EXPECT_EQ(held->Progress(), 0.9f) << "exactly, so a wait for 0.9 ends";
  held->SetAllowSceneActivation(true);
  host.Step();
  EXPECT_TRUE(held->IsDone());
  EXPECT_FLOAT_EQ(held->Progress(), 1.f);
  EXPECT_TRUE(next->IsDone()) << "and follow it in the same frame";
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Main", "A", "B"}));
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneByName("Main"))
      << "additive keeps the active scene";
  // Searched for rather than compared as a whole, since the Probes also log their own Awake and
  // Start. Five held frames and the activating one make frame 6.
  EXPECT_NE(std::find(g_log.begin(), g_log.end(), "routine resumed in frame 6"), g_log.end());
}

TEST_F(SceneLoads, SingleLoadAtTheNextFrameKeepsOnlyPersistentObjects) {
  std::vector<std::string> events;
  auto loaded = SceneManager::SceneLoaded().Subscribe([&](Scene& s, LoadSceneMode mode) {
    events.push_back("loaded " + s.Name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
  });
  auto changed = SceneManager::ActiveSceneChanged().Subscribe([&](Scene& previous, Scene& next) {
    events.push_back("active " + previous.Name() + " -> " + next.Name());
  });

  SceneManager::LoadScene("A");
  EXPECT_EQ(SceneManager::GetSceneByName("A"), nullptr) << "applied at the next frame";
  host.Step();
  // All Awakes come before the first Start, and both happen within the one frame that applies the
  // load.
  EXPECT_EQ(g_log, (std::vector<std::string>{"Awake First sees Second", "Awake Second sees Second",
                                             "Start First", "Start Second"}));
  Ref<SceneObject> first = SceneObject::Find("First");
  Ref<SceneObject> keeper = SceneObject::Create("Keeper");
  Ref<SceneObject> keptChild = SceneObject::Create("KeptChild", keeper->GetTransform());
  // Only the parent is marked; its child survives the next load because it belongs to the same
  // tree.
  KeepAcrossSceneLoads(keeper);
  Ref<SceneObject> extra = SceneObject::Create("Extra");  // made at run time in A

  g_log.clear();
  // Loads by build index, here 2, where the load of A above went by name.
  SceneManager::LoadScene(SceneManager::GetBuildIndexByName("B"));
  EXPECT_TRUE(first) << "nothing goes before the next frame";
  host.Step();
  EXPECT_FALSE(first);
  EXPECT_FALSE(extra);
  EXPECT_TRUE(keeper);
  EXPECT_TRUE(keptChild);
  EXPECT_TRUE(SceneObject::Find("BRoot"));
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"B"}));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "B");
  EXPECT_EQ(SceneManager::GetActiveScene().BuildIndex(), 2);
  // The old scene's objects are destroyed before the new scene's wake. "Extra" and "Keeper" have
  // no Probe and leave no entry.
  EXPECT_EQ(g_log,
            (std::vector<std::string>{"OnDestroy First", "OnDestroy Second", "Awake BRoot", "Start BRoot"}));
  // For each single load the active scene changes first and the loaded event follows, so a loaded
  // handler already finds the new scene active.
  EXPECT_EQ(events, (std::vector<std::string>{"active Main -> A", "loaded A single", "active A -> B",
                                              "loaded B single"}));
}

TEST_F(SceneLoads, AdditiveLoadsMakeInstancesAndUnloadsGoByNameOrScene) {
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  SceneManager::LoadScene("B", LoadSceneMode::Additive);
  host.Step();
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Main", "B", "B"}));
  EXPECT_EQ(SceneObject::FindComponents<Probe>().size(), 2u);

  // Kept as a pointer to tell apart two scenes with the same name. Its index moves from 2 to 1
  // once the first B is gone, but the scene object stays at the same address.
  Scene* secondB = SceneManager::GetSceneAt(2);
  EXPECT_TRUE(SceneManager::SetActiveScene(*secondB));
  // The persistent scene is refused as the active one, and the second B remains active.
  EXPECT_FALSE(SceneManager::SetActiveScene(host.GetEngine().PersistentScene()));
  std::shared_ptr<SceneOperation> byName = SceneManager::UnloadSceneAsync("B");  // the first one
  ASSERT_TRUE(byName);
  EXPECT_FALSE(byName->IsDone());
  host.Step();
  EXPECT_TRUE(byName->IsDone());
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"Main", "B"}));
  EXPECT_EQ(&SceneManager::GetActiveScene(), secondB);

  // Unloading by reference picks one exact scene, where a name could match several. Main is no
  // longer active at this point.
  std::shared_ptr<SceneOperation> byScene =
      SceneManager::UnloadSceneAsync(*SceneManager::GetSceneByName("Main"));
  host.Step();
  EXPECT_TRUE(byScene->IsDone());
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"B"}));
}

TEST_F(SceneLoads, UnknownOrBrokenScenesAreLoggedErrorsAndChangeNothing) {
  SceneManager::LoadScene("A");
  host.Step();
  // Drops what loading A logged, so the checks below see only what the bad requests produce.
  host.Log().Clear();

  SceneManager::LoadScene("Nowhere");
  // Both ends of the index range are tried: 9 lies past the 4 listed scenes and -1 lies below 0.
  SceneManager::LoadScene(9);
  SceneManager::LoadScene(-1, LoadSceneMode::Additive);
  EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
  EXPECT_EQ(SceneManager::UnloadSceneAsync("B"), nullptr);  // in the build list but not loaded
  // The name is in the build list, so this fails only when the scene is built. That logs both the
  // exception and an error naming the scene.
  SceneManager::LoadScene("Broken");
  host.StepFrames(2);

  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Scene \"Nowhere\" cannot be loaded"));
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Scene 9 cannot be loaded: the build list has 4 scenes."));
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Scene -1 cannot be loaded"));
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Scene \"B\" cannot be unloaded"));
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "Scene \"Broken\" could not be loaded."));
  EXPECT_TRUE(host.Log().Contains(LogType::Exception, "the scene file is broken"));
  // A single load replaces the loaded scenes only once the new one has been built, so A and its
  // objects survive the failure.
  EXPECT_EQ(LoadedNames(), (std::vector<std::string>{"A"})) << "a failed single load unloads nothing";
  EXPECT_TRUE(SceneObject::Find("First"));
  // A name already in the build list throws, unlike the failed loads above, which are only logged.
  EXPECT_THROW(SceneManager::AddToBuildList("A", Roots({})), ArgumentError);
}

}  // namespace
