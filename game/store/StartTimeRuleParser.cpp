/*
 * Builds a start-time rule from the timestamp in its attributes, without checking its range.
 */
#include "game/store/StartTimeRuleParser.hpp"

#include "framework/attributes/AttrValue.hpp"

std::shared_ptr<StartTimeRule> StartTimeRuleParser::ParseRule(
    const Lanternfold::Attributes::AttrDic& attrRule) const {
  return std::make_shared<StartTimeRule>(attrRule.GetValue("timestamp")->ToLong());
}
