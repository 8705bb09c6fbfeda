/*
 * Builds the rule with its concrete type, which the general Parse returns as an IRule.
 */
#include "game/store/EndTimeRuleParser.hpp"

#include "framework/attributes/AttrValue.hpp"

std::shared_ptr<EndTimeRule> EndTimeRuleParser::ParseRule(
    const Lanternfold::Attributes::AttrDic& attrRule) const {
  return std::make_shared<EndTimeRule>(attrRule.GetValue("timestamp")->ToLong());
}
