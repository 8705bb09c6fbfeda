#pragma once
#include <cstdint>
#include <string>

#include "game/model/RawPlayerSection.hpp"

// The day's rewarded-video counters, section "video_ads_data"; a section read is kept as it was
// until the ads are installed.
class PlayerVideoAdsData : public Engyn::Object {
 public:
  PlayerVideoAdsData(std::string dateId, int32_t playedVideoCount)
      : DateId(std::move(dateId)), PlayedVideoCount(playedVideoCount) {}

  std::string DateId;
  int32_t PlayedVideoCount = 0;
  RawPlayerSection Section;
};
