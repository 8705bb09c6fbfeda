#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/script-events/ScriptConditions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// Matches when every member does, tested in order up to the first that does not; an empty
// list matches. A member that is none never matches.
class AndCondition : public Engyn::Object, public IScriptCondition {
 public:
  explicit AndCondition(std::vector<ScriptConditionPtr> conditions) : _conditions(std::move(conditions)) {}
  bool Matches(const std::string& name, const Attributes::AttrPtr<Attributes::Attr>& arguments) override {
    for (const auto& condition : _conditions)
      if (!condition || !condition->Matches(name, arguments)) return false;
    return true;
  }
  std::string ToString() const override {
    return "[AndCondition:" + ScriptConditions::Join(_conditions) + "]";
  }

 private:
  std::vector<ScriptConditionPtr> _conditions;
};

}  // namespace Lanternfold::ScriptEvents
