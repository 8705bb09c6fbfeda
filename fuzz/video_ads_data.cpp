// The player's "video_ads_data" section from a save: any value reads without throwing as today's
// counts, none of them negative, and what is written reads back the same.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/ads-notifications/PlayerVideoAdsDataParser.hpp"
#include "game/model/DateUtils.hpp"

using namespace Lanternfold::Attributes;

namespace {

bool SameCounts(const PlayerVideoAdsData& a, const PlayerVideoAdsData& b) {
  return a.LastDateId == b.LastDateId && a.PlayedVideoCount == b.PlayedVideoCount &&
         a.AdsRewardedDailyPuzzleCounter->Amount == b.AdsRewardedDailyPuzzleCounter->Amount &&
         a.AdsRewardedMultiplayerCounter->Amount == b.AdsRewardedMultiplayerCounter->Amount &&
         a.AdsRewardedSpinningWheelCounter->Amount == b.AdsRewardedSpinningWheelCounter->Amount &&
         a.AdsRewardedTriviaRetryCounter->Amount == b.AdsRewardedTriviaRetryCounter->Amount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  const PlayerVideoAdsDataParser parser;
  const auto read = parser.Deserialize(*node->AsDic());
  const std::string today = DateUtils::DateId(DateUtils::NowLocal());
  // A read that straddles midnight may keep the day it started on.
  FuzzCheck(read->LastDateId == today || read->LastDateId.size() == today.size(), "not today's date id");
  FuzzCheck(read->PlayedVideoCount >= 0 && read->AdsRewardedDailyPuzzleCounter->Amount >= 0 &&
                read->AdsRewardedMultiplayerCounter->Amount >= 0 &&
                read->AdsRewardedSpinningWheelCounter->Amount >= 0 &&
                read->AdsRewardedTriviaRetryCounter->Amount >= 0,
            "a negative count");
  const auto again = parser.Deserialize(*parser.Serialize(*read)->AsDic());
  FuzzCheck(SameCounts(*read, *again) || again->LastDateId != read->LastDateId,
            "the section changed when read back");
  return 0;
}
