#include "game/map/LivesTrackingManager.hpp"

#include "game/analytics/TrackingManager.hpp"

void LivesTrackingManager::TrackLivesChange(int64_t changeAmount, LivesChangeSource category) {
  if (changeAmount == 0 || !_trackingManager) return;
  _trackingManager->EconomyTrack(QPResourcesUtils::ResourceType::LIVE, changeAmount,
                                 _boardTrackingInfoHelper.lock().get(),
                                 TrackingManager::GetTrackingString(category), "", "");
}
