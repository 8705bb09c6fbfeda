/*
 * Hands each change to the stored callback, and drops it when that callback is empty.
 */
#include "game/analytics/ForwardingEconomyTracker.hpp"

void ForwardingEconomyTracker::TrackEconomy(const EconomyTrackData& change) {
  if (_forward) _forward(change);
}
