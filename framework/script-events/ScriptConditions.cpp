/*
 * Implements the condition parsers and the helpers that build the base set and print conditions.
 * Leaf kinds make their condition straight from the attribute, while and, or and not recurse
 * through the family parser. The recursion shares one counter per thread, which a scope guard
 * raises at each such level and lowers on the way out, also when an exception unwinds the parse.
 */
#include "framework/script-events/ScriptConditions.hpp"

#include <memory>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/script-events/AndCondition.hpp"
#include "framework/script-events/ArgumentsCondition.hpp"
#include "framework/script-events/FixedCondition.hpp"
#include "framework/script-events/NameCondition.hpp"
#include "framework/script-events/NotCondition.hpp"
#include "framework/script-events/OrCondition.hpp"
#include "framework/script-events/ScriptConditionParser.hpp"
#include "platform/engyn/core/Exceptions.hpp"

namespace Lanternfold::ScriptEvents {

namespace {

using Attributes::Attr;
using Attributes::AttrPtr;

// The and, or and not levels open on this thread: a parse of hostile data fails cleanly
// before it can exhaust the stack.
thread_local int tNesting = 0;

// Holds one nesting level open for as long as the guard lives. It can't be copied, since a copy
// would lower the counter a second time.
struct NestingScope {
  NestingScope() {
    // Tested before the increment because a constructor that throws never runs its destructor;
    // counting first would leave the thread's counter one too high for good. With a limit of 32,
    // the 32nd level finds 31 and passes, and the 33rd finds 32 and throws.
    if (tNesting >= ScriptConditions::MaxNesting)
      throw Engyn::SerializationError("Script conditions nested deeper than 32 levels.");
    ++tNesting;
  }
  ~NestingScope() { --tNesting; }
  NestingScope(const NestingScope&) = delete;
  NestingScope& operator=(const NestingScope&) = delete;
};

}  // namespace

// Goes through the family rather than this parser, so a member can be of another kind than its
// holder.
ScriptConditionPtr ScriptConditionParser::ParseMember(const AttrPtr<Attr>& data) {
  if (!_parent) return nullptr;
  return _parent->Parse(data);
}

// A missing value gives a condition fixed to false.
ScriptConditionPtr FixedConditionParser::Parse(const AttrPtr<Attr>& value) {
  return std::make_shared<FixedCondition>(value && value->AsValue()->ToBool());
}

ScriptConditionPtr AllConditionParser::Parse(const AttrPtr<Attr>&) {
  return std::make_shared<FixedCondition>(true);
}

ScriptConditionPtr NoneConditionParser::Parse(const AttrPtr<Attr>&) {
  return std::make_shared<FixedCondition>(false);
}

ScriptConditionPtr NameConditionParser::Parse(const AttrPtr<Attr>& value) {
  return std::make_shared<NameCondition>(value ? value->AsValue()->ToString() : std::string());
}

// The condition gets a clone, not the caller's attribute, and a missing value becomes the invalid
// value.
ScriptConditionPtr ArgumentsConditionParser::Parse(const AttrPtr<Attr>& value) {
  return std::make_shared<ArgumentsCondition>(value ? value->Clone() : Attr::InvalidValue());
}

namespace {
template <class P>
std::vector<ScriptConditionPtr> ParseMembers(const AttrPtr<Attr>& value, P&& parse) {
  std::vector<ScriptConditionPtr> members;
  // A missing value means no members and opens no level.
  if (!value) return members;
  NestingScope scope;
  // Held: a value that is not a list reads as a new list that must outlive the loop.
  const AttrPtr<Attributes::AttrList> list = value->AsList();
  // A member that parses to null is still added, so the result has one entry per list element.
  for (const auto& element : *list) members.push_back(parse(AttrPtr<Attr>(element)));
  return members;
}
}  // namespace

ScriptConditionPtr AndConditionParser::Parse(const AttrPtr<Attr>& value) {
  return std::make_shared<AndCondition>(
      ParseMembers(value, [this](const AttrPtr<Attr>& element) { return ParseMember(element); }));
}

ScriptConditionPtr OrConditionParser::Parse(const AttrPtr<Attr>& value) {
  return std::make_shared<OrCondition>(
      ParseMembers(value, [this](const AttrPtr<Attr>& element) { return ParseMember(element); }));
}

ScriptConditionPtr NotConditionParser::Parse(const AttrPtr<Attr>& value) {
  // This parser does not use ParseMembers, so it must count its level itself; otherwise a long
  // chain of nots would recurse without a limit.
  NestingScope scope;
  return std::make_shared<NotCondition>(ParseMember(value));
}

// Makes new parsers on each call, because a parser remembers one parent and can't serve two
// families at once.
std::vector<std::shared_ptr<ScriptConditionChildParser>> ScriptConditions::BasicParsers() {
  return {std::make_shared<FixedConditionParser>(),     std::make_shared<AllConditionParser>(),
          std::make_shared<NoneConditionParser>(),      std::make_shared<NameConditionParser>(),
          std::make_shared<ArgumentsConditionParser>(), std::make_shared<AndConditionParser>(),
          std::make_shared<OrConditionParser>(),        std::make_shared<NotConditionParser>()};
}

std::shared_ptr<ScriptConditionFamilyParser> ScriptConditions::BaseParser() {
  return std::make_shared<ScriptConditionFamilyParser>(BasicParsers());
}

// The text comes from the Engyn::Object side of the condition, found by a cast at run time. A
// condition that is not an Engyn::Object gives empty text, as a null one does.
std::string ScriptConditions::Text(const ScriptConditionPtr& condition) {
  if (const auto* object = dynamic_cast<const Engyn::Object*>(condition.get())) return object->ToString();
  return std::string();
}

std::string ScriptConditions::Join(const std::vector<ScriptConditionPtr>& conditions) {
  std::string text;
  for (size_t i = 0; i < conditions.size(); ++i) {
    // Written before each text but the first, even an empty one: "a", null, "b" gives "a, , b".
    if (i > 0) text += ", ";
    text += Text(conditions[i]);
  }
  return text;
}

}  // namespace Lanternfold::ScriptEvents
