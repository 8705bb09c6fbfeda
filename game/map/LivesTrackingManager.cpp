/*
 * Forwards lives changes to the economy tracking.
 */
#include "game/map/LivesTrackingManager.hpp"

#include "game/analytics/TrackingManager.hpp"

void LivesTrackingManager::TrackLivesChange(int64_t changeAmount, LivesChangeSource category) {
  // A change of 0 happens, for example when lives are taken at 0.
  if (changeAmount == 0 || !_trackingManager) return;
  // The board is held just until this call ends, and is null once gone.
  _trackingManager->Economy.EconomyTrack({.ResourceType = ResourceType::LIVE,
                                          .Amount = changeAmount,
                                          .BaseBoard = _boardTrackingInfoHelper.lock().get(),
                                          .Category = TrackingNames::GetTrackingString(category)});
}
