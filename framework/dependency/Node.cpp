/*
 * Turns the nodes of the service graph and their recorded history into text. Name gives a short
 * label, while ToString gives a full report that draws on Namespace, on each HistoryAction's own
 * text and on the node's links to others. The enum names used in the history come from PhaseName
 * and ActionName.
 */
#include "framework/dependency/Node.hpp"

#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::Dependency::Graph {

const char* PhaseName(Phase phase) {
  switch (phase) {
    case Phase::OverrideInstall:
      return "OverrideInstall";
    case Phase::GlobalInstall:
      return "GlobalInstall";
    case Phase::Install:
      return "Install";
    case Phase::Initialization:
      return "Initialization";
  }
  // Reached only for a value outside the enumerators above.
  return "";
}

const char* ActionName(Action action) {
  switch (action) {
    case Action::Bind:
      return "Bind";
    case Action::Bound:
      return "Bound";
    case Action::Lookup:
      return "Lookup";
    case Action::Aliased:
      return "Aliased";
    case Action::Resolve:
      return "Resolve";
    case Action::Create:
      return "Create";
    case Action::Setup:
      return "Setup";
    case Action::Remove:
      return "Remove";
  }
  return "";
}

std::string HistoryAction::ToString() const {
  return std::string(ActionName(Action)) + " " + Data + " on " + PhaseName(Phase);
}

// Pointing at a placeholder type keeps _type non-null, so Namespace can read it without a check.
Node::Node() : _type(&Engyn::TypeOf<UndefinedType>()) {}

// Keeps the address of the type, which must therefore outlive the node.
Node::Node(const Engyn::TypeInfo& type, TagValue tag) : Valid(true), _type(&type), _tag(std::move(tag)) {}

std::string Node::Namespace() const {
  const std::string& full = _type->FullName();
  const std::string& name = _type->Name();
  // The extra 1 drops the separator: "Engyn.Object" with the name "Object" gives 12 - 6 - 1 = 5
  // characters, "Engyn". A type without a namespace gives an empty string.
  return full.size() > name.size() ? full.substr(0, full.size() - name.size() - 1) : std::string();
}

std::string Node::Name() const {
  std::string name = IsRoot() ? "\xC2\xB7 " : "";
  name += Class();
  if (!IsSingle()) name += " []";
  // An empty tag adds nothing. A non-root class Foo that is not single and is tagged "unsafe"
  // reads "Foo [] <unsafe>".
  if (!_tag.ToString().empty()) name += " <" + _tag.ToString() + ">";
  return name;
}

std::string Node::ToString() const {
  std::string text;
  auto line = [&text](const std::string& s) {
    text += s;
    text += '\n';
  };
  auto nodes = [&](const char* title, const NodeSet& set) {
    line(title);
    // Linked nodes are listed by class only, not by their own ToString, so nodes that refer to
    // each other cannot recurse without end.
    for (const Node* n : set) line(n->Class());
  };
  line("##########");
  line(Class());
  line(_tag.ToString());
  line(Namespace());
  line(std::string("Single: ") + Engyn::BoolText(IsSingle()));
  line("");
  line("Creation:");
  line(std::string("Root: ") + Engyn::BoolText(IsRoot()));
  line(std::string("Instantiated: ") + Engyn::BoolText(Instantiated()));
  line(std::string("Null Values: ") + Engyn::BoolText(HasNullValue));
  line("Instigator: " + (Instigator ? Instigator->Class() : std::string("<none>")));
  line(CreationStack);
  line("");
  line("History:");
  for (const auto& h : History) line(h.ToString());
  line("");
  nodes("Dependencies:", Outcoming);
  line("");
  nodes("Needed for;", Incoming);
  line("");
  nodes("Implements:", Implements);
  line("");
  nodes("Aliases:", Aliases);
  line("");
  nodes("Defines:", Definitions);
  text += "##########";
  return text;
}

}  // namespace Lanternfold::Dependency::Graph
