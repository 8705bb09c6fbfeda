/*
 * Declares the cosmetics' tracking calls as an interface, so that callers need no knowledge of how
 * events are sent; a reward names its source as free text, opening the screen with its own type.
 */
#pragma once
#include <string>

#include "game/progression/VanityItem.hpp"
#include "game/progression/VanityTrackingScreenSource.hpp"

// The cosmetics' analytics.
class IVanityTrackingManager {
 public:
  virtual ~IVanityTrackingManager() = default;
  // "vanity.active_item".
  virtual void ActivateItem(const VanityItem& item) = 0;
  // "vanity.reward_item".
  virtual void RewardItem(const VanityItem& item, const std::string& source) = 0;
  // "vanity.screen_open".
  virtual void ScreenOpen(VanityTrackingScreenSource source) = 0;
};
