/*
 * Installs the base installer into a fresh container on a headless engine and checks what the
 * container then resolves. The fixture binds a scene object as the services root, and a test makes
 * its own bindings or picks a platform before calling InstallAndInitialize, which installs and
 * runs the initializers in one go. Frames stepped on the host then drive the update runner on that
 * root, which calls the updateables and the dispatcher.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "framework/base/EngynLogSource.hpp"
#include "framework/base/ILogSource.hpp"
#include "framework/base/LogcatLogSource.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/utils/BaseInstaller.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "framework/utils/MainThreadActionDispatcher.hpp"
#include "framework/utils/UpdateSchedulerExtension.hpp"
#include "framework/utils/UtilsTypes.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

using namespace Lanternfold;
using Dependency::DependencyContainer;
using Utils::EngynUpdateRunner;
using Utils::IDeltaUpdateable;
using Utils::IUpdateable;
using Utils::IUpdateScheduler;

struct Ticker final : Engyn::Object, IUpdateable {
  int runs = 0;
  void Update() override { ++runs; }
};

struct Seconds final : Engyn::Object, IDeltaUpdateable<float> {
  std::vector<float> received;
  void Update(float dt) override { received.push_back(dt); }
};

// Takes the frame time as whole milliseconds, so a 0.1 s frame arrives as 100.
struct Millis final : Engyn::Object, IDeltaUpdateable<int> {
  std::vector<int> received;
  void Update(int ms) override { received.push_back(ms); }
};

// A headless engine at 0.1 s frames, the services root's object bound, the base installer
// installed and the initialisation phase run as the root runs it.
struct BaseInstallerTest : ::testing::Test {
  // Declared first so that the engine exists before the root object and the container are made,
  // and is destroyed after both.
  Engyn::HeadlessHost host{Engyn::HeadlessOptions{.frameDelta = 0.1}};
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("Services");
  DependencyContainer container;

  BaseInstallerTest() { container.Bind<Engyn::Ref<Engyn::SceneObject>>().ToInstance(root); }
  // One test switches the current app to Android, so the platform is set back for the tests that
  // follow. This body runs before the members are destroyed, while the host still exists.
  ~BaseInstallerTest() override { Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::LinuxPlayer); }

  // Bindings that must be present at initialization have to be made before this call, since the
  // initializers run straight after the install.
  void InstallAndInitialize() {
    container.Install(Dependency::Installer::Share(Engyn::ScriptableObject::Create<Base::BaseInstaller>()));
    for (const auto& initializable : container.ResolveList<Dependency::IInitializable>()) {
      initializable->Initialize(container);
    }
  }
};

TEST_F(BaseInstallerTest, InitializationPutsTheRunnerOnTheRootAsSchedulerAndCoroutineRunner) {
  InstallAndInitialize();
  Engyn::Ref<EngynUpdateRunner> component = root->GetComponent<EngynUpdateRunner>();
  ASSERT_TRUE(component);  // no service asked for the scheduler
  auto scheduler = container.Resolve<IUpdateScheduler>();
  auto runner = container.Resolve<Utils::ICoroutineRunner>();
  // The two interfaces can sit at different addresses inside one component, so both are cast back
  // to the concrete type before the pointers are compared.
  EXPECT_EQ(dynamic_cast<EngynUpdateRunner*>(scheduler.get()), component.Get());
  EXPECT_EQ(dynamic_cast<EngynUpdateRunner*>(runner.get()), component.Get());
}

TEST_F(BaseInstallerTest, EveryResolvedUpdateableIsRegisteredOnceEveryFrame) {
  container.Bind<Ticker>().ToSingle<Ticker>();
  container.Bind<IUpdateable>().ToLookup<Ticker>();
  container.Bind<Seconds>().ToSingle<Seconds>();
  container.Bind<IDeltaUpdateable<float>>().ToLookup<Seconds>();
  // Bound under the interface alone, unlike the two above, so the test has to cast the resolved
  // pointer back to Millis.
  container.Bind<IDeltaUpdateable<int>>().ToSingle<Millis>();
  InstallAndInitialize();

  // Through its own key, the interface it is looked up by, and a list: one registration.
  auto ticker = container.Resolve<Ticker>();
  // The results are dropped because only the act of resolving matters: a second registration would
  // give 6 runs in three frames instead of 3.
  container.Resolve<IUpdateable>();
  container.ResolveList<IUpdateable>();
  auto seconds = container.Resolve<Seconds>();
  auto millis = std::dynamic_pointer_cast<Millis>(container.Resolve<IDeltaUpdateable<int>>());
  ASSERT_TRUE(millis);
  host.StepFrames(3);
  EXPECT_EQ(ticker->runs, 3);
  EXPECT_EQ(seconds->received.size(), 3u);
  EXPECT_FLOAT_EQ(seconds->received[0], 0.1f);
  EXPECT_EQ(millis->received, (std::vector<int>{100, 100, 100}));

  // Registering itself with an interval replaces the automatic registration.
  auto scheduler = container.Resolve<IUpdateScheduler>();
  // With 0.1 s frames, 0.35 s is first reached on the fourth frame, and the fifth is too early for
  // another call, so five frames add one run. Had the automatic registration stayed, they would
  // add at least five.
  Utils::UpdateSchedulerExtension::Add(*scheduler, std::static_pointer_cast<IUpdateable>(ticker), 0.35f);
  host.StepFrames(5);
  EXPECT_EQ(ticker->runs, 3 + 1);
}

TEST_F(BaseInstallerTest, BothLogSourcesAndNoDispatcherOffAndroid) {
  InstallAndInitialize();
  EXPECT_TRUE(std::dynamic_pointer_cast<Base::EngynLogSource>(container.Resolve<Base::ILogSource>()));
  auto sources = container.ResolveList<Base::ILogSource>();
  ASSERT_EQ(sources.size(), 2u);
  EXPECT_TRUE(std::dynamic_pointer_cast<Base::EngynLogSource>(sources[0]));
  EXPECT_TRUE(std::dynamic_pointer_cast<Base::LogcatLogSource>(sources[1]));
  // An absent dispatcher resolves to null here and does not throw.
  EXPECT_EQ(container.Resolve<Base::MainThreadActionDispatcher>(), nullptr);
}

TEST_F(BaseInstallerTest, OnAndroidTheDispatcherIsMadeAtInitializationAndRunsEachFrame) {
  // Has to come before the install and initialization, where the platform decides whether there is
  // a dispatcher.
  Engyn::App::Current().SetPlatform(Engyn::RuntimePlatform::Android);
  InstallAndInitialize();
  auto dispatcher = container.Resolve<Base::MainThreadActionDispatcher>();
  ASSERT_TRUE(dispatcher);
  EXPECT_TRUE(dispatcher->Scheduler());  // injected
  int calls = 0;
  dispatcher->Add([&calls] { ++calls; });
  host.Step();
  EXPECT_EQ(calls, 1);
}

TEST_F(BaseInstallerTest, DataCanNameTheInstallerAndTheRunner) {
  Engyn::TypeRegistry registry;
  Utils::RegisterUtilsTypes(registry);
  // Find is static and takes only the name, so the lookup needs no reference to the C++ type, just
  // as when a data file names it.
  const Engyn::TypeInfo* installer = Engyn::TypeRegistry::Find("Lanternfold.Base.BaseInstaller");
  ASSERT_NE(installer, nullptr);
  auto made = std::dynamic_pointer_cast<Base::BaseInstaller>(installer->Create());
  ASSERT_TRUE(made);
  EXPECT_TRUE(made->IsForcedGlobal());
  EXPECT_EQ(Base::BaseInstaller::CategoryAttribute().Name(), "Core");
  const Engyn::TypeInfo* runner = Engyn::TypeRegistry::Find("Lanternfold.Utils.EngynUpdateRunner");
  ASSERT_NE(runner, nullptr);
  // Adds the component from its type description alone, with no template argument.
  EXPECT_TRUE(root->AddComponent(*runner));
}

}  // namespace
