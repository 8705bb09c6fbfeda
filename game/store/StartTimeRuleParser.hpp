#pragma once
#include <memory>

#include "game/store/IRuleParser.hpp"
#include "game/store/StartTimeRule.hpp"

// "start_time": {"timestamp": seconds}; a missing timestamp reads as 0.
class StartTimeRuleParser : public IRuleParser {
 public:
  static constexpr std::string_view kKey = "start_time";

  std::string_view Key() const override { return kKey; }
  std::shared_ptr<IRule> Parse(const Lanternfold::Attributes::AttrDic& attrRule) override {
    return ParseRule(attrRule);
  }
  // The typed rule, for the callers that read it without a rule list (time components).
  std::shared_ptr<StartTimeRule> ParseRule(const Lanternfold::Attributes::AttrDic& attrRule) const;
};
