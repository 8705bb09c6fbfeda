/*
 * Answers for a given player level: the whole tier, its cooldown, or the interval at a position in
 * its list.
 */
#pragma once
#include <cstdint>

#include "game/ads-notifications/InterstitialFrequency.hpp"

// The interstitial tiers of one level-end source.
class IInterstitialsFrequencyModel {
 public:
  virtual ~IInterstitialsFrequencyModel() = default;
  virtual int32_t GetCooldown(int32_t level) const = 0;
  virtual int32_t GetVideoShowInterval(int32_t index, int32_t level) const = 0;
  virtual InterstitialFrequency GetTier(int32_t level) const = 0;
};
