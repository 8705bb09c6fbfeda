#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/attributes/FamilyParser.hpp"
#include "framework/attributes/IChildParser.hpp"
#include "framework/script-events/IScriptCondition.hpp"

namespace Lanternfold::ScriptEvents {

using ScriptConditionPtr = std::shared_ptr<IScriptCondition>;
using ScriptConditionChildParser = Attributes::IChildParser<ScriptConditionPtr>;
using ScriptConditionFamilyParser = Attributes::FamilyParser<ScriptConditionPtr>;

// The condition parsers of the base set.
struct ScriptConditions {
  // Conditions come from data: and, or and not nest at most this deep.
  static constexpr int MaxNesting = 32;

  // A new array of the eight parsers: fixed, all, none, name, args, and, or, not.
  static std::vector<std::shared_ptr<ScriptConditionChildParser>> BasicParsers();
  // A new family parser over them.
  static std::shared_ptr<ScriptConditionFamilyParser> BaseParser();
  // The condition's text form; empty for none.
  static std::string Text(const ScriptConditionPtr& condition);
  // The texts of the conditions joined by ", ".
  static std::string Join(const std::vector<ScriptConditionPtr>& conditions);
};

}  // namespace Lanternfold::ScriptEvents
