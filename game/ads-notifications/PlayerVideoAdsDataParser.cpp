/*
 * Converts the day's video counts between the save's attribute dictionary and a
 * PlayerVideoAdsData. Reading builds the model, swaps in the saved counters and only then checks
 * the day, so the caller gets counts that belong to today.
 */
#include "game/ads-notifications/PlayerVideoAdsDataParser.hpp"

#include "game/ads-notifications/AdsConfigValues.hpp"
#include "game/model/DateUtils.hpp"

using Lanternfold::Attributes::Attr;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;
using Lanternfold::Attributes::AttrValueType;
using Lanternfold::Attributes::MakeAttr;

namespace {

int32_t ReadCount(const AttrDic& data, const char* key) {
  int32_t value = 0;
  const auto node = data.Get(key);
  // One fallback covers every unusable count: a stored 4 is kept, while -4 or a text becomes 0.
  if (!AdsConfigValues::ReadInt(node.get(), value) || value < 0) return 0;
  return value;
}

}  // namespace

std::shared_ptr<PlayerVideoAdsData> PlayerVideoAdsDataParser::Deserialize(const AttrDic& data) const {
  const auto date = data.Get(LastDateIdKey);
  const bool dateMissing = AdsConfigValues::IsMissing(date.get());
  const bool dateIsText =
      !dateMissing && date->IsValue() && date->AsValue()->AttrValueType() == AttrValueType::STRING;
  // Without a text date the constructor gets an empty string and fills in today's id, which keeps
  // the counts of a save that has no date.
  auto model = std::make_shared<PlayerVideoAdsData>(dateIsText ? date->AsValue()->ToString() : std::string(),
                                                    ReadCount(data, PlayedVideosKey));
  model->AdsRewardedDailyPuzzleCounter = std::make_shared<Counter>(ReadCount(data, DailyPuzzleKey));
  model->AdsRewardedMultiplayerCounter = std::make_shared<Counter>(ReadCount(data, MultiplayerKey));
  model->AdsRewardedSpinningWheelCounter = std::make_shared<Counter>(ReadCount(data, SpinningWheelKey));
  model->AdsRewardedTriviaRetryCounter = std::make_shared<Counter>(ReadCount(data, TriviaRetryKey));
  // A date id of another kind cannot be today's: its counts belong to no known day.
  if (!dateMissing && !dateIsText) model->Restart(DateUtils::NowLocal());
  // Runs after the counters are in place, because a restart zeroes the counters the model holds at
  // that moment: 3 videos saved under yesterday's id come back as 0 under today's.
  model->CheckRestart();
  return model;
}

AttrPtr<Attr> PlayerVideoAdsDataParser::Serialize(const PlayerVideoAdsData& model) const {
  auto out = MakeAttr<AttrDic>();
  // Written as it stands, with no day check, so the id and the counts stay a matching pair.
  out->SetValue(LastDateIdKey, model.LastDateId);
  out->SetValue(PlayedVideosKey, model.PlayedVideoCount);
  out->SetValue(DailyPuzzleKey, model.AdsRewardedDailyPuzzleCounter->Amount);
  out->SetValue(MultiplayerKey, model.AdsRewardedMultiplayerCounter->Amount);
  out->SetValue(SpinningWheelKey, model.AdsRewardedSpinningWheelCounter->Amount);
  out->SetValue(TriviaRetryKey, model.AdsRewardedTriviaRetryCounter->Amount);
  return out;
}
