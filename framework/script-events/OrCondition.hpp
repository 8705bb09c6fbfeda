#pragma once
#include <string>
#include <utility>
#include <vector>

#include "framework/script-events/ScriptConditions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// Matches when some member does, tested in order up to the first that does; an empty list
// does not match. A member that is none never matches.
class OrCondition : public Engyn::Object, public IScriptCondition {
 public:
  explicit OrCondition(std::vector<ScriptConditionPtr> conditions) : _conditions(std::move(conditions)) {}
  bool Matches(const std::string& name, const Attributes::AttrPtr<Attributes::Attr>& arguments) override {
    for (const auto& condition : _conditions)
      if (condition && condition->Matches(name, arguments)) return true;
    return false;
  }
  std::string ToString() const override {
    return "[OrCondition:" + ScriptConditions::Join(_conditions) + "]";
  }

 private:
  std::vector<ScriptConditionPtr> _conditions;
};

}  // namespace Lanternfold::ScriptEvents
