/*
 * Runs the loading sequence on a headless engine host, with fakes in place of its neighbours.
 * Before each test the fixture installs the fakes and the loading installer into the shared
 * services, and then initialises them. A test resolves what it needs from those services or builds
 * a small scene, and moves the sequence on by stepping the host. The fakes stay reachable through
 * the fixture, so a test can hold a step open, raise an error or count what was reported.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/crash/FakeCrashReporter.hpp"
#include "framework/dependency/IBindingContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/game-loading/GlobalErrorHandler.hpp"
#include "framework/game-loading/LoadingController.hpp"
#include "framework/game-loading/LoadingInstaller.hpp"
#include "framework/game-loading/LoadingManager.hpp"
#include "framework/hardware/FakeNativeUtils.hpp"
#include "framework/login/EmptyLinkingService.hpp"
#include "framework/login/FakeLoginService.hpp"
#include "framework/server-sync/FakeCommandQueue.hpp"
#include "framework/server-sync/FakeEventTracker.hpp"
#include "framework/utils/EngynUpdateRunner.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/controls/Slider.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

namespace Lanternfold::GameLoading::Tests {

using Dependency::IBindingContainer;

struct NoRestarter : Engyn::Object, AppEvents::IRestarter {
  // A restart asked for while a test runs has no effect, so the scene under test stays as it is.
  void RestartGame() override {}
};

// The neighbours the loading sequence needs, as fakes.
class NeighboursInstaller final : public Dependency::Installer {
  ENGYN_TYPE(NeighboursInstaller, (Dependency::Installer))
 public:
  // Has no default: SetUp must fill it before Install, because InstallBindings binds whatever it
  // holds at that moment.
  std::shared_ptr<Utils::ICoroutineRunner> Runner;
  // This and the fakes below are kept by their concrete type and bound by their interface, so the
  // tests steer the same objects the loading code uses.
  std::shared_ptr<Login::FakeLoginService> LoginService = std::make_shared<Login::FakeLoginService>();
  std::shared_ptr<AppEvents::FakeAppEvents> Events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<Crash::FakeCrashReporter> Crash = std::make_shared<Crash::FakeCrashReporter>();
  std::shared_ptr<Alert::FakeAlertView> Alert = std::make_shared<Alert::FakeAlertView>();

  void InstallBindings(IBindingContainer& c) override {
    c.Bind<Utils::ICoroutineRunner>().ToInstance(Runner);
    c.Bind<Login::ILoginService>().ToInstance(std::shared_ptr<Login::ILoginService>(LoginService));
    c.Bind<Login::ILinkingService>().ToInstance(std::make_shared<Login::EmptyLinkingService>());
    c.Bind<AppEvents::IAppEvents>().ToInstance(std::shared_ptr<AppEvents::IAppEvents>(Events));
    c.Bind<Crash::ICrashReporter>().ToInstance(std::shared_ptr<Crash::ICrashReporter>(Crash));
    c.Bind<Hardware::INativeUtils>().ToInstance(std::make_shared<Hardware::FakeNativeUtils>());
    c.Bind<Alert::IAlertView>().ToInstance(std::shared_ptr<Alert::IAlertView>(Alert));
    c.Bind<Locale::Localization>().ToInstance(std::make_shared<Locale::Localization>());
    c.Bind<AppEvents::IRestarter>().ToInstance(std::make_shared<NoRestarter>());
    // The queue and the tracker are single instances: the wiring test resolves them itself, and an
    // error raised there reaches the handler only if both sides hold the same object.
    c.Bind<ServerSync::ICommandQueue>().ToSingle<ServerSync::FakeCommandQueue>();
    c.Bind<ServerSync::IEventTracker>().ToSingle<ServerSync::FakeEventTracker>();
  }
};

class LoadingSceneTest : public ::testing::Test {
 protected:
  Engyn::HeadlessHost host;
  Engyn::Ref<NeighboursInstaller> neighbours;
  Engyn::Ref<LoadingInstaller> loading;

  void SetUp() override {
    // Points resource lookups at a folder the fixture does not create, so the tests do not depend
    // on resource files on disk.
    Engyn::Resources::SetRoot(std::filesystem::path(::testing::TempDir()) / "no-resources");
    auto runnerObject = Engyn::SceneObject::Create("Runner");
    Engyn::KeepAcrossSceneLoads(runnerObject);  // as on the services root
    auto runner = runnerObject->AddComponent<Utils::EngynUpdateRunner>();
    neighbours = Engyn::ScriptableObject::Create<NeighboursInstaller>();
    // Shares ownership with the component's owner but points at the interface, so the binding
    // keeps the runner alive without a second owner count.
    neighbours->Runner = std::shared_ptr<Utils::ICoroutineRunner>(runner.Owner(), runner.Get());
    loading = Engyn::ScriptableObject::Create<LoadingInstaller>();
    loading->Settings.OperationFinishSpeed = 0;
    auto services = Dependency::Services::Instance();
    // The array is typed to the base class because the two refs have different types; both
    // installers are registered before Initialize runs, so neither is missing when services start.
    const Engyn::Ref<Dependency::Installer> list[] = {Engyn::Ref<Dependency::Installer>(neighbours),
                                                      Engyn::Ref<Dependency::Installer>(loading)};
    services->Install(list);
    services->Initialize();
  }
};

TEST_F(LoadingSceneTest, ControllerRunsTheSequenceOnItsBarAndHidesWhenLoaded) {
  auto root = Engyn::SceneObject::Create("Loading");
  auto barObject = Engyn::SceneObject::Create("ProgressBar", root->GetTransform());
  auto bar = barObject->AddComponent<UIComponents::BasicProgressBarController>();
  bar->SetProgressSlider(
      Engyn::SceneObject::Create("Slider", barObject->GetTransform())->AddComponent<Engyn::Slider>());
  bar->SetMessageLabel(
      Engyn::SceneObject::Create("Message", barObject->GetTransform())->AddComponent<Engyn::TextLabel>());
  auto controller = root->AddComponent<LoadingController>();
  // The bar is attached before the first host step, since Start runs in that step and begins
  // reporting to it.
  controller->_loadingProgressBar = bar;
  std::vector<std::string> messages;
  // Keeps the crash step open until FinishSendCrashes is called; otherwise it would end at once
  // and its message could not be seen after the first step.
  neighbours->Crash->AnswerAtOnce = false;

  host.Step();  // Start: the sequence begins on the crash step
  ASSERT_NE(controller->LoadingManager(), nullptr);
  EXPECT_EQ(controller->Message(), "sending crashes before login...");
  neighbours->Crash->FinishSendCrashes();
  host.Step();
  EXPECT_EQ(controller->Message(), "logging in...");
  // No scene group is set here, so crash sending and login are the steps to see; with the first
  // done the bar stands at 1 / 2 = 0.5.
  EXPECT_FLOAT_EQ(controller->Progress(), 0.5f);
  EXPECT_TRUE(host.StepUntil([&] { return controller->AllOperationsLoaded(); }, 5));
  EXPECT_FLOAT_EQ(controller->Progress(), 1.f);
  // The controller switches off the object it sits on, and with it the bar below, once loading is
  // over.
  EXPECT_FALSE(root->ActiveSelf());
  EXPECT_EQ(neighbours->Events->GameWasLoadedTriggers, 1);
}

TEST_F(LoadingSceneTest, InstallerWiresTheQueueAndTheTrackerToTheHandler) {
  auto handler = Dependency::Services::Resolve<IGlobalErrorHandler>();
  // The cast checks that the binding gives the real handler and not merely something behind the
  // interface.
  ASSERT_NE(std::dynamic_pointer_cast<GlobalErrorHandler>(handler), nullptr);
  EXPECT_EQ(handler->Debug(), Engyn::Debug::IsDebugBuild());
  auto queue = Dependency::Services::Resolve<ServerSync::ICommandQueue>();
  auto tracker = Dependency::Services::Resolve<ServerSync::IEventTracker>();
  queue->GeneralError().Raise(ServerSync::CommandQueueErrorType::OutOfSync, Base::Error(12, "x"));
  // An assert and not an expect, because the next line reads element 0 and must not run on an
  // empty list.
  ASSERT_EQ(neighbours->Alert->Shown().size(), 1u);
  // The expected signature joins the source, a number that goes with the error type and the
  // error's own code: OutOfSync with code 12 gives "queue-4-12".
  EXPECT_EQ(neighbours->Alert->Shown()[0]->Signature, "queue-4-12");
  tracker->GeneralError().Raise(ServerSync::EventTrackerErrorType::SessionLost, Base::Error(1, "x"));
  // Reads the newest alert, so the check holds whether or not the queue's alert is still in the
  // list.
  EXPECT_EQ(neighbours->Alert->Shown().back()->Signature, "track-2-1");
}

}  // namespace Lanternfold::GameLoading::Tests

namespace Lanternfold::GameLoading::Tests {

TEST_F(LoadingSceneTest, SceneGroupLoadsTheMainSceneThenTheOthersAsTheLastStep) {
  using Engyn::SceneManager;
  // Returns a builder that makes one template root each time it is called. It captures the bare
  // pointer, so the name must outlive the build list entry, as a string literal does.
  auto Scene = [](const char* root) {
    return [root] {
      return std::vector<Engyn::Ref<Engyn::SceneObject>>{Engyn::SceneObject::CreateTemplate(root)};
    };
  };
  SceneManager::AddToBuildList("GroupMain", Scene("MainRoot"));
  SceneManager::AddToBuildList("GroupExtra", Scene("ExtraRoot"));
  auto group = Engyn::ScriptableObject::Create<ScenesManagement::SceneGroup>();
  group->_mainScene.SceneName = "GroupMain";
  group->SceneNames = {ScenesManagement::SceneField{"GroupExtra"}};
  // Set after SetUp has installed everything but before the manager is resolved below; the
  // expected "Loading Scenes..." step relies on the setting still being picked up then.
  loading->Settings.SceneGroup = group;
  neighbours->LoginService->SetData(std::make_shared<Login::GenericData>());

  auto manager = Dependency::Services::Resolve<LoadingManager>();
  std::vector<std::string> messages;
  manager->MessageChanged() += [&](const std::string& m) {
    // Drops repeats in a row only: a message raised on three updates is stored once, while one
    // that returns after another would be stored again. The expected list thus does not depend on
    // the number of steps.
    if (messages.empty() || messages.back() != m) messages.push_back(m);
  };
  manager->StartLoading();
  ASSERT_TRUE(host.StepUntil([&] { return neighbours->Events->GameWasLoadedTriggers == 1; }, 60));
  // The crash step ends at once, so the first step already shows the login.
  EXPECT_EQ(messages, (std::vector<std::string>{"logging in...", "Loading Scenes...", ""}));
  ASSERT_NE(SceneManager::GetSceneByName("GroupMain"), nullptr);
  ASSERT_NE(SceneManager::GetSceneByName("GroupExtra"), nullptr);
  // Compares addresses: the main scene itself has to be the active one, although the extra scene
  // is loaded after it.
  EXPECT_EQ(&SceneManager::GetActiveScene(), SceneManager::GetSceneByName("GroupMain"));
}

}  // namespace Lanternfold::GameLoading::Tests

namespace Lanternfold::GameLoading::Tests {

TEST_F(LoadingSceneTest, MakingTheManagerSetsTheLoadingFrameRate) {
  // Sets a value other than 30 first, so the check proves that resolving the manager changed it. A
  // manager already made in SetUp would fail here, its 30 overwritten by this -1.
  Engyn::App::Current().SetTargetFrameRate(-1);
  ASSERT_NE(Dependency::Services::Resolve<LoadingManager>(), nullptr);
  EXPECT_EQ(Engyn::App::Current().TargetFrameRate(), 30);
  // The app object outlives the test, so the rate is put back for the tests that follow.
  Engyn::App::Current().SetTargetFrameRate(-1);
}

}  // namespace Lanternfold::GameLoading::Tests
