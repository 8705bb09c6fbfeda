#pragma once
#include <string>
#include <utility>

#include "framework/script-events/ScriptConditions.hpp"
#include "platform/engyn/core/Object.hpp"

namespace Lanternfold::ScriptEvents {

// Matches when the inner condition does not; none as the inner condition never matches, so
// its negation always does.
class NotCondition : public Engyn::Object, public IScriptCondition {
 public:
  explicit NotCondition(ScriptConditionPtr condition) : _condition(std::move(condition)) {}
  bool Matches(const std::string& name, const Attributes::AttrPtr<Attributes::Attr>& arguments) override {
    return !(_condition && _condition->Matches(name, arguments));
  }
  std::string ToString() const override {
    return "[NotCondition:" + ScriptConditions::Text(_condition) + "]";
  }

 private:
  ScriptConditionPtr _condition;
};

}  // namespace Lanternfold::ScriptEvents
