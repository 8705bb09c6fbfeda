#include "framework/dependency/DependencyGraph.hpp"

namespace Lanternfold::Dependency::Graph {

DependencyGraph::Table* DependencyGraph::FindTable(const Engyn::TypeInfo& type) {
  for (auto& t : _bindings)
    if (t.type == &type) return &t;
  return nullptr;
}

const DependencyGraph::Table* DependencyGraph::FindTable(const Engyn::TypeInfo& type) const {
  return const_cast<DependencyGraph*>(this)->FindTable(type);
}

void DependencyGraph::AddNode(const Engyn::TypeInfo& type, std::shared_ptr<Node> node) {
  Table* table = FindTable(type);
  if (!table) table = &_bindings.emplace_back(Table{&type, {}});
  const std::string& tag = node->Tag().ToString();
  for (const auto& [t, n] : table->byTag)
    if (t == tag) return;
  table->byTag.emplace_back(tag, std::move(node));
}

Node* DependencyGraph::TryGetNode(const Engyn::TypeInfo& type, const TagValue& tag) const {
  const Table* table = FindTable(type);
  if (!table) return nullptr;
  for (const auto& [t, n] : table->byTag)
    if (t == tag.ToString()) return n.get();
  return nullptr;
}

Node& DependencyGraph::GetNode(const Engyn::TypeInfo& type, const TagValue& tag) {
  if (Node* node = TryGetNode(type, tag)) return *node;
  auto node = std::make_shared<Node>(type, tag);
  Node& ref = *node;
  AddNode(type, std::move(node));
  return ref;
}

std::vector<Node*> DependencyGraph::Nodes() const {
  std::vector<Node*> all;
  for (const auto& table : _bindings)
    for (const auto& [tag, node] : table.byTag) all.push_back(node.get());
  return all;
}

}  // namespace Lanternfold::Dependency::Graph
