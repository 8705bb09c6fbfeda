#pragma once
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "framework/dependency/TagValue.hpp"
#include "platform/engyn/core/TypeInfo.hpp"

namespace Lanternfold::Dependency::Graph {

enum class Phase { OverrideInstall = 0, GlobalInstall = 1, Install = 2, Initialization = 3 };
enum class Action {
  Bind = 0,
  Bound = 1,
  Lookup = 2,
  Aliased = 3,
  Resolve = 4,
  Create = 5,
  Setup = 6,
  Remove = 7
};
const char* PhaseName(Phase phase);
const char* ActionName(Action action);

struct HistoryAction {
  Graph::Phase Phase = Graph::Phase::OverrideInstall;
  Graph::Action Action = Graph::Action::Bind;
  std::string Data;
  // "{0} {1} on {2}": the action, the data and the phase.
  std::string ToString() const;
};

class Node;

// A set of nodes that keeps the order they were added in.
class NodeSet {
 public:
  bool Add(Node* node) {
    if (Contains(node)) return false;
    _nodes.push_back(node);
    return true;
  }
  bool Contains(const Node* node) const {
    return std::find(_nodes.begin(), _nodes.end(), node) != _nodes.end();
  }
  size_t Count() const { return _nodes.size(); }
  auto begin() const { return _nodes.begin(); }
  auto end() const { return _nodes.end(); }

 private:
  std::vector<Node*> _nodes;
};

// One service type and tag in a recorded graph.
class Node {
 public:
  struct UndefinedType {};

  NodeSet Incoming;   // what needs this node
  NodeSet Outcoming;  // what it needs
  NodeSet Implements;
  NodeSet Aliases;
  NodeSet Definitions;
  std::vector<HistoryAction> History;
  bool Valid = false;
  Node* Instigator = nullptr;  // the node whose creation created this one
  std::string CreationStack;
  bool HasNullValue = false;

  Node();
  Node(const Engyn::TypeInfo& type, TagValue tag);

  const TagValue& Tag() const { return _tag; }
  const Engyn::TypeInfo& Type() const { return *_type; }
  std::string Namespace() const;
  const std::string& Class() const { return _type->Name(); }
  bool IsSingle() const { return Definitions.Count() < 2; }
  bool IsRoot() const { return Instigator == nullptr && !CreationStack.empty(); }
  bool Instantiated() const { return !CreationStack.empty() || Instigator != nullptr; }
  // "· " when root, the class name, " []" unless single, " <tag>" when tagged.
  std::string Name() const;
  std::string ToString() const;

 private:
  const Engyn::TypeInfo* _type;
  TagValue _tag;
};

}  // namespace Lanternfold::Dependency::Graph
