#pragma once
#include <memory>

#include "framework/attributes/AttrDic.hpp"
#include "game/ads-notifications/PlayerVideoAdsData.hpp"

// The player's section "video_ads_data". Reading checks the day: yesterday's counts read as 0.
class PlayerVideoAdsDataParser {
 public:
  static constexpr const char* LastDateIdKey = "last_date_id";
  static constexpr const char* PlayedVideosKey = "played_videos";
  static constexpr const char* DailyPuzzleKey = "amount_ads_daily_puzzle";
  static constexpr const char* MultiplayerKey = "amount_ads_multiplayer";
  static constexpr const char* SpinningWheelKey = "amount_ads_spinning_wheel";
  static constexpr const char* TriviaRetryKey = "amount_ads_trivia_retry";

  // A missing date id is today; one that is not a text is another day. A count that is missing,
  // not a number or negative reads 0.
  std::shared_ptr<PlayerVideoAdsData> Deserialize(const Lanternfold::Attributes::AttrDic& data) const;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> Serialize(
      const PlayerVideoAdsData& model) const;
};
