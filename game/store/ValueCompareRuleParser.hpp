#pragma once
#include <memory>

#include "game/store/IRuleParser.hpp"
#include "game/store/ValueCompareRule.hpp"

// {"relation", "value"}: the relation one of ">", ">=", "==", "<=", "<", "!=", matched exactly;
// another is logged and gives a comparison that never holds.
class ValueCompareRuleParser : public IRuleParser {
 public:
  std::shared_ptr<IRule> Parse(const Lanternfold::Attributes::AttrDic& attrRule) override;
  static CompareFunc CompareFor(std::string_view relation);

 protected:
  virtual std::shared_ptr<IRule> CreateRule(int64_t value, CompareFunc compareFunc,
                                            const Lanternfold::Attributes::AttrDic& attrRule) = 0;
};
