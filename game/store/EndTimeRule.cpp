/*
 * Holds strictly before the timestamp: with 1000 it is true at 999 and false at 1000.
 */
#include "game/store/EndTimeRule.hpp"

#include "framework/utils/TimeUtils.hpp"

bool EndTimeRule::Validate(const Offer&) const {
  return Lanternfold::Utils::TimeUtils::Timestamp() < _timestamp;
}
