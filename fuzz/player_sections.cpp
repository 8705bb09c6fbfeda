// The player document's small sections (from a save) read and written: settings, links,
// statistics, the rescue, the daily goal, the daily puzzle's month (with finished records of any
// date id), the daily puzzle's section, the game-type reminder, the lives' refill time and the features'
// registered sections, each of which must come back as it was written.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "fuzz/FuzzCheck.hpp"
#include "fuzz/FuzzJson.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/map/LivesModelParser.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerLinksParser.hpp"
#include "game/model/PlayerSectionStorage.hpp"
#include "game/model/PlayerSettingsParser.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/modes/daily/PlayerDailyPuzzleSection.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/social/InboxHistoryData.hpp"

using namespace Lanternfold::Attributes;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  AttrPtr<Attr> node = ParseFuzzJson(data, size);
  if (!node) return 0;
  AttrPtr<AttrDic> document = node->AsDic();
  AttrPtr<AttrDic> out = MakeAttr<AttrDic>();

  auto settings = PlayerSettingsParser().Deserialize(*document->Get("settings")->AsDic());
  out->Set("settings", PlayerSettingsParser().Serialize(*settings));

  auto links = PlayerLinksParser().Deserialize(*document->Get("links_info")->AsDic());
  for (const auto& id : links->GetFacebookLinksEnumerator()) FuzzCheck(!id.empty(), "an empty link");
  auto linksAgain = PlayerLinksParser().Deserialize(*PlayerLinksParser().Serialize(*links));
  FuzzCheck(linksAgain->GetFacebookLinksEnumerator() == links->GetFacebookLinksEnumerator(), "links changed");

  PlayerStatistics statistics(nullptr);
  statistics.Parse(*document->Get("player_statistics")->AsDic());
  out->Set("player_statistics", statistics.Serialize());

  SavingAnimalModel rescue(*document->Get("saving_animal")->AsDic(), nullptr, nullptr);
  const std::set<int32_t> pieces(rescue.EarnedPieces.begin(), rescue.EarnedPieces.end());
  FuzzCheck(pieces.size() == rescue.EarnedPieces.size() && (pieces.empty() || *pieces.begin() >= 0),
            "an earned piece counted twice or below 0");
  SavingAnimalModel rescueAgain(*rescue.Serialize(), nullptr, nullptr);
  FuzzCheck(rescueAgain.Serialize()->EqualsDic(*rescue.Serialize()),
            "the rescue section changed when read back");
  out->Set("saving_animal", rescue.Serialize());
  DailyGoalProgressModel goal(document->Get("daily_goal_progress")->AsDic().get(), nullptr, nullptr);
  out->Set("daily_goal_progress", goal.Serialize());
  // The finished records as the player parser keeps them, with date ids of any form.
  PlayerDailyPuzzleModel::FinishedMap finished;
  if (AttrPtr<Attr> records = document->Get("finished_daily_puzzles"); records && records->IsDic())
    for (const auto& [key, record] : *records->AsDic()) {
      const std::string dateId(key);
      AttrPtr<AttrDic> fields = record ? record->AsDic() : MakeAttr<AttrDic>();
      finished[dateId] = std::make_shared<FinishedDailyPuzzleModel>(
          dateId, fields->GetValue("rewards")->ToInt(), fields->GetValue("finished")->ToBool(), false, true);
    }
  PlayerDailyPuzzleModel daily(*document, nullptr, finished);
  daily.Serialize(*out);
  FuzzCheck(daily.FinishedDailyPuzzleData().size() == finished.size(), "a record was dropped");
  // Read again in the same month, the section is written back unchanged.
  PlayerDailyPuzzleModel dailyAgain(*out, nullptr, finished);
  AttrPtr<AttrDic> dailyOut = MakeAttr<AttrDic>();
  dailyAgain.Serialize(*dailyOut);
  FuzzCheck(JsonAttrSerializer().SerializeString(dailyOut->Get(PlayerDailyPuzzleModel::kKey)) ==
                JsonAttrSerializer().SerializeString(out->Get(PlayerDailyPuzzleModel::kKey)),
            "the daily section changed");
  FuzzCheck(dailyAgain.AmountStarClaimed() == daily.AmountStarClaimed(), "the month's stars changed");
  PlayerGameTypeReminderModel(*document).Serialize(*out);
  PlayerAdsReminderModel(*document).Serialize(*out);
  out->Set("inbox_history_data", InboxHistoryData(document->Get("inbox_history_data")).Serialize());

  auto lives = LivesModelParser().Deserialize(*document->Get("lives")->AsDic());
  out->Set("lives", LivesModelParser().Serialize(*lives));
  FuzzCheck(LivesModelParser().Deserialize(*out->Get("lives")->AsDic())->LastRefillTimestamp() ==
                lives->LastRefillTimestamp(),
            "the refill time changed");

  // The features' sections: what one writes, read again, is written the same.
  for (const char* key : {"friends", "vanity", "piggy_bank", "feed_wrenna", "trivia"}) {
    PlayerSectionStorage section(key);
    section.Read(*document);
    AttrPtr<AttrDic> once = MakeAttr<AttrDic>();
    section.Write(*once);
    PlayerSectionStorage again(key);
    again.Read(*once);
    AttrPtr<AttrDic> twice = MakeAttr<AttrDic>();
    again.Write(*twice);
    FuzzCheck(JsonAttrSerializer().SerializeString(once) == JsonAttrSerializer().SerializeString(twice),
              "a feature's section changed");
    // Get reads a missing key as an empty value, so presence is asked as the section asks it.
    AttrPtr<Attr> node;
    const bool present = document->TryGet(key, node) && node;
    FuzzCheck(once->ContainsKey(key) == present, "a feature's section was dropped or made up");
  }

  // The player's own sections: what one writes, read again, is written the same.
  {
    auto roundTrip = [&document](IPlayerSection& section, IPlayerSection& again) {
      section.Read(*document);
      AttrPtr<AttrDic> once = MakeAttr<AttrDic>();
      section.Write(*once);
      again.Read(*once);
      AttrPtr<AttrDic> twice = MakeAttr<AttrDic>();
      again.Write(*twice);
      FuzzCheck(JsonAttrSerializer().SerializeString(once) == JsonAttrSerializer().SerializeString(twice),
                "a player section changed");
      FuzzCheck(once->ContainsKey(section.Key()), "a player section was dropped");
    };
    PlayerAdsReminderModel ads, adsAgain;
    roundTrip(ads, adsAgain);
    PlayerGameTypeReminderModel reminder, reminderAgain;
    roundTrip(reminder, reminderAgain);
    GameNotificationPlayerModel notification, notificationAgain;
    roundTrip(notification, notificationAgain);
    // The daily puzzle's three keys: the puzzle in progress, the finished records, the month.
    PlayerDailyPuzzleSection daily, dailyAgain;
    roundTrip(daily, dailyAgain);
  }

  std::string first = JsonAttrSerializer().SerializeString(out);
  PlayerGameTypeReminderModel again(*out);
  FuzzCheck(again.LastReminded().size() == 4, "game types changed");
  return 0;
}
