/*
 * Checks that a bound component is added to the scene object bound in the same container, and
 * follows it until it is destroyed. A headless host stands in for the running engine, and its Step
 * lets a requested destruction take effect. The last test reaches the component through an
 * injected weak field instead of a direct resolve.
 */
#include "framework/dependency/EngynComponentBinding.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/ServiceDependency.hpp"
#include "platform/engyn/headless/HeadlessHost.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Engine.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace DiTest {
namespace {

using namespace Lanternfold::Dependency;

class Runner : public Engyn::Behaviour {
  ENGYN_TYPE(Runner, (Engyn::Behaviour))
 public:
  int setups = 0;
};

// A screen under the bound component, which holds it weakly.
class Holder : public Engyn::Object {
 public:
  static void DescribeDependencies(InjectionDescriptor<Holder>& d) {
    // Optional, so Process leaves the field empty when no Runner is bound; the end of the last
    // test relies on that.
    d.WeakField(&Holder::runner, OptionalDependency());
  }
  Engyn::WeakRef<Runner> runner;
};

TEST(EngynComponentBinding, AddsTheComponentToTheBoundSceneObject) {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("Root");
  DependencyContainer c;
  // The component binding finds its target through this key, so without it there is nothing to add
  // the component to.
  c.Bind<Engyn::Ref<Engyn::SceneObject>>().ToInstance(root);
  EngynDependencyContainerExtensions::BindEngynComponent<Runner>(c).WithSetup(
      [](IResolutionContainer&, const std::shared_ptr<Runner>& r) { ++r->setups; });
  auto runner = c.Resolve<Runner>();
  ASSERT_NE(runner, nullptr);
  EXPECT_EQ(root->GetComponent<Runner>().Get(), runner.get());
  EXPECT_EQ(c.Resolve<Runner>(), runner);
  EXPECT_EQ(runner->setups, 1);

  c.Dispose();
  // The component is looked for only after a step, since destruction is not immediate.
  host.Step();
  EXPECT_FALSE(root->GetComponent<Runner>()) << "disposing the container destroys the component";
}

TEST(EngynComponentBinding, NoSceneObjectBoundResolvesToNone) {
  Engyn::HeadlessHost host;
  DependencyContainer c;
  auto& binding = EngynDependencyContainerExtensions::BindEngynComponent<Runner>(c, "tagged");
  EXPECT_EQ(binding.ToString(), "[EngynComponentBinding DiTest.Runner]");
  // A missing scene object gives null, not an exception.
  EXPECT_EQ(c.Resolve<Runner>("tagged"), nullptr);
}

TEST(EngynComponentBinding, AWeakFieldIsFilledWithTheBoundComponentAndReadsNoneOnceItIsDestroyed) {
  Engyn::HeadlessHost host;
  Engyn::Ref<Engyn::SceneObject> root = Engyn::SceneObject::Create("Root");
  DependencyContainer c;
  c.Bind<Engyn::Ref<Engyn::SceneObject>>().ToInstance(root);
  EngynDependencyContainerExtensions::BindEngynComponent<Runner>(c);
  Holder holder;
  ServiceDependency::Process(c, holder);
  Engyn::Ref<Runner> first = holder.runner.Lock();
  ASSERT_TRUE(first);
  EXPECT_EQ(first.Get(), c.Resolve<Runner>().get());
  // Releases the test's own strong reference, so that it cannot be what keeps the component alive.
  first = nullptr;

  Engyn::Destroy(root->GetComponent<Runner>());
  host.Step();
  EXPECT_FALSE(holder.runner.Lock());

  Holder unbound;
  DependencyContainer empty;
  ServiceDependency::Process(empty, unbound);
  EXPECT_FALSE(unbound.runner.Lock()) << "optional: none bound stays none";
}

}  // namespace
}  // namespace DiTest
