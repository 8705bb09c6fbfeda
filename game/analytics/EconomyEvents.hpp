#pragma once
#include <functional>

#include "game/model/IEconomyTracker.hpp"

class TrackingContext;

// The economy events: one per wallet change, to its sink when one is set (a seam for tests) and,
// with a tracker, out as a resource operation.
class EconomyEvents {
 public:
  using Sink = std::function<void(const EconomyTrackData&)>;

  explicit EconomyEvents(const TrackingContext& context) : _context(context) {}

  void SetSink(Sink sink) { _sink = std::move(sink); }

  // One wallet change; an empty Resource is the type's configuration name. The amount is sent
  // within the 32-bit range, saturated.
  void EconomyTrack(EconomyTrackData change);

 private:
  const TrackingContext& _context;
  Sink _sink;
};
