#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "game/store/IRule.hpp"

// An offer's rules in configuration order; the offer may be shown only while all hold.
class RuleList {
 public:
  RuleList() = default;
  explicit RuleList(std::vector<std::shared_ptr<IRule>> rules) : _rules(std::move(rules)) {}

  // True for an empty list; stops at the first rule that does not hold.
  bool ValidateRules(const Offer& offer) const;
  // The greatest timestamp of the schedule rules (never below 0), and whether there is any.
  bool TryGetLatestScheduledStartTime(int64_t& startTime) const;
  const std::vector<std::shared_ptr<IRule>>& Rules() const { return _rules; }

 private:
  std::vector<std::shared_ptr<IRule>> _rules;
};
