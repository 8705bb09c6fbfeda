// Scene groups loaded through the scene loader, frame by frame on the headless engine.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/LoadingSceneGroup.hpp"
#include "framework/gui/SceneGroupAction.hpp"
#include "framework/gui/SceneLoader.hpp"
#include "framework/gui/SceneLoaderInstaller.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::ScenesManagement::Tests {
namespace {

using Engyn::SceneManager;

// The scene the engine starts with.
const std::vector<std::string> kFirst{"Main"};

// Keeps the reported values in order, so a test can compare the whole sequence. A recorder
// registered twice shows up as doubled values.
struct Recorder : Engyn::Object, IProgressHandler {
  std::vector<float> values;
  void UpdateProgress(float progress) override { values.push_back(progress); }
};

struct LoaderTest : testing::Test {
  Engyn::HeadlessHost host;
  std::shared_ptr<Utils::ICoroutineRunner> runner;
  SceneLoader loader;
  std::shared_ptr<Recorder> progress = std::make_shared<Recorder>();
  int frame = 0;
  std::vector<std::pair<std::string, int>> arrivals;  // scene name, frame it came in

  LoaderTest() {
    // These are the names that can be loaded; others, such as "Nowhere" or "Gone", serve as
    // unknown scenes. The inner lambda copies the pointer `name`, which stays valid until the
    // scene is loaded because it points to a string literal.
    for (const char* name : {"Start", "Loading", "Menu", "Hud", "Board"})
      SceneManager::AddToBuildList(name, [name] {
        return std::vector<Engyn::Ref<Engyn::SceneObject>>{
            Engyn::SceneObject::CreateTemplate(std::string(name) + "Root")};
      });
    auto runnerObject = Engyn::SceneObject::Create("Runner");
    // A single-mode load unloads the scene this object was made in. Without this call the runner
    // would go with it, and so would the coroutines that are still loading.
    Engyn::KeepAcrossSceneLoads(runnerObject);
    auto component = runnerObject->AddComponent<Utils::EngynUpdateRunner>();
    // The aliasing constructor shares ownership with the component's owner while pointing at its
    // ICoroutineRunner interface.
    runner = std::shared_ptr<Utils::ICoroutineRunner>(component.Owner(), component.Get());
    loader.SetCoroutineRunner(runner);
    loader.AddProgressHandler(progress);
    SceneManager::SceneLoaded() +=
        [this](Engyn::Scene& s, Engyn::LoadSceneMode) { arrivals.emplace_back(s.Name(), frame); };
  }
  void Step() {
    // Counted before the host steps, so a scene that comes in during the nth step is recorded with
    // frame n.
    ++frame;
    host.Step();
  }
  std::vector<std::string> Loaded() { return SceneLoader::GetLoadedSceneNames(); }
  static std::vector<SceneField> Fields(std::initializer_list<const char*> names) {
    std::vector<SceneField> out;
    for (const char* n : names) out.push_back(SceneField{n});
    return out;
  }
  Engyn::Ref<SceneGroup> Group(const char* main, std::initializer_list<const char*> others, bool async) {
    auto g = Engyn::ScriptableObject::Create<SceneGroup>();
    g->_mainScene.SceneName = main;
    g->SceneNames = Fields(others);
    g->LoadAsync = async;
    return g;
  }
  Engyn::Ref<LoadingSceneGroup> Transition(Engyn::Ref<SceneGroup> toLoad,
                                           std::initializer_list<const char*> keep) {
    auto t = Engyn::ScriptableObject::Create<LoadingSceneGroup>();
    t->LoadingScene.SceneName = "Loading";
    t->ScenesToKeep = Fields(keep);
    t->ScenesToLoad = toLoad;
    return t;
  }
  // Starts from "Start" and "Hud" loaded, "Start" active.
  void LoadStart() {
    // The step lets the load take effect. The records are cleared afterwards so that a test sees
    // only its own reports and arrivals. A failed assertion here leaves this helper only; the
    // calling test goes on.
    loader.Load(Group("Start", {"Hud"}, false));
    Step();
    ASSERT_EQ(Loaded(), (std::vector<std::string>{"Start", "Hud"}));
    progress->values.clear();
    arrivals.clear();
  }
};

// Adds nothing to the base class, so it takes the loader down its path for a kind of group it does
// not handle.
class Unknown : public SceneGroupBase {
  ENGYN_TYPE(Unknown, (SceneGroupBase))
};

TEST_F(LoaderTest, NothingOrAnUnknownKindOfGroupLoadsAndReportsNothing) {
  loader.Load(nullptr);
  loader.Load(Engyn::ScriptableObject::Create<Unknown>());
  Step();
  EXPECT_TRUE(progress->values.empty());
  EXPECT_EQ(Loaded(), kFirst);
}

TEST_F(LoaderTest, AnAsyncGroupReportsAtOnceAndActivatesItsScenesTogetherOnceAllAreReady) {
  SceneManager::SetAsyncLoadFrames(4);
  loader.Load(Group("Menu", {"Hud", "Board"}, true));
  // Both values arrive inside Load, before a frame has run: for a plain group, 1 means that the
  // load was requested, not that its scenes are there.
  EXPECT_EQ(progress->values, (std::vector<float>{0.f, 1.f}));
  EXPECT_EQ(Loaded(), kFirst);
  // The comma operator advances `frame` each time the condition is evaluated, in place of Step(),
  // so the arrivals still get usable frame numbers.
  ASSERT_TRUE(host.StepUntil([&] { return ++frame, Loaded().size() == 3 && Loaded() != kFirst; }, 30));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Hud", "Board"}));
  ASSERT_EQ(arrivals.size(), 3u);
  // Arrivals are recorded in order, so an equal frame for the first and the third covers the
  // second as well.
  EXPECT_EQ(arrivals[0].second, arrivals[2].second);
  EXPECT_GE(arrivals[0].second, 4);
}

TEST_F(LoaderTest, ASyncGroupLoadsTheMainSceneSingleThenTheOthersInOrder) {
  LoadStart();
  loader.Load(Group("Menu", {"Board", "Hud"}, false));
  EXPECT_EQ(progress->values, (std::vector<float>{0.f, 1.f}));
  Step();
  // The single load of "Menu" drops "Start" and the earlier "Hud"; the "Hud" at the end is a new
  // load.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Board", "Hud"}));
}

TEST_F(LoaderTest, ATransitionKeepsWhatItKeepsLoadsTheRestAndHoldsUntilAllowedToFinish) {
  LoadStart();
  // "Hud" is kept and listed; the main scene "Menu" comes last and becomes active.
  loader.Load(Transition(Group("Menu", {"Hud", "Board"}, true), {"Hud"}));
  std::vector<float> seen = progress->values;
  std::vector<std::vector<std::string>> scenes;
  // The limit of 40 frames makes a stalled transition fail the checks below instead of looping for
  // ever.
  for (int i = 0; i < 40 && loader.Progress() < 0.8f; ++i) {
    Step();
    scenes.push_back(Loaded());
  }
  EXPECT_EQ(progress->values, (std::vector<float>{0.f, 0.1f, 0.2f, 0.8f}));
  // "Start" was not kept and is gone, while "Loading" is still there because the transition is
  // held at 0.8, before its unload.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Hud", "Loading", "Board", "Menu"}));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
  for (const auto& [name, at] : arrivals) EXPECT_NE(name, "Hud") << "a kept scene is not loaded again";
  EXPECT_EQ(arrivals.back().first, "Menu");
  // The hold lasts as long as finishing is not allowed.
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_FLOAT_EQ(loader.Progress(), 0.8f);
  loader.SetAllowFinishLoading(true);
  Step();
  EXPECT_FLOAT_EQ(loader.Progress(), 0.9f);
  ASSERT_TRUE(host.StepUntil([&] { return loader.Progress() == 1.f; }, 10));
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Hud", "Board", "Menu"}));
  EXPECT_EQ(progress->values, (std::vector<float>{0.f, 0.1f, 0.2f, 0.8f, 0.9f, 1.f}));
  EXPECT_TRUE(loader.AllowFinishLoading()) << "the flag is left as it is";
}

TEST_F(LoaderTest, TheLoadingSceneComesEvenWhenLoadedAndAnAlreadyLoadedMainSceneStillBecomesActive) {
  LoadStart();
  loader.Load(Group("Loading", {"Menu"}, false));
  Step();
  // Allowed in advance, so the transition can run through to 1 without the test having to release
  // the hold.
  loader.SetAllowFinishLoading(true);
  loader.Load(Transition(Group("Menu", {}, true), {"Menu"}));
  ASSERT_TRUE(host.StepUntil([&] { return loader.Progress() == 1.f; }, 40));
  EXPECT_EQ(arrivals.front().first, "Loading");  // a second instance in step 1
  // Step 5 unloads the first scene of that name, so the second instance stays.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Menu", "Loading"}));
  EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
}

TEST_F(LoaderTest, UnknownScenesNeitherCrashNorHang) {
  loader.SetAllowFinishLoading(true);
  loader.Load(Group("Nowhere", {"", "Hud"}, true));
  ASSERT_TRUE(host.StepUntil([&] { return Loaded().size() == 1; }, 20));
  loader.Load(Transition(Group("Lost", {"Board", "Gone"}, true), {}));
  ASSERT_TRUE(host.StepUntil([&] { return loader.Progress() == 1.f; }, 40));
  // "Lost" and "Gone" do not exist and nothing is kept, so "Board" is what remains once the
  // loading scene has been unloaded.
  EXPECT_EQ(Loaded(), (std::vector<std::string>{"Board"}));
}

TEST_F(LoaderTest, LoadScenesAsyncHoldsThenActivatesOneAfterAnotherWhateverItsFlags) {
  SceneManager::SetAsyncLoadFrames(3);
  runner->StartCoroutine(SceneLoader::LoadScenesAsync({"Menu", "Board"}, true, true));
  // Three scenes, because the two new ones are added beside "Main" instead of replacing it.
  ASSERT_TRUE(host.StepUntil([&] { return ++frame, Loaded().size() == 3; }, 20));
  ASSERT_EQ(arrivals.size(), 2u);
  EXPECT_EQ(arrivals[0].first, "Menu");
  EXPECT_GE(arrivals[0].second, 3);
  EXPECT_LT(arrivals[0].second, arrivals[1].second);
}

TEST_F(LoaderTest, UnloadWithoutWaitingEndsInItsFirstStep) {
  LoadStart();
  Engyn::Routine unload = SceneLoader::UnloadScenesAsync(SceneLoader::GetLoadedScenes(), false);
  // The routine is stepped by hand, not by the runner. It ends in its first step, yet both scenes
  // are still listed until the engine's next frame.
  EXPECT_FALSE(unload.MoveNext());
  EXPECT_EQ(Loaded().size(), 2u);
  Step();
  EXPECT_EQ(Loaded(), kFirst);  // the engine keeps one scene
}

struct SelfRemover : Engyn::Object, IProgressHandler {
  SceneLoader* loader = nullptr;
  // `self` makes the object own itself, a cycle that would keep it alive for ever, so the test has
  // to reset it at the end.
  std::shared_ptr<IProgressHandler> self, added;
  int calls = 0;
  void UpdateProgress(float) override {
    ++calls;
    loader->RemoveProgressHandler(self);
    loader->AddProgressHandler(added);
  }
};

TEST_F(LoaderTest, HandlersAreCalledPerEntryAndMayChangeTheListWhileCalled) {
  // The fixture has already registered this recorder, so it is now listed twice and the two
  // reports, 0 and 1, give it four values. One removal takes out one entry, which leaves two
  // values for the next load.
  loader.AddProgressHandler(progress);
  loader.Load(Group("Menu", {}, false));
  EXPECT_EQ(progress->values.size(), 4u);
  loader.RemoveProgressHandler(progress);
  progress->values.clear();
  loader.Load(Group("Menu", {}, false));
  EXPECT_EQ(progress->values.size(), 2u);

  auto remover = std::make_shared<SelfRemover>();
  auto late = std::make_shared<Recorder>();
  remover->loader = &loader;
  remover->self = remover;
  remover->added = late;
  loader.AddProgressHandler(remover);
  loader.Load(Group("Menu", {}, false));
  // The remover hears 0, takes itself off the list during that call, and so misses 1.
  EXPECT_EQ(remover->calls, 1);
  EXPECT_EQ(late->values, (std::vector<float>{1.f}));  // added during 0, told from 1 on
  remover->self.reset();
}

// Puts the fixture's runner into the services, where a loader made by the installer can find it.
// `Runner` must be set before Install, because the binding takes its value at that moment.
class LoaderBinding final : public Dependency::Installer {
  ENGYN_TYPE(LoaderBinding, (Dependency::Installer))
 public:
  std::shared_ptr<Utils::ICoroutineRunner> Runner;
  void InstallBindings(Dependency::IBindingContainer& c) override {
    c.Bind<Utils::ICoroutineRunner>().ToInstance(Runner);
  }
};

TEST_F(LoaderTest, TheActionLoadsThroughTheInstalledLoaderAndDoesNothingWithoutOne) {
  auto action = Engyn::SceneObject::Create("Button")->AddComponent<SceneGroupAction>();
  action->SetSceneGroup(Group("Menu", {}, false));
  // The action is run in three stages: without services, with services that hold only a runner,
  // and with a loader installed. The first two must leave the loaded scenes as they were.
  action->Run();  // no services yet
  Step();
  EXPECT_EQ(Loaded(), kFirst);

  auto runnerBinding = Engyn::ScriptableObject::Create<LoaderBinding>();
  runnerBinding->Runner = runner;
  auto services = Dependency::Services::Instance();
  const Engyn::Ref<Dependency::Installer> none[] = {Engyn::Ref<Dependency::Installer>(runnerBinding)};
  services->Install(none);
  action->Run();  // services without a loader
  Step();
  EXPECT_EQ(Loaded(), kFirst);

  services->Install(
      Engyn::Ref<Dependency::Installer>(Engyn::ScriptableObject::Create<SceneLoaderInstaller>()));
  auto installed = std::dynamic_pointer_cast<SceneLoader>(Dependency::Services::Resolve<ISceneLoader>());
  ASSERT_NE(installed, nullptr);
  // Resolving twice gives the same object, so users of the service share one loader and its state.
  EXPECT_EQ(installed, std::dynamic_pointer_cast<SceneLoader>(Dependency::Services::Resolve<ISceneLoader>()));
  action->SetSceneGroup(Group("Board", {}, true));
  action->Run();
  ASSERT_TRUE(host.StepUntil([&] { return Loaded() == std::vector<std::string>{"Board"}; }, 10))
      << "the installed loader has the runner";
}

}  // namespace
}  // namespace Lanternfold::ScenesManagement::Tests
