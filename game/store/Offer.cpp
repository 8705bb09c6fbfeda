/*
 * Delegates to the rule and action lists, either of which may be null: without rules an offer can
 * be displayed and has no scheduled start.
 */
#include "game/store/Offer.hpp"

#include "game/store/ActionList.hpp"
#include "game/store/RuleList.hpp"

bool Offer::CanBeDisplayed() const {
  return !_rules || _rules->ValidateRules(*this);
}

bool Offer::TryGetLatestScheduledStartTime(int64_t& startTime) const {
  startTime = 0;
  return _rules && _rules->TryGetLatestScheduledStartTime(startTime);
}

void Offer::Finished(StopOfferReason stopReason) const {
  if (stopReason == StopOfferReason::Finished && _atEndActions) _atEndActions->TriggerActions();
}
