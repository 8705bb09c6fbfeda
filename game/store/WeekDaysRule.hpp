#pragma once
#include <set>

#include "game/store/IRuleParser.hpp"

// "active_week_days" {"days"}: today, on the device's local clock, is one of the days
// (Sunday 0 to Saturday 6). No day never holds.
class WeekDaysRule : public IRule {
 public:
  explicit WeekDaysRule(std::set<int> activeDays) : _activeDays(std::move(activeDays)) {}
  bool Validate(const Offer& offer) const override;

 private:
  std::set<int> _activeDays;
};

class WeekDaysRuleParser : public IRuleParser {
 public:
  std::string_view Key() const override { return "active_week_days"; }
  // Names are lower-cased; one that is no day id is logged and skipped.
  std::shared_ptr<IRule> Parse(const Lanternfold::Attributes::AttrDic& attrRule) override;
};
