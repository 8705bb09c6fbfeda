#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/dependency/Node.hpp"

namespace Lanternfold::Dependency::Graph {

// The graph a recording builder would fill: nodes by type, then by tag (no tag and "" are one).
class DependencyGraph {
 public:
  NodeSet RootNodes;

  // Adds the node under its tag unless that tag is present already.
  void AddNode(const Engyn::TypeInfo& type, std::shared_ptr<Node> node);
  [[nodiscard]] Node* TryGetNode(const Engyn::TypeInfo& type, const TagValue& tag) const;
  Node& GetNode(const Engyn::TypeInfo& type, const TagValue& tag);
  // Every node, table by table, in the order added.
  std::vector<Node*> Nodes() const;

 private:
  struct Table {
    const Engyn::TypeInfo* type;
    std::vector<std::pair<std::string, std::shared_ptr<Node>>> byTag;
  };
  Table* FindTable(const Engyn::TypeInfo& type);
  const Table* FindTable(const Engyn::TypeInfo& type) const;

  std::vector<Table> _bindings;
};

}  // namespace Lanternfold::Dependency::Graph
