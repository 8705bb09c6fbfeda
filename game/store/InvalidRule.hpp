#pragma once
#include "game/store/IRuleParser.hpp"

// What a rule key without a parser reads as: it never holds, so its offer is never shown.
class InvalidRule : public IRule {
 public:
  bool Validate(const Offer&) const override { return false; }
};

class InvalidRuleParser : public IRuleParser {
 public:
  std::string_view Key() const override { return ""; }
  std::shared_ptr<IRule> Parse(const Lanternfold::Attributes::AttrDic&) override {
    return std::make_shared<InvalidRule>();
  }
};
