// The gesture detector's and the event system's installers over a container: what each binds,
// the event system with and without a template, and its life across scene loads.
#include <gtest/gtest.h>

#include <memory>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/input/EngynGestureDetector.hpp"
#include "framework/input/EventSystemsInstaller.hpp"
#include "framework/input/GestureDetectorInstaller.hpp"
#include "framework/input/InputTypes.hpp"
#include "framework/input/LFStandaloneInputModule.hpp"
#include "framework/ui-utils/UiUtilsTypes.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/events/EventSystem.hpp"
#include "platform/engyn/events/EventsTypes.hpp"
#include "platform/engyn/events/StandaloneInputModule.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace Lanternfold::EventSystems::InstallerTests {

using namespace Engyn;
using Dependency::DependencyContainer;

struct Installers : ::testing::Test {
  Installers() {
    // Both are function-local statics, so the types are registered once per process even though
    // the fixture is built anew for each test. The comma expression runs the registrations in
    // order and yields true only to initialize the flag.
    static TypeRegistry registry;
    static bool done = (RegisterEventsTypes(registry), Utils::RegisterUiUtilsTypes(registry),
                        RegisterInputTypes(registry), true);
    (void)done;
  }
  // Members are destroyed in reverse order, so the container and what it holds go before the host
  // they were made under.
  HeadlessHost host;
  DependencyContainer container;
};

TEST_F(Installers, TheGestureDetectorIsAComponentOfTheServicesObjectSeenAsTheInterface) {
  Ref<SceneObject> root = SceneObject::Create("Services");
  container.Bind<Ref<SceneObject>>().ToInstance(root);
  Ref<GestureDetector::GestureDetectorInstaller> installer =
      ScriptableObject::Create<GestureDetector::GestureDetectorInstaller>();
  installer->InstallBindings(container);
  // Installing only records the binding. The component must not be on the object until something
  // asks for the interface.
  EXPECT_FALSE(root->GetComponent<GestureDetector::EngynGestureDetector>()) << "made on first resolve";
  auto detector = container.Resolve<GestureDetector::IGestureDetector>();
  ASSERT_NE(detector, nullptr);
  // The cast goes from the interface back to the component, so the two pointers can be compared as
  // the same type.
  EXPECT_EQ(dynamic_cast<GestureDetector::EngynGestureDetector*>(detector.get()),
            root->GetComponent<GestureDetector::EngynGestureDetector>().Get());
  // A second resolve gives the same pointer, so no second detector is added to the object.
  EXPECT_EQ(container.Resolve<GestureDetector::IGestureDetector>(), detector);
}

TEST_F(Installers, WithoutATemplateTheEventSystemIsANewObjectWithTheStandardModule) {
  Ref<EventSystemsInstaller> installer = ScriptableObject::Create<EventSystemsInstaller>();
  installer->InstallBindings(container);
  EXPECT_FALSE(SceneObject::FindFirstComponent<EventSystem>());
  // The test plays the initialization phase by hand: it reaches the installer's work through the
  // IInitializable list, as an owner of the container would, and not by naming the installer.
  for (const auto& init : container.ResolveList<Dependency::IInitializable>()) init->Initialize(container);
  Ref<EventSystem> found = SceneObject::FindFirstComponent<EventSystem>();
  ASSERT_TRUE(found) << "made in the initialization phase";
  EXPECT_EQ(found->GetSceneObject().Name(), "EventSystem");
  EXPECT_EQ(container.Resolve<EventSystem>().get(), found.Get());
  auto standard = container.Resolve<StandaloneInputModule>();
  ASSERT_NE(standard, nullptr);
  EXPECT_EQ(standard.get(), found->GetSceneObject().GetComponent<StandaloneInputModule>().Get());
  // With no template the framework's own module is absent, and resolving it must give null and not
  // an error.
  EXPECT_EQ(container.Resolve<LFStandaloneInputModule>(), nullptr);
  // Belonging to the persistent scene is what lets the object outlive a scene load, which the next
  // test carries out.
  EXPECT_TRUE(found->GetSceneObject().GetScene()->IsPersistent());
}

TEST_F(Installers, WithATemplateItsCopyIsTheEventSystemAndSurvivesASceneLoad) {
  // Each entry is a name and a function that makes the scene's roots. First is empty, so the only
  // event system the search below can find is the installer's.
  SceneManager::AddToBuildList("First", [] { return std::vector<Ref<SceneObject>>{}; });
  SceneManager::AddToBuildList(
      "Second", [] { return std::vector<Ref<SceneObject>>{SceneObject::CreateTemplate("SecondRoot")}; });
  SceneManager::LoadScene("First");
  host.Step();

  Ref<SceneObject> prefab = SceneObject::CreateTemplate("LFEventSystem");
  // The two values serve as marks: finding 23 and 0.25 on the resolved objects shows that they
  // were copied from this template and not built with defaults.
  prefab->AddComponent<EventSystem>()->SetPixelDragThreshold(23);
  prefab->AddComponent<LFStandaloneInputModule>()->SetRepeatDelay(0.25f);
  Ref<EventSystemsInstaller> installer = ScriptableObject::Create<EventSystemsInstaller>();
  installer->Settings.EventSystemPrefab = prefab;
  installer->InstallBindings(container);
  // Initialize is called directly here; the path through the container's list is covered by the
  // test above.
  installer->Initialize(container);

  Ref<EventSystem> system = SceneObject::FindFirstComponent<EventSystem>();
  ASSERT_TRUE(system);
  EXPECT_EQ(system->GetSceneObject().Name(), "LFEventSystem(Clone)");
  auto lf = container.Resolve<LFStandaloneInputModule>();
  ASSERT_NE(lf, nullptr);
  EXPECT_EQ(lf.get(), system->GetSceneObject().GetComponent<LFStandaloneInputModule>().Get());
  EXPECT_EQ(system->PixelDragThreshold(), 23) << "the template's settings come with the copy";
  EXPECT_FLOAT_EQ(lf->RepeatDelay(), 0.25f);

  SceneManager::LoadScene("Second");
  // The load takes effect as frames run, so the active scene's name is asserted before anything is
  // concluded about what survived.
  host.StepFrames(2);
  ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Second");
  // The Ref was taken before the load. It must still be live, and the current event system and the
  // container must both name that same object, not a replacement.
  EXPECT_TRUE(system) << "kept across the load";
  EXPECT_EQ(EventSystem::Current(), system.Get());
  EXPECT_EQ(container.Resolve<EventSystem>().get(), system.Get());
}

}  // namespace Lanternfold::EventSystems::InstallerTests
