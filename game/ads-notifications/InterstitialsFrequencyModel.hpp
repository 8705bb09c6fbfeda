#pragma once
#include <cstdint>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "game/ads-notifications/IInterstitialsFrequencyModel.hpp"
#include "platform/engyn/core/Object.hpp"

// The tiers of one source in configuration order; a level no tier covers gets the default tier.
class InterstitialsFrequencyModel : public Engyn::Object, public IInterstitialsFrequencyModel {
 public:
  static constexpr int32_t _defaultAdsFrequency = 3;
  static constexpr int32_t _defaultAdsCooldown = 240;
  static constexpr Engyn::IntRange _defaultLevelRange{1, 1000000};
  static constexpr int32_t _defaultAdsIntervals[] = {1, 3};

  InterstitialsFrequencyModel() = default;
  explicit InterstitialsFrequencyModel(std::vector<InterstitialFrequency> tiers) : _tiers(std::move(tiers)) {}
  // The "…_frequency_conditions" list: tiers {"cooldown", "levels": [first, last], "frequency": {…}}.
  // A tier that is not a dictionary, or whose "levels" are not two numbers in order, is skipped
  // with one error; so is a "frequency" value that is not a number. `key` names the list in logs.
  static InterstitialsFrequencyModel Parse(const Lanternfold::Attributes::AttrList& conditions,
                                           std::string_view key);

  int32_t GetCooldown(int32_t level) const override;
  int32_t GetVideoShowInterval(int32_t index, int32_t level) const override;
  // Logs the error "Interstitial tier for level {level} was not found. Return default
  // Interstitial Tier." when no tier covers the level.
  InterstitialFrequency GetTier(int32_t level) const override;

  const std::vector<InterstitialFrequency>& Tiers() const { return _tiers; }
  static InterstitialFrequency DefaultTier();

 private:
  std::vector<InterstitialFrequency> _tiers;
};
