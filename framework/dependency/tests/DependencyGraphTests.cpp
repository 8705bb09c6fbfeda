/*
 * Checks that a new container's graph builder records nothing, and, on graphs and nodes built
 * directly, how nodes are found, ordered and named.
 */
#include "framework/dependency/DependencyGraph.hpp"

#include <gtest/gtest.h>

#include "framework/dependency/DependencyContainer.hpp"
#include "framework/dependency/DependencyEmptyGraphBuilder.hpp"
#include "framework/dependency/tests/TestServices.hpp"

namespace DiTest {
namespace {

using namespace Lanternfold::Dependency;
using namespace Lanternfold::Dependency::Graph;

TEST(DependencyGraph, ContainerStartsWithTheEmptyBuilder) {
  DependencyContainer c;
  auto& builder = *c.DependencyGraphBuilder();
  EXPECT_NE(dynamic_cast<DependencyEmptyGraphBuilder*>(&builder), nullptr);
  EXPECT_FALSE(builder.IsAvailable());
  // Binds and phases may be reported to this builder without checking IsAvailable first; they are
  // accepted and leave no graph behind.
  builder.Bind(Engyn::TypeOf<IService>(), Engyn::TypeOf<Service>(), "x");
  c.OnPhaseStart(InstallationPhase::Global);
  c.OnPhaseEnd();
  EXPECT_EQ(builder.Graph(), nullptr);
}

TEST(DependencyGraph, NodesByTypeAndTag) {
  DependencyGraph graph;
  Node& untagged = graph.GetNode(Engyn::TypeOf<Service>(), std::optional<std::string>());
  EXPECT_EQ(&graph.GetNode(Engyn::TypeOf<Service>(), ""), &untagged)
      << "no tag and the empty tag are one node";
  // TryGetNode only looks: it gives null and adds no node, so the list below holds just the two
  // nodes GetNode made, in the order of their creation.
  EXPECT_EQ(graph.TryGetNode(Engyn::TypeOf<Service>(), "x"), nullptr);
  Node& tagged = graph.GetNode(Engyn::TypeOf<Service>(), "x");
  EXPECT_NE(&tagged, &untagged);
  EXPECT_EQ(graph.Nodes(), (std::vector<Node*>{&untagged, &tagged}));
  EXPECT_EQ(untagged.Namespace(), "DiTest");
  EXPECT_EQ(untagged.Class(), "Service");
}

TEST(DependencyGraph, NodeName) {
  Node a(Engyn::TypeOf<Service>(), "net");
  Node b, c;
  EXPECT_FALSE(b.Valid);
  EXPECT_EQ(a.Name(), "Service <net>");
  a.CreationStack = "stack";
  a.Definitions.Add(&b);
  a.Definitions.Add(&c);
  a.Definitions.Add(&c);
  EXPECT_EQ(a.Name(), "\xC2\xB7 Service [] <net>");
  // Setting an instigator removes the leading dot, while the empty brackets, absent from the bare
  // node's name, stay.
  a.Instigator = &b;
  EXPECT_EQ(a.Name(), "Service [] <net>");
  EXPECT_EQ((HistoryAction{Phase::Install, Action::Create, "x"}).ToString(), "Create x on Install");
}

}  // namespace
}  // namespace DiTest
