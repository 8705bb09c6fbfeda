/*
 * Checks the app's event lists from end to end: the order in which prioritised actions and
 * routines run, how an entry leaves its list, and which platform notices start a run. Callbacks
 * append to a local log, and the order of that log is what is compared. Tests of
 * LanternfoldAppEvents create a HeadlessHost first, since the component behind the events sits on
 * a scene object and its routines advance as the host steps frames; the list tests on
 * FakeAppEvents run without one. The installer tests reach the same objects through dependency
 * bindings. The current App and JavaBridge are process-wide, so a test that swaps them puts the
 * earlier one back.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "framework/app-events/AndroidAppEvents.hpp"
#include "framework/app-events/AppEventsBridge.hpp"
#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/app-events/AppEventsHook.hpp"
#include "framework/app-events/AppEventsInstaller.hpp"
#include "framework/app-events/BackgroundEventsAdapter.hpp"
#include "framework/app-events/DefaultRestarter.hpp"
#include "framework/app-events/EmptyAppEvents.hpp"
#include "framework/app-events/EngynAppEvents.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/app-events/LanternfoldAppEvents.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/engine-extensions/AndroidContext.hpp"
#include "framework/network/CurlHttpClient.hpp"
#include "framework/utils/FrameCoroutineRunner.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/app/FakeJavaBridge.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

namespace {

using namespace Lanternfold::AppEvents;

// Writes name0, name1 and so on, with a yield after each entry, so two frames for "high" give
// high0 and high1. The name is taken by value because the coroutine runs on after the call that
// made it: a reference to the temporary built from "high" would dangle at the first resume. The
// log is held by pointer and has to outlive the routine.
Engyn::Routine Steps(std::vector<std::string>* log, std::string name, int frames) {
  for (int i = 0; i < frames; ++i) {
    log->push_back(name + std::to_string(i));
    co_yield nullptr;
  }
}

TEST(AppEventsTest, GameWasLoadedRunsActionsThenRoutinesLevelByLevel) {
  Engyn::HeadlessHost host;
  auto events = std::make_shared<LanternfoldAppEvents>();
  std::vector<std::string> log;
  // Added in the order -1000, 1000, 0 but expected as 1000, 0, -1000: the larger number runs
  // first, whatever the order of adding.
  events->GameWasLoaded().Add(-1000, [&] { log.push_back("queue"); });
  events->GameWasLoaded().Add(1000, [&] { log.push_back("loader"); });
  events->GameWasLoaded().Add(0, [&] {
    log.push_back("locale");
    events->GameWasLoaded().Add(5, [&] { log.push_back("late"); });  // waits for the next run
  });
  // The low routine is added first, yet both steps of the high one must come before it: a level of
  // routines finishes before the next level starts, so the log reads high0, high1, low0 and not
  // high0, low0, high1.
  events->AfterGameWasLoaded().Add(0, [&] { return Steps(&log, "low", 1); });
  events->AfterGameWasLoaded().Add(10, [&] { return Steps(&log, "high", 2); });
  events->TriggerGameWasLoaded();
  // Every action has returned before the first routine step.
  ASSERT_GE(log.size(), 3u);
  // The size check above keeps begin() + 3 inside the vector. Comparing only the first three
  // entries leaves it open whether the first routine step is taken inside the trigger or at a
  // later frame.
  EXPECT_EQ((std::vector<std::string>(log.begin(), log.begin() + 3)),
            (std::vector<std::string>{"loader", "locale", "queue"}));
  // Six frames are more than the three logged steps need, which leaves room for the yield that
  // follows each step and for the change of level.
  host.StepFrames(6);
  EXPECT_EQ(log, (std::vector<std::string>{"loader", "locale", "queue", "high0", "high1", "low0"}));
  log.clear();
  // Runs this one list without its routines. The entry added during the first run now takes part,
  // and its priority 5 places it between 1000 and 0. The locale action adds a further "late" here
  // as well, which stays out of this log for the same reason as before.
  events->GameWasLoaded().Run();
  EXPECT_EQ(log, (std::vector<std::string>{"loader", "late", "locale", "queue"}));
}

TEST(AppEventsTest, DisposeLeavesTheSpareList) {
  Engyn::HeadlessHost host;
  auto events = std::make_shared<LanternfoldAppEvents>();
  ASSERT_TRUE(events->Component());
  EXPECT_EQ(events->Component()->GetSceneObject().Name(), "Lanternfold.AppEvents.LanternfoldAppEvents");
  int restarts = 0;
  events->GameWillRestart().Add(0, [&] { ++restarts; });
  events->TriggerGameWillRestart();
  EXPECT_EQ(restarts, 1);
  events->Dispose();
  // The listener was counted once before Dispose, so a count that stays at 1 shows that this
  // trigger no longer reaches it.
  events->TriggerGameWillRestart();
  EXPECT_EQ(restarts, 1);
  // Addresses are compared, not contents: after Dispose these getters hand out the same list
  // object, so a caller still gets a valid reference.
  EXPECT_EQ(&events->GameWasLoaded(), &events->WillGoBackground());  // one spare list
  // The component reference is expected to be empty only after a frame has passed since Dispose.
  host.Step();
  EXPECT_FALSE(events->Component());
}

// The desktop's component turns the engine's pause, resume and quit into list runs; the Android
// component hears the Java side instead, so the engine's notices run nothing by themselves there.
TEST(AppEventsTest, TheDesktopsComponentRunsTheBackgroundListsOnPauseResumeAndQuit) {
  for (auto platform : {Engyn::RuntimePlatform::LinuxPlayer, Engyn::RuntimePlatform::Android}) {
    const bool desktop = platform == Engyn::RuntimePlatform::LinuxPlayer;
    SCOPED_TRACE(desktop ? "desktop" : "android");
    auto java = std::make_shared<Engyn::FakeJavaBridge>();
    auto previousJava = Engyn::JavaBridge::Set(java);
    // The activity has to be in place before the events are created, because the Android component
    // is made in that constructor.
    java->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity",
                          java->NewObject("com.engyn.player.EngynActivity"));
    Engyn::Testing::ScopedApp app{std::make_shared<Engyn::App>()};
    // Set before LanternfoldAppEvents is made: the platform at that moment decides which component
    // it gets, as the two casts below check.
    Engyn::App::Current().SetPlatform(platform);
    // Declared outside the inner block because the listeners hold it by reference and the end of
    // the host can still send a quit notice.
    std::vector<std::string> log;
    {
      Engyn::HeadlessHost host;
      auto events = std::make_shared<LanternfoldAppEvents>();
      EXPECT_EQ(static_cast<bool>(Engyn::RefCast<EngynAppEvents>(events->Component())), desktop);
      EXPECT_EQ(static_cast<bool>(Engyn::RefCast<AndroidAppEvents>(events->Component())), !desktop);
      events->WillGoBackground().Add(0, [&] { log.push_back("background"); });
      events->WasOnBackground().Add(0, [&] { log.push_back("back"); });
      host.Step();
      host.Input().Pause(true);
      host.Step();
      host.Input().Pause(false);
      host.Step();
      host.GetEngine().SendApplicationQuit();
    }
    // On the desktop, pause gives "background", resume gives "back" and quit gives "background"
    // again. The check comes after the host is gone, so a further run at its end would show up as
    // a fourth entry.
    EXPECT_EQ(log, desktop ? (std::vector<std::string>{"background", "back", "background"})
                           : std::vector<std::string>{});
    Engyn::JavaBridge::Set(previousJava);
  }
}

// A hook's entry goes with the hook, also from a run that copied the list before the removal.
TEST(AppEventsTest, AHookLeavesItsListWhenItGoes) {
  FakeAppEvents events;
  // A shared_ptr aliased from an empty one points at the stack object but owns nothing, so the
  // hook gets the pointer type it takes and events is not deleted through it. For that reason
  // events is declared before the hooks and outlives them.
  auto shared = std::shared_ptr<IAppEvents>(std::shared_ptr<IAppEvents>{}, &events);
  std::vector<std::string> log;
  auto first = std::make_unique<AppEventsHook>(shared, &IAppEvents::WillGoBackground, 0,
                                               [&] { log.push_back("first"); });
  AppEventsHook second;
  // Priority 1 runs ahead of the two hooks at 0, so the first hook is destroyed in the middle of
  // the run, while its own turn is still to come. Its entry must then be skipped, although the run
  // had already begun.
  events.WillGoBackground().Add(1, [&] {
    log.push_back("resets the first");
    first.reset();
  });
  // Moves a live hook into an empty one. The entry has to follow the move and not leave the list
  // when the temporary is destroyed; the count of 3 below checks this.
  second = AppEventsHook(shared, &IAppEvents::WillGoBackground, 0, [&] { log.push_back("second"); });
  EXPECT_EQ(events.WillGoBackground().Count(), 3u);
  events.TriggerWillGoBackground();
  EXPECT_EQ(log, (std::vector<std::string>{"resets the first", "second"}));
  EXPECT_EQ(events.WillGoBackground().Count(), 2u);
  second.Reset();
  // The entry left over is the one added directly with Add; no hook owns it, so no hook's end
  // takes it off.
  EXPECT_EQ(events.WillGoBackground().Count(), 1u);
  EXPECT_FALSE(second.Active());
}

// Given its owner's guard, the entry is silent once the owner is gone, though the hook (a member
// destroyed after the owner's guards end) is still on the list.
TEST(AppEventsTest, AHookOfAnOwnerIsSilentOnceTheOwnerIsGone) {
  FakeAppEvents events;
  auto shared = std::shared_ptr<IAppEvents>(std::shared_ptr<IAppEvents>{}, &events);
  std::vector<std::string> log;
  auto owner = std::make_unique<Liveness>();
  // The guard is taken from the owner at creation. The hook is a separate object here, so it can
  // outlive the owner and show what the guard alone does.
  AppEventsHook hook(shared, &IAppEvents::GameWillRestart, 0, owner->Guard(),
                     [&] { log.push_back("restart"); });
  events.TriggerGameWillRestart();
  owner.reset();
  events.TriggerGameWillRestart();
  EXPECT_EQ(log, std::vector<std::string>{"restart"});
  // The end of the owner silences the entry but does not remove it: the hook is still active and
  // the count is still 1. Removal is left to the hook itself.
  EXPECT_TRUE(hook.Active());
  EXPECT_EQ(events.GameWillRestart().Count(), 1u);
  hook = AppEventsHook();
  EXPECT_EQ(events.GameWillRestart().Count(), 0u) << "moved over: off the list";
}

TEST(AppEventsTest, FakeRunsRoutinesInsideTheTrigger) {
  FakeAppEvents events;
  std::vector<std::string> log;
  events.GameWasLoaded().Add(0, [&] { log.push_back("action"); });
  // The fake drives routines to their end within the trigger, so both steps are in the log when it
  // returns, with no host and no frames.
  events.AfterGameWasLoaded().Add(0, [&] { return Steps(&log, "r", 2); });
  events.TriggerGameWasLoaded();
  EXPECT_EQ(log, (std::vector<std::string>{"action", "r0", "r1"}));
  EXPECT_EQ(events.GameWasLoadedTriggers, 1);
}

TEST(AppEventsTest, RestarterRunsGameWillRestartThenReloadsSceneZero) {
  Engyn::HeadlessHost host;
  // The order of adding gives the build index: Loading is 0 and Main is 1.
  for (const char* name : {"Loading", "Main"}) {
    // The name is captured by value because the factory runs when the scene is loaded, after the
    // loop variable is gone.
    Engyn::SceneManager::AddToBuildList(name, [name] {
      return std::vector<Engyn::Ref<Engyn::SceneObject>>{
          Engyn::SceneObject::CreateTemplate(std::string(name) + "Root")};
    });
  }
  // Starting in scene 1 makes the reload visible, since a restart from scene 0 would end in the
  // scene it began in. The step lets this load take effect first.
  Engyn::SceneManager::LoadScene(1);
  host.Step();
  auto events = std::make_shared<LanternfoldAppEvents>();
  std::vector<std::string> log;
  events->GameWillRestart().Add(-25, [&] { log.push_back("queue resets"); });
  events->GameWillRestart().Add(0, [&] { log.push_back("game resets"); });
  DefaultRestarter restarter(events);
  restarter.RestartGame();
  EXPECT_EQ(log, (std::vector<std::string>{"game resets", "queue resets"}));
  EXPECT_EQ(Engyn::SceneManager::GetActiveScene().Name(), "Main");  // the load comes at the next frame
  host.Step();
  EXPECT_EQ(Engyn::SceneManager::GetActiveScene().Name(), "Loading");
  EXPECT_TRUE(events->Component()) << "the app events survive the load";
}

TEST(AppEventsTest, InstallerPutsTheComponentUnderTheServicesRoot) {
  Engyn::HeadlessHost host;
  static Engyn::TypeRegistry registry;
  // The comma expression performs the registration and then yields true, so the static's
  // initialiser runs it once per process even if the test is repeated. The registry is static too
  // and stays alive after the test.
  static bool registered = (RegisterAppEventsTypes(registry), true);
  (void)registered;
  Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/no-resources");  // no global configurer
  auto services = Lanternfold::Dependency::Services::Instance();
  services->Install(
      Engyn::Ref<Lanternfold::Dependency::Installer>(Engyn::ScriptableObject::Create<AppEventsInstaller>()));
  auto events = std::dynamic_pointer_cast<LanternfoldAppEvents>(
      Lanternfold::Dependency::Services::Resolve<IAppEvents>());
  ASSERT_TRUE(events);
  // The component's scene object hangs under the Services object, so it shares that root's place
  // in the scene.
  EXPECT_EQ(events->Component()->GetTransform().Parent(), &services->GetTransform());
  auto restarter = Lanternfold::Dependency::Services::Resolve<IRestarter>();
  EXPECT_NE(std::dynamic_pointer_cast<DefaultRestarter>(restarter), nullptr);
  auto bridge = std::dynamic_pointer_cast<AppEventsBridge>(
      Lanternfold::Dependency::Services::Resolve<Lanternfold::ScriptEvents::IScriptEventsBridge>());
  ASSERT_TRUE(bridge);
  EXPECT_EQ(bridge->AppEvents(), events);
  // The bridge can be resolved by its interface and by its own type, and both must give one
  // instance.
  EXPECT_EQ(bridge, Lanternfold::Dependency::Services::Resolve<AppEventsBridge>());
}

// The native transport, below this folder, is given the app's own background lists.
TEST(AppEventsTest, TheInstallerHandsTheBackgroundListsToTheNativeTransport) {
  std::vector<std::string> log;  // before the host: its quit runs the background list once more
  Engyn::HeadlessHost host;
  Lanternfold::Dependency::DependencyContainer container;
  // Installs into a local container, so this test does not go through the shared Services
  // instance.
  Engyn::ScriptableObject::Create<AppEventsInstaller>()->InstallBindings(container);
  container.Bind<Lanternfold::Utils::ICoroutineRunner>().ToInstance(
      std::make_shared<Lanternfold::Utils::FrameCoroutineRunner>());
  container.Bind<Lanternfold::Network::IHttpClient>().ToSingle<Lanternfold::Network::CurlHttpClient>();
  auto events = container.Resolve<IAppEvents>();
  auto client = std::dynamic_pointer_cast<Lanternfold::Network::CurlHttpClient>(
      container.Resolve<Lanternfold::Network::IHttpClient>());
  ASSERT_TRUE(events && client);
  ASSERT_TRUE(client->GetAppEvents());
  // Equal addresses show that the adapter passes on the app's own lists; a copy with equal entries
  // would fail here.
  EXPECT_EQ(&client->GetAppEvents()->WillGoBackground(), &events->WillGoBackground());
  EXPECT_EQ(&client->GetAppEvents()->WasOnBackground(), &events->WasOnBackground());

  // The adapter's lists are the app's: what is added through one runs when the other fires.
  client->GetAppEvents()->WillGoBackground().Add(-2000, [&] { log.push_back("after the transport paused"); });
  events->WillGoBackground().Add(0, [&] { log.push_back("first"); });
  events->TriggerWillGoBackground();
  EXPECT_EQ(log, (std::vector<std::string>{"first", "after the transport paused"}));
  // The client goes first, while the lists it was given are still the live ones.
  client->Dispose();
  events->Dispose();
}

}  // namespace

namespace {

// Leaving the game: on Android the activity's task goes to the back and the app keeps running;
// on the desktop, with no task to send back, the app is asked to quit.
TEST(AppEventsExtensionTest, QuitGameSendsTheTaskBackOnAndroidAndQuitsOnTheDesktop) {
  Engyn::HeadlessHost host;
  FakeAppEvents events;
  auto app = Engyn::App::Headless(std::filesystem::temp_directory_path() / "mossglyphs-quit-test");
  Engyn::Testing::ScopedApp scopedApp(app);
  int quits = 0;
  // The hook takes the quit request in place of ending the process, so the test can count it and
  // go on.
  app->SetQuitHook([&](int) { ++quits; });

  AppEventsExtension::QuitGame(events);
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(app->QuitRequested());

  auto androidApp = Engyn::App::Headless(std::filesystem::temp_directory_path() / "mossglyphs-quit-test");
  // This scope is nested in the desktop one. Locals are destroyed in reverse order, so the desktop
  // app is current again before its own scope ends.
  Engyn::Testing::ScopedApp androidScope(androidApp);
  androidApp->SetPlatform(Engyn::RuntimePlatform::Android);
  auto bridge = std::make_shared<Engyn::FakeJavaBridge>();
  auto previous = Engyn::JavaBridge::Set(bridge);
  Engyn::JavaObject activity = bridge->NewObject("Activity");
  bridge->SetStaticObject(Lanternfold::Base::AndroidContext::PlayerClass, "currentActivity", activity);
  AppEventsExtension::QuitGame(events);
  // Exactly one call with true is expected. In Android's API that argument lets the task go back
  // even when the activity is not its root.
  EXPECT_EQ(bridge->BooleanArguments("moveTaskToBack"), std::vector<bool>{true});
  EXPECT_FALSE(androidApp->QuitRequested()) << "the app runs on in the background";
  // Every Java class handle opened during the call has been closed again.
  EXPECT_EQ(bridge->OpenClasses(), 0);
  Engyn::JavaBridge::Set(previous);
}

}  // namespace
