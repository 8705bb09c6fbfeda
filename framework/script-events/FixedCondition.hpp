/*
 * Gives the answer chosen at construction to each event, reading neither name nor arguments, so
 * both may be empty.
 */
#pragma once
#include <string>

#include "framework/script-events/IScriptCondition.hpp"
#include "platform/engyn/core/Object.hpp"
#include "platform/engyn/core/Text.hpp"

namespace Lanternfold::ScriptEvents {

// Matches every event, or none.
class FixedCondition : public Engyn::Object, public IScriptCondition {
 public:
  explicit FixedCondition(bool result) : _result(result) {}
  bool Matches(const std::string&, const Attributes::AttrPtr<Attributes::Attr>&) override { return _result; }
  std::string ToString() const override {
    return std::string("[FixedCondition:") + Engyn::BoolText(_result) + "]";
  }

 private:
  // Not changed after construction, so repeated calls agree and ToString shows the answer Matches
  // gives.
  bool _result;
};

}  // namespace Lanternfold::ScriptEvents
