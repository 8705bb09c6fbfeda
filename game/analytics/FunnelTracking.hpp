#pragma once
#include <cstdint>
#include <functional>
#include <memory>

#include "game/analytics/FunnelLevelEvent.hpp"
#include "game/analytics/FunnelStep.hpp"

class FunnelTrackingManager;
class TrackingContext;

// The new-player funnel's part of the analytics: each step goes to its sink when one is set (a
// seam for tests) and, once started, to the funnel manager.
class FunnelTracking {
 public:
  using Sink = std::function<void(FunnelStep)>;

  FunnelTracking();
  ~FunnelTracking();

  // Makes the funnel manager over the context's tracker and player.
  void Start(const TrackingContext& context);
  bool Started() const { return _manager != nullptr; }
  void SetSink(Sink sink) { _sink = std::move(sink); }

  void TrackFunnelStep(FunnelStep step);
  void TrackFunnelLevelEvent(int32_t level, ::FunnelLevelEvent levelEvent);

 private:
  std::unique_ptr<FunnelTrackingManager> _manager;
  Sink _sink;
};
