#pragma once
#include <memory>

#include "game/store/EndTimeRule.hpp"
#include "game/store/IRuleParser.hpp"

// "end_time": {"timestamp": seconds}; a missing timestamp reads as 0. Not a rule of offers.
class EndTimeRuleParser : public IRuleParser {
 public:
  static constexpr std::string_view kKey = "end_time";

  std::string_view Key() const override { return kKey; }
  std::shared_ptr<IRule> Parse(const Lanternfold::Attributes::AttrDic& attrRule) override {
    return ParseRule(attrRule);
  }
  std::shared_ptr<EndTimeRule> ParseRule(const Lanternfold::Attributes::AttrDic& attrRule) const;
};
