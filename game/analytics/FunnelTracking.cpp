/*
 * Gives each step first to the sink, then to the manager, which exists only after Start; level
 * events go to the manager alone.
 */
#include "game/analytics/FunnelTracking.hpp"

#include "game/analytics/FunnelTrackingManager.hpp"
#include "game/analytics/TrackingContext.hpp"

// Defined here, where FunnelTrackingManager is complete, because unique_ptr must be able to delete
// it.
FunnelTracking::FunnelTracking() = default;
FunnelTracking::~FunnelTracking() = default;

void FunnelTracking::Start(const TrackingContext& context) {
  _manager = std::make_unique<FunnelTrackingManager>(context.Tracker(), context.Player());
}

void FunnelTracking::TrackFunnelStep(FunnelStep step) {
  if (_sink) _sink(step);
  if (_manager) _manager->TrackFunnelStep(step);
}

void FunnelTracking::TrackFunnelLevelEvent(int32_t level, ::FunnelLevelEvent levelEvent) {
  if (_manager) _manager->TrackFunnelLevelEvent(level, levelEvent);
}
