/*
 * Ties the video counts to a local date id: CheckRestart compares the stored id with today's and,
 * when they differ, Restart stores the new id and zeroes the counts.
 */
#include "game/ads-notifications/PlayerVideoAdsData.hpp"

#include "game/model/DateUtils.hpp"

PlayerVideoAdsData::PlayerVideoAdsData(std::string dateId, int32_t playedVideoCount)
    : LastDateId(dateId.empty() ? DateUtils::DateId(DateUtils::NowLocal()) : std::move(dateId)),
      PlayedVideoCount(playedVideoCount) {}

void PlayerVideoAdsData::CheckRestart() {
  const auto now = DateUtils::NowLocal();
  // Any difference counts, so a device clock set back a day resets too.
  if (DateUtils::DateId(now) != LastDateId) Restart(now);
}

void PlayerVideoAdsData::Restart(const Lanternfold::Utils::DateTime& date) {
  LastDateId = DateUtils::DateId(date);
  PlayedVideoCount = 0;
  for (auto* counter : {&AdsRewardedDailyPuzzleCounter, &AdsRewardedMultiplayerCounter,
                        &AdsRewardedSpinningWheelCounter, &AdsRewardedTriviaRetryCounter})
    (*counter)->Amount = 0;
}
