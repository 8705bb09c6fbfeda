/*
 * Exercises the initialisation pass over IInitializable bindings, first through
 * InitializableManager alone and then through StandaloneContainer, where the first resolve
 * triggers it. Small structs count or record their Initialize calls, and the tests compare those
 * counts with the bindings made. The manager remembers earlier passes, so the order of Bind and
 * Initialize calls decides the expected numbers. The last test covers installer names and the
 * marks that make an installer global.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "TestServices.hpp"
#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/GlobalDependencyConfigurer.hpp"
#include "framework/dependency/IInitializable.hpp"
#include "framework/dependency/InitializableManager.hpp"
#include "framework/dependency/Installer.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "framework/dependency/StandaloneContainer.hpp"
#include "framework/dependency/SubInstaller.hpp"
#include "platform/engyn/assets/ScriptableObject.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"

namespace DiTest {
namespace {

using namespace Lanternfold::Dependency;

struct Counter : Engyn::Object, IInitializable {
  int calls = 0;
  void Initialize(IResolutionContainer&) override { ++calls; }
};
struct Second : Engyn::Object, IInitializable {
  // Stays null when the container makes the object itself, as ToSingle does in the first test, so
  // Initialize checks it before writing.
  std::shared_ptr<std::vector<std::string>> order;
  void Initialize(IResolutionContainer&) override {
    if (order) order->push_back("second");
  }
};
struct Unbound : Engyn::Object, IInitializable {
  void Initialize(IResolutionContainer&) override { ADD_FAILURE() << "never made"; }
};
struct Throwing : Engyn::Object, IInitializable {
  int calls = 0;
  void Initialize(IResolutionContainer&) override {
    // Counted before the throw, so failed attempts show up in the total too.
    ++calls;
    throw Engyn::InvalidOperationError("initialize failed");
  }
};

TEST(InitializableManager, CallsEachBindingOnceAndSkipsALookupToNothing) {
  DependencyContainer c;
  // This binding is keyed by Counter, not IInitializable, so it leads to no call by itself; it
  // gives the lookups below their target.
  c.Bind<Counter>().ToSingle<Counter>();
  c.Bind<IInitializable>().ToLookup<Unbound>();  // nothing bound for Unbound: the list holds none
  c.Bind<IInitializable>().ToLookup<Counter>();
  c.Bind<IInitializable>().ToLookup<Counter>();  // the same object, bound twice
  InitializableManager manager(c);
  manager.Initialize();
  auto counter = c.Resolve<Counter>();
  // Two IInitializable bindings reach this one object, so calls are counted per binding and not
  // per object: 2, not 1.
  EXPECT_EQ(counter->calls, 2);

  manager.Initialize();
  EXPECT_EQ(counter->calls, 2) << "nothing new";
  c.Bind<IInitializable>().ToLookup<Counter>();
  c.Bind<IInitializable>().ToSingle<Second>();
  manager.Initialize();
  // The total goes from 2 to 3: one call for the new Counter lookup, none for the two handled in
  // the first pass.
  EXPECT_EQ(counter->calls, 3) << "only the binding added since";
}

TEST(InitializableManager, AFailureStopsThePassAndLeavesThatCountUnchanged) {
  DependencyContainer c;
  auto throwing = std::make_shared<Throwing>();
  auto order = std::make_shared<std::vector<std::string>>();
  auto second = std::make_shared<Second>();
  second->order = order;
  // The throwing object is bound first, so the second one can be reached only if the pass goes on
  // after an exception.
  c.Bind<IInitializable>().ToInstance(throwing);
  c.Bind<IInitializable>().ToInstance(second);
  InitializableManager manager(c);
  EXPECT_THROW(manager.Initialize(), Engyn::InvalidOperationError);
  EXPECT_TRUE(order->empty()) << "the pass stopped";
  EXPECT_THROW(manager.Initialize(), Engyn::InvalidOperationError);
  EXPECT_EQ(throwing->calls, 2) << "its count stayed at 0, so it is called again";
}

struct Consumer : Engyn::Object, IInitializable {
  std::shared_ptr<IService> service;
  std::shared_ptr<IOther> other;
  int initialized = 0;
  static void DescribeDependencies(InjectionDescriptor<Consumer>& d) {
    d.Field(&Consumer::service, RequiredDependency());
    d.Field(&Consumer::other, OptionalDependency());
  }
  void Initialize(IResolutionContainer&) override { ++initialized; }
};

struct ConsumerInstaller final : SubInstaller {
  // Looks up the Consumer the container already holds, so the object that gets initialised is the
  // one the test added.
  void InstallBindings(IBindingContainer& c) override { c.Bind<IInitializable>().ToLookup<Consumer>(); }
};

TEST(StandaloneContainer, PopulatesItsInstancesInitialisesOnFirstResolveThenRefusesChanges) {
  // Supplies an object for IOther alone and null for other types, so the service has to come from
  // the added instances.
  StandaloneContainer container([](const Engyn::TypeInfo& type) -> ObjectPtr {
    return type == Engyn::TypeOf<IOther>() ? std::make_shared<Other>() : nullptr;
  });
  auto consumer = std::make_shared<Consumer>();
  auto service = std::make_shared<Service>("given");
  // The consumer is added before the service it requires, so it cannot be filled at the moment it
  // is added.
  container.AddInstance<Consumer>(consumer).AddInstance<IService>(service).Install(
      std::make_shared<ConsumerInstaller>());

  std::shared_ptr<IService> resolved;
  // No explicit Initialize call comes before this: the first resolve fills the consumer and runs
  // the installer's initializable.
  container.Resolve<IService>(resolved);
  EXPECT_EQ(resolved, service);
  EXPECT_EQ(consumer->service, service) << "filled from the added instances";
  EXPECT_NE(consumer->other, nullptr) << "made by the create function";
  EXPECT_EQ(consumer->initialized, 1);

  // Tries each kind of change after that first resolve. The lambdas capture by reference, which
  // holds because they run while the container and service are still in scope.
  for (auto change : std::vector<std::function<void()>>{
           [&] { container.Install(std::make_shared<ConsumerInstaller>()); },
           [&] { container.AddInstance<IService>(service); },
           [&] { container.Initialize(); },
       }) {
    try {
      change();
      ADD_FAILURE() << "accepted after initialisation";
    } catch (const Engyn::InvalidOperationError& e) {
      EXPECT_STREQ(e.what(), "Container already initialized");
    }
  }
}

class PlainInstaller final : public Installer {
  ENGYN_TYPE(PlainInstaller, (Installer))
 public:
  void InstallBindings(IBindingContainer&) override {}
};

class ForcedInstaller final : public Installer {
  ENGYN_TYPE(ForcedInstaller, (Installer))
 public:
  void InstallBindings(IBindingContainer&) override {}
  const InstallerUsageAttribute* UsageAttribute() const override {
    // Static, because the caller gets a pointer that must stay valid after the return.
    static const InstallerUsageAttribute usage{InstallerOptions::GlobalByDefault |
                                               InstallerOptions::ForceGlobal};
    return &usage;
  }
};

TEST(Installer, PrettyNameDropsTheEndingAndTheUsageMarkTellsForcedGlobal) {
  Engyn::HeadlessHost host;
  Engyn::Ref<PlainInstaller> plain = Engyn::ScriptableObject::Create<PlainInstaller>();
  // Only a trailing "Installer" is cut: "StorageInstaller" gives "Storage", the bare word gives an
  // empty name, and "InstallerGui" stays whole because the word is not at its end.
  struct Case {
    const char* name;
    const char* pretty;
  } cases[] = {{"StorageInstaller", "Storage"},
               {"Installer", ""},
               {"Storage", "Storage"},
               {"InstallerGui", "InstallerGui"}};
  for (const auto& c : cases) {
    plain->SetName(c.name);
    EXPECT_EQ(plain->PrettyName(), c.pretty) << c.name;
  }
  EXPECT_FALSE(plain->IsForcedGlobal());
  EXPECT_TRUE(Engyn::ScriptableObject::Create<ForcedInstaller>()->IsForcedGlobal());
  EXPECT_TRUE(Engyn::ScriptableObject::Create<GlobalDependencyConfigurer>()->IsGlobal());
  EXPECT_FALSE(plain->IsGlobal());
}

}  // namespace
}  // namespace DiTest
