#include "game/store/StartTimeRule.hpp"

#include "framework/utils/TimeUtils.hpp"
#include "game/store/Offer.hpp"

bool StartTimeRule::Validate(const Offer& offer) const {
  const int64_t now = Lanternfold::Utils::TimeUtils::Timestamp();
  // now - start <= duration, so that a far timestamp plus a long duration cannot overflow.
  return _timestamp <= now && now - _timestamp <= offer.Duration();
}
