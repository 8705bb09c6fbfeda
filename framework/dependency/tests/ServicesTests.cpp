/*
 * Runs the start-up path with a headless host: a scene's configurer hands its installers to the
 * Services root, which adds its own bindings and the global installers and then initialises what
 * is new. Installers and probes write to one journal, so a test can check the exact order of
 * installs, initialisations and resolves. Other tests call Install, Initialize, Dispose and Clear
 * on the root directly. They also check what a resolve gives before the first install, after
 * disposal and after the root is destroyed.
 */
#include "framework/dependency/Services.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "InstallerTestTypes.hpp"
#include "framework/dependency/DependencyConfigurer.hpp"
#include "framework/dependency/IDependencyGraphBuilder.hpp"
#include "platform/engyn/assets/SceneFiles.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/IDisposable.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/headless/SceneBuilder.hpp"
#include "platform/engyn/scene/Scene.hpp"
#include "platform/engyn/scene/SceneManager.hpp"

namespace DiTest {
namespace {

using namespace Lanternfold::Dependency;
using Engyn::LogType;
using Engyn::Ref;
using Engyn::SceneObject;
using Lines = std::vector<std::string>;

class ServicesTest : public testing::Test {
 protected:
  ServicesTest() {
    RegisterTestTypes();
    // The journal is a static shared by the tests of the process, so lines from an earlier test
    // must be dropped.
    Journal().clear();
  }

  // Journal lines written by `step`.
  template <class F>
  Lines During(F&& step) {
    // Keeps a position, not an iterator, because the step may grow the vector and invalidate
    // iterators. With 3 lines before and 5 after, the last 2 are returned.
    size_t from = Journal().size();
    step();
    return Lines(Journal().begin() + static_cast<std::ptrdiff_t>(from), Journal().end());
  }
  void Load(int buildIndex) {
    Engyn::SceneManager::LoadScene(buildIndex);
    host.Step();
  }
  // A scene of one configurer with these installers.
  static Engyn::SceneBuildFunction ConfigurerScene(std::vector<Ref<Installer>> installers) {
    // Holds its own copy of the list, since the scene is built on later loads, when the argument
    // is gone.
    return [installers] {
      return std::vector<Ref<SceneObject>>{
          Engyn::Build("Configurer")
              .Add<DependencyConfigurer>([installers](DependencyConfigurer& c) { c.Installers = installers; })
              .Template()};
    };
  }
  static Ref<Installer> Asset(const char* path) { return Engyn::Resources::Load<Installer>(path); }

  Engyn::HeadlessHost host;
};

TEST_F(ServicesTest, FirstSceneSecondSceneAndRestartFromSceneFiles) {
  // The resource root and the build list must be set before the first load, which reads both.
  Engyn::Resources::SetRoot(TestData("Startup/Resources"));
  Engyn::SceneFiles::RegisterBuildList(TestData("Startup/Scenes"));

  // The scene's A and B come first (Override), then the root's bindings and the global list:
  // its B is installed already, C is installed, D is not global. The Install phase adds nothing.
  // The probe, listed before the configurer, resolves after it.
  EXPECT_EQ(During([&] { Load(0); }),
            (Lines{"install A before root", "install B before root", "install C after root", "init A",
                   "init B", "init C", "probe sees A"}));
  EXPECT_EQ(Services::Resolve<std::string>("B"), "scene B")
      << "the scene's installer takes the global one's place";
  EXPECT_FALSE(Services::Instance()->GetSceneObject().GetScene() == nullptr);
  EXPECT_TRUE(Services::Instance()->GetSceneObject().GetScene()->IsPersistent());
  EXPECT_EQ(Services::Instance()->Name(), "__Services (Singleton)");
  EXPECT_FALSE(SceneObject::Find("Configurer")) << "the configurer destroys its own object";
  // Kept to show, after two more loads, that the root is still the same object.
  Ref<Services> root = Services::Instance();

  // A later scene installs and initialises only what is new.
  EXPECT_EQ(During([&] { Load(1); }), (Lines{"install E after root", "init E"}));

  // A restart loads scene 0 again: nothing is installed or initialised again.
  EXPECT_EQ(During([&] { Load(0); }), (Lines{"probe sees A"}));
  EXPECT_EQ(Services::Instance(), root) << "the services root survives scene loads";
  // Covers the three loads together, so a logged failure in an earlier one is caught here too.
  EXPECT_EQ(host.Log().Count(LogType::Error) + host.Log().Count(LogType::Exception), 0u);
}

TEST_F(ServicesTest, TheRootBindsItsObjectTransformAndGraphBuilderEvenWithoutAGlobalConfigurer) {
  // This data has no global configurer asset. That is logged as an error, but the start-up goes on
  // and A is still initialised.
  Engyn::Resources::SetRoot(TestData("NoGlobal/Resources"));
  Engyn::SceneManager::AddToBuildList("Loading", ConfigurerScene({Asset("Installers/AInstaller")}));
  EXPECT_EQ(During([&] { Load(0); }), (Lines{"install A before root", "init A"}));
  EXPECT_TRUE(host.Log().Contains(LogType::Error, "GlobalDependencyConfigurer asset not found"));

  Ref<Services> root = Services::Instance();
  EXPECT_EQ(Services::Resolve<Ref<SceneObject>>(), Ref<SceneObject>(&root->GetSceneObject()));
  EXPECT_EQ(Services::Resolve<Ref<Engyn::Transform>>().Get(), &root->GetTransform());
  EXPECT_NE(Services::Resolve<IDependencyGraphBuilder>(), nullptr);
}

TEST_F(ServicesTest, AFailingSceneInstallerIsLoggedAndSkipped) {
  Engyn::Resources::SetRoot(TestData("NoGlobal/Resources"));
  Ref<FailingInstaller> failing = Engyn::ScriptableObject::Create<FailingInstaller>();
  // The failing installer stands first in the list, so A's journal line shows that the loop went
  // on after the exception.
  Engyn::SceneManager::AddToBuildList(
      "Loading", ConfigurerScene({Ref<Installer>(failing), Asset("Installers/AInstaller")}));
  // Not recorded as installed, so the Install phase tries it again.
  EXPECT_EQ(During([&] { Load(0); }),
            (Lines{"install failing", "install A before root", "install failing", "init A"}));
  // The first message comes from the scene's installers before the root is set up, the second from
  // the global install and the third from the retry. A is not tried again because it was recorded
  // as installed.
  EXPECT_EQ(host.Log().Messages(LogType::Error),
            (Lines{"There was an error while installing " + failing->ToString(),
                   "GlobalDependencyConfigurer asset not found",
                   "There was an error while installing " + failing->ToString()}));
  EXPECT_TRUE(host.Log().Contains(LogType::Exception, "the failing installer failed"));
  // Each of the two tries bound this value before throwing, and a failure does not roll bindings
  // back.
  EXPECT_EQ(Services::Resolve<std::string>("failing"), "bound before the failure") << "its bindings stay";
  EXPECT_FALSE(SceneObject::Find("Configurer"));
}

TEST_F(ServicesTest, AFailingGlobalInstallerStopsTheStartUp) {
  Engyn::Resources::SetRoot(TestData("FailingGlobal/Resources"));
  Engyn::SceneManager::AddToBuildList("Loading", ConfigurerScene({Asset("Installers/AInstaller")}));
  // No "init A" follows: the exception leaves the start-up before the initialisation pass.
  EXPECT_EQ(During([&] { Load(0); }),
            (Lines{"install A before root", "install C after root", "install failing"}));
  EXPECT_TRUE(host.Log().Contains(LogType::Exception, "the failing installer failed"));
  EXPECT_FALSE(host.Log().Contains(LogType::Error, "There was an error while installing"))
      << "global installers are not guarded";
  EXPECT_TRUE(SceneObject::Find("Configurer")) << "the configurer stopped before destroying itself";

  // The global install is still to be done: the next call starts again from a new container.
  EXPECT_THROW(Services::Instance()->Initialize(), Engyn::InvalidOperationError);
  EXPECT_EQ(Journal().back(), "install failing");
  // One C install comes from the load and one from the direct Initialize call. The second happens
  // because the failed attempt left nothing counted as done.
  EXPECT_EQ(std::count(Journal().begin(), Journal().end(), "install C after root"), 2);
}

// Binds itself twice as an initializable.
class TwiceInstaller final : public Installer, public IInitializable {
  ENGYN_TYPE(TwiceInstaller, (Installer))
 public:
  void InstallBindings(IBindingContainer& c) override {
    c.Bind<IInitializable>().ToInstance(AsService<IInitializable>());
    c.Bind<IInitializable>().ToInstance(AsService<IInitializable>());
  }
  void Initialize(IResolutionContainer&) override { Journal().push_back("init twice"); }
};

TEST_F(ServicesTest, EveryBindingOfAnInitializableLeadsToOneCallOverTheRootsLife) {
  Engyn::Resources::SetRoot(TestData("NoGlobal/Resources"));
  Ref<Services> services = Services::Instance();
  Ref<Installer> twice = Engyn::ScriptableObject::Create<TwiceInstaller>();
  // One object with two bindings gets two calls, the same per-binding count the manager keeps.
  EXPECT_EQ(During([&] {
              services->Install(twice);
              services->Initialize();
            }),
            (Lines{"init twice", "init twice"}));
  // Installing the same installer again adds no bindings; new ones would have brought further
  // "init twice" lines.
  EXPECT_EQ(During([&] {
              services->Install(twice);
              services->Initialize();
            }),
            Lines{});
}

struct Closable : Engyn::Object, Engyn::IDisposable {
  int disposed = 0;
  void Dispose() override { ++disposed; }
};

class ClosableInstaller final : public Installer {
  ENGYN_TYPE(ClosableInstaller, (Installer))
 public:
  // The installer shares ownership, so the test can still read the count after the container has
  // been dropped.
  std::shared_ptr<Closable> closable = std::make_shared<Closable>();
  void InstallBindings(IBindingContainer& c) override {
    c.Bind<Closable>().ToInstance(closable);
    // Leads to the same object as the line above, so disposal reaches it through the IDisposable
    // key.
    c.Bind<Engyn::IDisposable>().ToLookup<Closable>();
  }
};

TEST_F(ServicesTest, ServicesAreNotAvailableBeforeTheFirstInstallNorAfterDisposal) {
  Engyn::Resources::SetRoot(TestData("NoGlobal/Resources"));
  // Used both before the first install and after Dispose, since both states must give the same
  // error with its cause attached.
  auto expectNotAvailable = [] {
    try {
      Services::Resolve<std::string>("A");
      ADD_FAILURE() << "resolved without a container";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "Services are not available yet");
      EXPECT_TRUE(e.InnerException());
    }
    EXPECT_THROW(Services::ResolveList<std::string>(), Engyn::InvalidOperationError);
  };
  expectNotAvailable();

  Ref<Services> services = Services::Instance();
  services->Install(Asset("Installers/AInstaller"));
  // Install alone makes A resolvable; Initialize has not been called yet.
  EXPECT_EQ(Services::Resolve<std::string>("A"), "A");
  services->Dispose();
  // The root object still exists at this point. Without a container a resolve throws, whereas
  // after the root's destruction below it quietly gives null.
  expectNotAvailable();

  // An install after disposal builds a new container rather than reaching the dropped one.
  // Destroying the root's object (as at quit) disposes its services once; then there is no root.
  Ref<ClosableInstaller> closable = Engyn::ScriptableObject::Create<ClosableInstaller>();
  services->Install(Ref<Installer>(closable));
  ASSERT_NE(Services::Resolve<Closable>(), nullptr);
  Engyn::Destroy(&services->GetSceneObject());
  // Destroy takes effect during the step, so the disposal count is read after it.
  host.Step();
  EXPECT_EQ(closable->closable->disposed, 1);
  EXPECT_TRUE(Services::IsDestroyed());
  EXPECT_EQ(Services::Instance(), nullptr);
  // Once the root is gone (the app is ending) a resolve gives none, quietly.
  EXPECT_EQ(Services::Resolve<Closable>(), nullptr);
  EXPECT_TRUE(Services::ResolveList<std::string>().empty());
  EXPECT_FALSE(SceneObject::Find("__Services (Singleton)")) << "no new root is made";
}

class Helper : public Engyn::Behaviour {
  ENGYN_TYPE(Helper, (Engyn::Behaviour))
};

// Resolves in its destruction, as a component on the way out might.
class ResolvesOnTheWayOut : public Engyn::Behaviour {
  ENGYN_TYPE(ResolvesOnTheWayOut, (Engyn::Behaviour))
 public:
  // Points to a variable of the test, which outlives this component. It must be set before either
  // hook runs, as both write through it.
  std::shared_ptr<Closable>* seen = nullptr;
  void OnDisable() override { *seen = Services::Resolve<Closable>(); }
  void OnDestroy() override { *seen = Services::Resolve<Closable>(); }
};

TEST_F(ServicesTest, AComponentResolvingAfterTheRootIsGoneGetsNoneAndNothingIsLogged) {
  Engyn::Resources::SetRoot(TestData("NoGlobal/Resources"));
  Ref<Services> services = Services::Instance();
  Ref<ClosableInstaller> closable = Engyn::ScriptableObject::Create<ClosableInstaller>();
  services->Install(Ref<Installer>(closable));
  // Starts non-null, so a null at the end shows that a hook ran and overwrote it.
  std::shared_ptr<Closable> seen = std::make_shared<Closable>();
  Ref<ResolvesOnTheWayOut> late = SceneObject::Create("Late")->AddComponent<ResolvesOnTheWayOut>();
  late->seen = &seen;
  host.Step();
  // Lines logged during the set-up are dropped, so the check at the end covers the destruction
  // alone.
  host.Log().Clear();

  // The root goes first and at once, so the hooks of the second object run when there is no root
  // left.
  Engyn::DestroyImmediate(&services->GetSceneObject());
  Engyn::DestroyImmediate(&late->GetSceneObject());

  EXPECT_EQ(seen, nullptr);
  // The message after << is evaluated only when the check fails, so front() is not called on an
  // empty list.
  EXPECT_TRUE(host.Log().Entries().empty()) << host.Log().Entries().front().message;
}

TEST_F(ServicesTest, TheGlobalInstallClearsWhatTheRootsObjectCarried) {
  Engyn::Resources::SetRoot(TestData("NoGlobal/Resources"));
  Ref<Services> services = Services::Instance();
  SceneObject& object = services->GetSceneObject();
  object.AddComponent<Helper>();
  // An inactive child, to show that clearing reaches children that are switched off as well.
  SceneObject::Create("Leftover", object.GetTransform())->SetActive(false);
  services->Initialize();
  host.Step();
  EXPECT_FALSE(object.GetComponent<Helper>());
  // The clearing must spare the Services component itself, which sits on the same object as the
  // removed helper.
  EXPECT_TRUE(object.GetComponent<Services>());
  EXPECT_EQ(object.GetTransform().ChildCount(), 0);

  // Clear: the next call starts from a new container.
  services->Install(Asset("Installers/AInstaller"));
  services->Clear();
  // Had A survived the Clear, this call would have written "init A".
  EXPECT_EQ(During([&] { services->Initialize(); }), Lines{});
  // The list is empty rather than an error because Initialize has already built a new container.
  EXPECT_TRUE(Services::ResolveList<std::string>("A").empty())
      << "A belonged to the container that was dropped";
}

// Outside a running engine the root cannot be reached: a lookup answers null and does not throw.
TEST(ServiceLookups, WithoutAnEngineFindGivesNull) {
  // This test creates no host. ContainerOrNull, Find and FindList therefore have to answer with
  // null or an empty list, where Resolve throws if the root has no container.
  EXPECT_EQ(Services::ContainerOrNull(), nullptr);
  EXPECT_EQ(Services::Find<Engyn::Object>(), nullptr);
  EXPECT_TRUE(Services::FindList<Engyn::Object>().empty());
}

}  // namespace
}  // namespace DiTest
