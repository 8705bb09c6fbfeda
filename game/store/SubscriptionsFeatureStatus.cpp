/*
 * Compares the player's level and the app's version with the minimums in the subscription
 * settings; a missing service makes either check answer false.
 */
#include "game/store/SubscriptionsFeatureStatus.hpp"

#include "game/model/VersionUtils.hpp"
#include "game/store/SubscriptionsManager.hpp"

bool SubscriptionsFeatureStatus::PlayerIsEnoughLevel() const {
  if (!_playerData || !_subscriptionsManager) return false;
  // The minimum itself is enough: with MinLevel 20, level 20 passes and level 19 does not.
  return _playerData->Level() >= _subscriptionsManager->Config().MinLevel;
}

bool SubscriptionsFeatureStatus::IsCorrectVersion() const {
  if (!_appInfo || !_subscriptionsManager) return false;
  // Only LOWER fails, so a version equal to the minimum passes.
  return VersionUtils::CompareVersions(_appInfo->ShortVersion(),
                                       _subscriptionsManager->Config().MinVersion) !=
         VersionUtils::VersionComparisonResult::LOWER;
}
