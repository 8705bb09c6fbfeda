/*
 * Judges an offer by its rules, and finds the scheduled ones among them by a dynamic cast.
 */
#include "game/store/RuleList.hpp"

#include "game/store/IScheduleRule.hpp"

bool RuleList::ValidateRules(const Offer& offer) const {
  // A null entry counts as a rule that fails, so it blocks the offer.
  for (const auto& rule : _rules)
    if (!rule || !rule->Validate(offer)) return false;
  return true;
}

bool RuleList::TryGetLatestScheduledStartTime(int64_t& startTime) const {
  startTime = 0;
  bool found = false;
  for (const auto& rule : _rules) {
    const auto* schedule = dynamic_cast<const IScheduleRule*>(rule.get());
    if (!schedule) continue;
    found = true;
    if (schedule->GetValidTimestamp() > startTime) startTime = schedule->GetValidTimestamp();
  }
  return found;
}
