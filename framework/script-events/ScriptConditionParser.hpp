/*
 * Declares the parsers that each turn one kind of attribute data into a script condition. Each
 * answers Name with its own constant and builds its condition in Parse. The kinds that hold other
 * conditions send their members back through ParseMember to the family parser set with SetParent,
 * so a tree of conditions is read by family and child parsers calling each other in turn.
 */
#pragma once
#include <string>

#include "framework/script-events/ScriptConditions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// A child parser of the condition family: knows the family that reads its nested members.
class ScriptConditionParser : public Engyn::Object, public ScriptConditionChildParser {
 public:
  // Keeps a plain pointer that this parser does not own, so the family must outlive each parse
  // that reads members. There is room for one parent: a second call sends nested members to the
  // new family.
  void SetParent(ScriptConditionFamilyParser* parent) override { _parent = parent; }
  ScriptConditionFamilyParser* Parent() const { return _parent; }

 protected:
  // A nested member read by the family, one nesting level deeper; none without a family.
  ScriptConditionPtr ParseMember(const Attributes::AttrPtr<Attributes::Attr>& data);

 private:
  // Null until SetParent is called; fixed, all, none, name and args never use it.
  ScriptConditionFamilyParser* _parent = nullptr;
};

// The kinds of the base set, each named by its constant ConditionName.
class FixedConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "fixed";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

// Ignores its value and gives the same result as fixed with a true value.
class AllConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "all";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

class NoneConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "none";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

// Reads its value as text, the event name to match.
class NameConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "name";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

class ArgumentsConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "args";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

class AndConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "and";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

class OrConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "or";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

// Takes its value as the one member itself, where and and or read theirs as a list.
class NotConditionParser : public ScriptConditionParser {
 public:
  static constexpr const char* ConditionName = "not";
  std::string Name() const override { return ConditionName; }
  ScriptConditionPtr Parse(const Attributes::AttrPtr<Attributes::Attr>& value) override;
};

}  // namespace Lanternfold::ScriptEvents
