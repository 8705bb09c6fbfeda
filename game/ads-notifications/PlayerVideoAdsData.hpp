#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/utils/DateTime.hpp"
#include "game/ads-notifications/Counter.hpp"
#include "platform/engyn/core/Object.hpp"

// The day's rewarded-video counts of the player's save (section "video_ads_data"): board-button
// and store-popup videos, and one counter per counted source. The day is the device's local day,
// checked lazily: the first check on a new day resets every count.
class PlayerVideoAdsData : public Engyn::Object {
 public:
  // An empty date id is today.
  PlayerVideoAdsData(std::string dateId, int32_t playedVideoCount);

  // Resets everything when today's local date id is not LastDateId.
  void CheckRestart();
  void Restart(const Lanternfold::Utils::DateTime& date);
  void IncreaseVideoCount(int32_t amount) { PlayedVideoCount += amount; }

  // Restart zeroes these objects in place: the controllers holding them see it.
  std::shared_ptr<Counter> AdsRewardedDailyPuzzleCounter = std::make_shared<Counter>(0);
  std::shared_ptr<Counter> AdsRewardedMultiplayerCounter = std::make_shared<Counter>(0);
  std::shared_ptr<Counter> AdsRewardedSpinningWheelCounter = std::make_shared<Counter>(0);
  std::shared_ptr<Counter> AdsRewardedTriviaRetryCounter = std::make_shared<Counter>(0);
  std::string LastDateId;
  int32_t PlayedVideoCount = 0;
};
