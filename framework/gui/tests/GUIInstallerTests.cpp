/*
 * Checks the GUI installer from its bindings up to its behaviour across scene loads, then the
 * default close-app view by itself. Order is checked through a container that logs calls and
 * forwards them to a real one; results are checked on a real container or on the global services.
 * A test builds its fixture first, since that sets the resource root MakeInstaller loads from,
 * then calls InstallBindings, binds the neighbouring services and calls Initialize. The close-app
 * tests press buttons on a fake alert and count how often the headless app quits.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/alert/FakeAlertView.hpp"
#include "framework/app-events/AppEventsExtension.hpp"
#include "framework/app-events/FakeAppEvents.hpp"
#include "framework/dependency/DependencyConfigurer.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyTypes.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/DefaultCloseAppView.hpp"
#include "framework/gui/GUIControlBridge.hpp"
#include "framework/gui/GUIInstaller.hpp"
#include "framework/gui/GUIRootHandler.hpp"
#include "framework/gui/HUDNotification.hpp"
#include "framework/gui/HUDNotificationsController.hpp"
#include "framework/gui/UILayersController.hpp"
#include "framework/gui/UISafeAreaView.hpp"
#include "framework/gui/UIStackController.hpp"
#include "framework/gui/UITooltipController.hpp"
#include "framework/gui/UIViewControllerFactory.hpp"
#include "framework/gui/tests/GuiTestSupport.hpp"
#include "framework/gui/tests/ServicesSupport.hpp"
#include "framework/script-events/IScriptEventsBridge.hpp"
#include "platform/engyn/app/App.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/testing/ScopedApp.hpp"

// Names the view-controller factory turns into template names.
class ShopViewController {};
class EngynSettingsController {};
class MainMenuController {};
class ViewOfViewsViewController {};

namespace Lanternfold::GUIControl::Tests {
namespace {

using Dependency::BindingKey;
using Dependency::DependencyContainer;
using Dependency::IBinding;
using Dependency::IResolutionContainer;

// A container that writes down each binding (with its priority) and each outer resolve, and
// leaves the work to a real one.
class RecordingContainer final : public Dependency::IBindingContainer, public IResolutionContainer {
 public:
  // Holds the real bindings. Tests also bind on it directly when a binding should stay out of the
  // log.
  DependencyContainer Inner;
  std::vector<std::string> Bindings;
  std::vector<std::string> Resolves;

  // Apart from AddBinding, Resolve and ResolveAs, the overrides forward without a record, so the
  // compared lists hold nothing but bindings and single resolves.
  bool HasBinding(const BindingKey& key) const override { return Inner.HasBinding(key); }
  void Install(std::shared_ptr<Dependency::IInstaller> installer) override {
    Inner.Install(std::move(installer));
  }
  bool HasInstalled(const Engyn::TypeInfo& type) const override { return Inner.HasInstalled(type); }
  void OnPhaseStart(Dependency::InstallationPhase phase) override { Inner.OnPhaseStart(phase); }
  void OnPhaseEnd() override { Inner.OnPhaseEnd(); }
  // Logged as type name and priority, for instance "ICloseAppView 0", in call order.
  void AddBinding(std::shared_ptr<IBinding> binding, const BindingKey& key, int priority) override {
    Bindings.push_back(key.Type->Name() + " " + std::to_string(priority));
    Inner.AddBinding(std::move(binding), key, priority);
  }
  void AddLookup(const BindingKey& from, const BindingKey& to) override { Inner.AddLookup(from, to); }
  void AddListener(std::shared_ptr<Dependency::IListener> l,
                   std::initializer_list<BindingKey> keys) override {
    Inner.AddListener(std::move(l), keys);
  }
  void AddDecorator(std::shared_ptr<Dependency::IDecorator> d, const BindingKey& key, int priority) override {
    Inner.AddDecorator(std::move(d), key, priority);
  }
  void AddDecoratorLookup(const Dependency::IDecorator& d, const BindingKey& from,
                          const BindingKey& to) override {
    Inner.AddDecoratorLookup(d, from, to);
  }
  void ResolveListCoroutine(const BindingKey& key, const InstanceVisitor& visitor) override {
    Inner.ResolveListCoroutine(key, visitor);
  }
  // Lookups that Inner makes on itself while building an object do not pass through this wrapper,
  // so only requests addressed to the wrapper are logged.
  Dependency::ObjectPtr Resolve(const BindingKey& key) override {
    Resolves.push_back(key.Type->Name());
    return Inner.Resolve(key);
  }
  // Shares one list with Resolve, which keeps the order of calls across both.
  std::shared_ptr<void> ResolveAs(const BindingKey& key, const Dependency::InstanceCast& as) override {
    Resolves.push_back(key.Type->Name());
    return Inner.ResolveAs(key, as);
  }
};

void RegisterInstallerTestTypes() {
  RegisterTestTypes();
  static Engyn::TypeRegistry registry;
  // A function-local static runs its initializer once per process, so the dependency types are
  // registered a single time however many fixtures are built. The comma expression only serves to
  // yield a bool. The registry is static too, so it outlives the individual tests.
  static bool done = (Dependency::RegisterDependencyTypes(registry), true);
  (void)done;
}

// Needs an InstallerFixture to exist already, because Load looks under the resource root set
// there. Passing nullptr gives an installer without a root template, for the failure test.
Engyn::Ref<GUIInstaller> MakeInstaller(const char* root = "GUI_TestRoot") {
  auto installer = Engyn::ScriptableObject::Create<GUIInstaller>();
  installer->Settings.GUIRootPrefab = root ? Engyn::Resources::Load<Engyn::SceneObject>(root) : nullptr;
  installer->Settings.HudNotificationsData.NotificationPrefab =
      Engyn::Resources::Load<HUDNotification>("HUD/TestNotice");
  // The tests that look at the HUD expect exactly this many notifications to have been set up.
  installer->Settings.HudNotificationsData.MaxConcurrentNotifications = 3;
  return installer;
}

// The fakes are shared pointers kept here, so a test can inspect the same objects that the
// installer's classes received.
struct InstallerFixture {
  Engyn::HeadlessHost host;
  std::shared_ptr<Alert::FakeAlertView> alert = std::make_shared<Alert::FakeAlertView>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  InstallerFixture() {
    RegisterInstallerTestTypes();
    // Has to happen before the first Resources::Load of a test, hence in the constructor.
    Engyn::Resources::SetRoot(std::string(MG_TEST_DATA_DIR) + "/Resources");
  }
  // What the default close-app view and the stack's restart need from other installers.
  void BindNeighbours(Dependency::IBindingContainer& c) {
    c.Bind<Alert::IAlertView>().ToInstance(alert);
    c.Bind<AppEvents::IAppEvents>().ToInstance(events);
  }
};

// Finds roots by their layers component and adds 1 for each whose object has the given name; a
// second copy of the root would therefore show as 2.
int CountRoots(const std::string& name) {
  int n = 0;
  for (const auto& layers : Engyn::SceneObject::FindComponents<UILayersController>(true))
    n += layers->GetSceneObject().Name() == name;
  return n;
}

TEST(GUIInstaller, TheFactoryNamesTemplatesFromTheTypeName) {
  EXPECT_EQ(GUIInstaller::GetControllerFactoryPrefabName(Engyn::TypeOf<ShopViewController>()), "GUI_Shop");
  EXPECT_EQ(GUIInstaller::GetControllerFactoryPrefabName(Engyn::TypeOf<EngynSettingsController>()),
            "GUI_Settings");
  EXPECT_EQ(GUIInstaller::GetControllerFactoryPrefabName(Engyn::TypeOf<MainMenuController>()),
            "GUI_MainMenu");
  // Shows that "View" is removed wherever it occurs, not just at the end: without "Controller" the
  // name is "ViewOfViewsView", and taking out all three "View" leaves "Ofs".
  EXPECT_EQ(GUIInstaller::GetControllerFactoryPrefabName(Engyn::TypeOf<ViewOfViewsViewController>()),
            "GUI_Ofs");
  // The namespace plays no part in the template name.
  EXPECT_EQ(GUIInstaller::GetControllerFactoryPrefabName(Engyn::TypeOf<TestPopup>()), "GUI_TestPopup");
}

TEST(GUIInstaller, BindsInOrderAndInitializesInOrder) {
  InstallerFixture f;
  auto installer = MakeInstaller();
  RecordingContainer c;
  installer->InstallBindings(c);
  // The close-app view is the one binding at priority 0. The rest sit at 1, so a binding from
  // elsewhere can take its place.
  EXPECT_EQ(c.Bindings,
            (std::vector<std::string>{"IInitializable 1", "GUIRootHandler 1", "UIViewControllerFactory 1",
                                      "UIStackController 1", "PopupsController 1", "ICloseAppView 0",
                                      "UITooltipController 1", "HUDNotificationsController 1",
                                      "UILayersController 1", "IScriptEventsBridge 1"}));
  // Bound on Inner, past the log. It has to come before Initialize, which resolves IAppEvents as
  // its second request.
  f.BindNeighbours(c.Inner);
  installer->Initialize(c);
  EXPECT_EQ(c.Resolves,
            (std::vector<std::string>{"UIStackController", "IAppEvents", "EventSystem", "GUIRootHandler",
                                      "PopupsController", "UIViewControllerFactory", "UITooltipController",
                                      "HUDNotificationsController", "UILayersController"}));
}

// Neighbours are deliberately left unbound: with no stack under the root, IAppEvents is never
// requested, so its absence neither throws nor logs. The remaining eight resolves keep the order
// of the full root.
TEST(GUIInstaller, ARootWithoutAStackSkipsTheAppEvents) {
  InstallerFixture f;
  auto installer = MakeInstaller("GUI_BareRoot");
  RecordingContainer c;
  installer->InstallBindings(c);
  installer->Initialize(c);
  EXPECT_EQ(c.Resolves,
            (std::vector<std::string>{"UIStackController", "EventSystem", "GUIRootHandler",
                                      "PopupsController", "UIViewControllerFactory", "UITooltipController",
                                      "HUDNotificationsController", "UILayersController"}));
  EXPECT_TRUE(f.host.Log().Entries().empty());
}

TEST(GUIInstaller, TheStacksGetTheAppEventsAndTheDefaultCloseAppView) {
  InstallerFixture f;
  auto installer = MakeInstaller();
  DependencyContainer c;
  installer->InstallBindings(c);
  f.BindNeighbours(c);
  installer->Initialize(c);
  auto screens = c.Resolve<UIStackController>();
  auto popups = c.Resolve<PopupsController>();
  ASSERT_TRUE(screens && popups);
  // Popups are a stack as well, with a binding of their own; the general stack type must give the
  // screens.
  EXPECT_TRUE(dynamic_cast<ScreensController*>(screens.get())) << "the first stack under the root";
  EXPECT_EQ(screens->GetSceneObject().Name(), "Screens");
  EXPECT_EQ(screens->GetAppEvents(), f.events);
  // One subscription for two stacks: the popup stack must not ask for a restart too.
  EXPECT_EQ(f.events->GameWillRestart().Count(), 1u) << "the screen stack's restart";
  auto closeApp = std::dynamic_pointer_cast<GUIInstaller::DefaultCloseAppView>(screens->CloseAppView());
  ASSERT_TRUE(closeApp);
  EXPECT_EQ(popups->CloseAppView(), screens->CloseAppView()) << "one default view";
  screens->CloseAppView()->Show();
  // The view shows a clone, yet the clone is listed on the original fake, which is why the shared
  // alert can be asked.
  ASSERT_EQ(f.alert->Shown().size(), 1u);
  EXPECT_EQ(f.alert->Shown()[0]->Title, "CLOSE APP");
}

// Does nothing when shown, since the test only compares which object was chosen.
class GameCloseAppView : public Engyn::Object, public UIStackController::ICloseAppView {
 public:
  void Show() override {}
};

TEST(GUIInstaller, AnotherCloseAppViewWinsOverTheDefault) {
  InstallerFixture f;
  auto installer = MakeInstaller();
  DependencyContainer c;
  installer->InstallBindings(c);
  auto game = std::make_shared<GameCloseAppView>();
  // Bound after the installer's default, and it must win over that priority 0 binding both for the
  // stack and for a direct resolve.
  c.Bind<UIStackController::ICloseAppView>().ToInstance(game);
  f.BindNeighbours(c);
  installer->Initialize(c);
  // The pointers have different static types. Comparing them converts the game's pointer to the
  // interface base, so the result is right even though the class has two bases.
  EXPECT_EQ(c.Resolve<UIStackController>()->CloseAppView().get(), game.get());
  EXPECT_EQ(c.Resolve<UIStackController::ICloseAppView>().get(), game.get());
}

TEST(GUIInstaller, TheBoundComponentsAreFoundUnderTheRootInactiveOnesIncluded) {
  InstallerFixture f;
  auto installer = MakeInstaller();
  DependencyContainer c;
  installer->InstallBindings(c);
  f.BindNeighbours(c);
  installer->Initialize(c);
  Engyn::Ref<Engyn::SceneObject> root = installer->Root();
  ASSERT_TRUE(root);
  EXPECT_EQ(root->Name(), "GUI_TestRoot(Clone)");
  EXPECT_EQ(c.Resolve<GUIRootHandler>()->GUIRoot, root);

  auto layers = c.Resolve<UILayersController>();
  ASSERT_TRUE(layers);
  // The layers component sits on the root object itself, while the tooltips are on a child.
  EXPECT_EQ(&layers->GetSceneObject(), root.Get());
  auto tooltips = c.Resolve<UITooltipController>();
  ASSERT_TRUE(tooltips);
  EXPECT_EQ(tooltips->GetSceneObject().Name(), "Bounds");
  // The safe area was applied at set-up, before the view started.
  EXPECT_EQ(tooltips->RT()->AnchorMin(), Engyn::Vector2(0, 0));
  EXPECT_EQ(tooltips->RT()->AnchorMax(), Engyn::Vector2(1, 1));

  auto hud = c.Resolve<HUDNotificationsController>();
  ASSERT_TRUE(hud);
  // An inactive object, so a search restricted to active ones would have missed it.
  EXPECT_FALSE(hud->GetSceneObject().ActiveSelf());
  EXPECT_EQ(hud->Notifications().size(), 3u) << "given the settings' data and set up";
  EXPECT_EQ(hud->NotificationsData().MaxConcurrentNotifications, 3);

  auto factory = c.Resolve<UIViewControllerFactory>();
  ASSERT_TRUE(factory);
  // Needs no registration for TestPopup: the factory derives the template name from the type.
  auto popup = factory->Create<TestPopup>();
  ASSERT_TRUE(popup) << "made from GUI_TestPopup by the default name";
  EXPECT_TRUE(std::dynamic_pointer_cast<GUIControlBridge>(c.Resolve<ScriptEvents::IScriptEventsBridge>()));
  EXPECT_TRUE(f.host.Log().Entries().empty());
}

TEST(GUIInstaller, ExtraChildrenAreMadeUnderTheRootAndComeLast) {
  InstallerFixture f;
  auto installer = MakeInstaller();
  // The null in the middle must be skipped without leaving a gap.
  installer->Settings.GUIRootExtraChildren = {Engyn::Resources::Load<Engyn::SceneObject>("ExtraChildA"),
                                              nullptr,
                                              Engyn::Resources::Load<Engyn::SceneObject>("ExtraChildB")};
  // Called without InstallBindings or Initialize: asking for the root is enough to build it.
  Engyn::Ref<Engyn::SceneObject> root = installer->Root();
  Engyn::Transform& t = root->GetTransform();
  // The template brings five children, at indices 0 to 4, and the two non-null extras follow at 5
  // and 6. The assertion is fatal because GetChild is called with those indices next.
  ASSERT_EQ(t.ChildCount(), 7);
  EXPECT_EQ(t.GetChild(5).GetSceneObject().Name(), "ExtraChildA(Clone)");
  EXPECT_EQ(t.GetChild(6).GetSceneObject().Name(), "ExtraChildB(Clone)");
  EXPECT_EQ(installer->Root(), root) << "made once";
}

TEST(GUIInstaller, WithoutARootTemplateTheRootCannotBeMade) {
  InstallerFixture f;
  auto installer = MakeInstaller(nullptr);
  try {
    installer->Root();
    // Reached only if nothing was thrown. The try block is used instead of EXPECT_THROW so that
    // the message can be compared as well.
    FAIL();
  } catch (const Engyn::MissingReferenceError& e) {
    EXPECT_STREQ(e.what(), "Could not load GUI root prefab.");
  }
  DependencyContainer c;
  // Binding succeeds without a template, because the root is not needed until something is
  // resolved; the error surfaces in Initialize.
  installer->InstallBindings(c);
  EXPECT_THROW(installer->Initialize(c), Engyn::MissingReferenceError);
}

TEST(GUIInstaller, TheRootIsMadeOnceAndSurvivesSceneLoadsAndTheRestartReload) {
  InstallerFixture f;
  Engyn::Ref<GUIInstaller> installer = MakeInstaller();
  auto neighbours = Engyn::ScriptableObject::Create<TestBindings>();
  // Captures the fixture by reference, so the fixture must live through every load of the scene
  // below, including the one after the restart.
  neighbours->Bindings = [&f](Dependency::IBindingContainer& c) { f.BindNeighbours(c); };
  // This scene gets build index 0 and "Main" gets 1. The callback builds a new configurer on each
  // load but hands it the same two installers, captured by value, so whatever the installer
  // remembers, its root included, carries over to the reload.
  Engyn::SceneManager::AddToBuildList("Loading", [installer, neighbours] {
    auto root = Engyn::SceneObject::CreateTemplate("Configurer");
    root->AddComponent<Dependency::DependencyConfigurer>()->Installers = {
        Engyn::Ref<Dependency::Installer>(neighbours), Engyn::Ref<Dependency::Installer>(installer)};
    return std::vector<Engyn::Ref<Engyn::SceneObject>>{root};
  });
  Engyn::SceneManager::AddToBuildList("Main", [] {
    return std::vector<Engyn::Ref<Engyn::SceneObject>>{Engyn::SceneObject::CreateTemplate("MainRoot")};
  });
  Engyn::SceneManager::LoadScene(0);
  f.host.Step();
  ASSERT_EQ(CountRoots("GUI_TestRoot(Clone)"), 1);
  // Kept from the first load, to compare identities after the restart and so tell surviving
  // objects from equal-looking new ones.
  auto tooltips = Dependency::Services::Resolve<UITooltipController>();
  auto hud = Dependency::Services::Resolve<HUDNotificationsController>();

  Engyn::SceneManager::LoadScene(1);
  f.host.StepFrames(2);
  EXPECT_EQ(Engyn::SceneManager::GetActiveScene().Name(), "Main");
  EXPECT_EQ(CountRoots("GUI_TestRoot(Clone)"), 1);
  // Checks a child as well, since the whole tree has to outlive the scene change and not just the
  // top object.
  EXPECT_TRUE(Engyn::SceneObject::Find("GUI_TestRoot(Clone)/MessageArea"));

  auto screens = Dependency::Services::Resolve<UIStackController>();
  // Leads back to the first scene, so the configurer is built and its installers are run against a
  // root that already exists.
  AppEvents::AppEventsExtension::RestartGame(*f.events);
  f.host.StepFrames(2);
  EXPECT_EQ(Engyn::SceneManager::GetActiveScene().Name(), "Loading");
  EXPECT_EQ(CountRoots("GUI_TestRoot(Clone)"), 1);
  EXPECT_EQ(Dependency::Services::Resolve<UITooltipController>(), tooltips);
  EXPECT_EQ(Dependency::Services::Resolve<HUDNotificationsController>(), hud);
  EXPECT_TRUE(tooltips && !tooltips->IsDestroyed());
  // Running set-up a second time must not add to the three notifications.
  EXPECT_EQ(hud->Notifications().size(), 3u) << "set up once";
  EXPECT_EQ(Dependency::Services::Resolve<UIStackController>(), screens);
  // A second Initialize that subscribed again would make this 2, and one restart would then be
  // handled twice.
  EXPECT_EQ(f.events->GameWillRestart().Count(), 1u) << "the stack's restart subscribed once";
}

// Presses the alert's buttons; the app's quit is seen through its hook.
struct CloseAppFixture {
  // Member order matters, because later initializers use earlier members: scoped needs app, view
  // needs alert and events, and quitting needs app and the counter it increments. Destruction runs
  // in reverse, so the subscription goes before all of these.
  Engyn::HeadlessHost host;
  std::shared_ptr<Engyn::App> app = Engyn::App::Headless("/tmp/mossglyphs-close-app-test");
  Engyn::Testing::ScopedApp scoped{app};
  std::shared_ptr<Alert::FakeAlertView> alert = std::make_shared<Alert::FakeAlertView>();
  std::shared_ptr<AppEvents::FakeAppEvents> events = std::make_shared<AppEvents::FakeAppEvents>();
  std::shared_ptr<GUIInstaller::DefaultCloseAppView> view =
      std::make_shared<GUIInstaller::DefaultCloseAppView>(alert, events);
  // Two independent signals: quits counts the app's Quitting event, hooks counts calls of the quit
  // hook.
  int quits = 0, hooks = 0;
  Engyn::Subscription quitting = app->Quitting().Subscribe([this] { ++quits; });
  CloseAppFixture() {
    app->SetQuitHook([this](int) { ++hooks; });
  }
};

TEST(DefaultCloseAppView, AsksOnAFreshCloneEachTime) {
  CloseAppFixture f;
  f.view->Show();
  f.view->Show();
  ASSERT_EQ(f.alert->Shown().size(), 2u);
  // Distinct objects prove that the first alert is not reused for the second request.
  EXPECT_NE(f.alert->Shown()[0], f.alert->Shown()[1]);
  for (const auto& shown : f.alert->Shown()) {
    EXPECT_EQ(shown->Title, "CLOSE APP");
    EXPECT_EQ(shown->Message, "Do you want to close this app?");
    EXPECT_FALSE(shown->Input);
    EXPECT_EQ(shown->Buttons, (std::vector<std::string>{"YES", "NO"}));
  }
  EXPECT_TRUE(f.alert->Title.empty()) << "the prototype is left as it was";
}

TEST(DefaultCloseAppView, YesKillsTheAppAndNoOnlyCloses) {
  CloseAppFixture f;
  f.view->Show();
  // The index follows the order of Buttons: 1 is "NO" and 0 is "YES". "NO" is pressed first, while
  // both counters are still 0, so any quit it caused would be seen.
  f.alert->Shown().back()->Press(1);
  EXPECT_EQ(f.quits, 0);
  EXPECT_EQ(f.hooks, 0);
  f.view->Show();
  f.alert->Shown().back()->Press(0);
  EXPECT_EQ(f.quits, 1);
  EXPECT_EQ(f.hooks, 1);
  EXPECT_TRUE(f.app->QuitRequested());
}

// Fails at the clone, the step the view has to take before it can show anything.
class ThrowingAlertView : public Alert::FakeAlertView {
 public:
  std::shared_ptr<Alert::IAlertView> Clone() const override {
    throw Engyn::InvalidOperationError("no native alerts");
  }
};

TEST(DefaultCloseAppView, AFailingAlertIsLoggedAndSwallowed) {
  CloseAppFixture f;
  GUIInstaller::DefaultCloseAppView view(std::make_shared<ThrowingAlertView>(), f.events);
  // Called unguarded: an exception that escaped would fail the test.
  view.Show();
  ASSERT_EQ(f.host.Log().Entries().size(), 1u);
  // Searches for the text instead of comparing the whole entry, so additions around it do not
  // matter. The original error's message must be part of it.
  EXPECT_NE(f.host.Log().Entries()[0].message.find("Exception while creating Alert View - no native alerts"),
            std::string::npos);
  EXPECT_EQ(f.quits, 0);
}

}  // namespace
}  // namespace Lanternfold::GUIControl::Tests
