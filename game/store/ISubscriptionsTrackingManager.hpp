/*
 * Lets callers report an opened subscription screen and its source without depending on a concrete
 * analytics class.
 */
#pragma once
#include "game/store/SubscriptionsTrackingScreenSource.hpp"

// The subscription offer's analytics.
class ISubscriptionsTrackingManager {
 public:
  virtual ~ISubscriptionsTrackingManager() = default;
  // "subscriptions.screen_open".
  virtual void ScreenOpen(SubscriptionsTrackingScreenSource source) = 0;
};
