/*
 * Reads the player's stored sections from JSON, writes them back and compares the text, so that
 * saved data keeps its form. Settings, links and the smaller records go through their own parsers
 * or models, with no player behind them. The statistics tests use PlayerFixture instead, because
 * some of their values are computed from the player's languages and resources. Further cases cover
 * absent keys, repeated entries and a change of month, where the result differs from the input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/tutorial/TutorialPlayerModel.hpp"
#include "game/ads-notifications/GameNotificationPlayerModel.hpp"
#include "game/ads-notifications/PlayerAdsReminderModel.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/map/LivesModelParser.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/PlayerGameTypeReminderModel.hpp"
#include "game/model/PlayerLinksParser.hpp"
#include "game/model/PlayerSettingsParser.hpp"
#include "game/model/PlayerStatistics.hpp"
#include "game/model/tests/BoardTestSupport.hpp"
#include "game/model/tests/PlayerTestSupport.hpp"
#include "game/modes/daily/PlayerDailyPuzzleModel.hpp"
#include "game/progression/DailyGoalProgressModel.hpp"
#include "game/progression/PlayerAchievementsModel.hpp"
#include "game/social/InboxHistoryData.hpp"
#include "game/social/InviteHistoryModelParser.hpp"
#include "game/store/SpinningWheelPlayerModel.hpp"
#include "game/store/StoreHistoryParser.hpp"
#include "game/tutorials/TutorialPopupsHistoryModelParser.hpp"
#include "platform/engyn/app/Prefs.hpp"

namespace PlayerTest {
namespace {

using namespace Lanternfold::Attributes;
using BoardTest::Json;
using Type = QPResourcesUtils::ResourceType;

// Comparing text makes the order of the keys count as well as their values.
std::string Text(const AttrPtr<Attr>& node) {
  return JsonAttrSerializer().SerializeString(node);
}

TEST(PlayerSettingsForm, OnlyTheKeysPresentReplaceTheDefaults) {
  auto settings = PlayerSettingsParser().Deserialize(*Json(R"({"music_setting":false})"));
  EXPECT_FALSE(settings->MusicEnabled);
  EXPECT_TRUE(settings->SfxEnabled);
  EXPECT_TRUE(settings->NotificationsEnabled);
  EXPECT_TRUE(settings->VibrationEnabled);
  EXPECT_FALSE(settings->SaveBatteryEnabled);
  // Switched on here so that the written form has one value that came from the input (music off)
  // and one set in code.
  settings->SaveBatteryEnabled = true;
  EXPECT_EQ(
      Text(PlayerSettingsParser().Serialize(*settings)),
      R"({"notification_setting":true,"music_setting":false,"sfx_setting":true,"save_battery_setting":true,)"
      R"("vibration_setting":true})");
}

// The first occurrence of a link keeps its place: "a,,b,a" loses the empty piece and the second
// "a" and is written as "a,b". A lone comma holds two empty pieces and so gives no link at all.
TEST(PlayerLinksForm, EmptyPiecesAndRepeatsAreDropped) {
  struct Case {
    const char* fb;
    std::vector<std::string> links;
    const char* written;
  };
  const std::vector<Case> cases = {
      {"a,,b,a", {"a", "b"}, "a,b"},
      {"", {}, ""},
      {",", {}, ""},
      {"z", {"z"}, "z"},
  };
  for (const auto& c : cases) {
    // The case text is pasted into the JSON without escaping, so a case must not contain quotes or
    // backslashes.
    auto links = PlayerLinksParser().Deserialize(*Json(std::string(R"({"fb":")") + c.fb + "\"}"));
    EXPECT_EQ(links->GetFacebookLinksEnumerator(), c.links) << c.fb;
    EXPECT_EQ(links->IsFacebookLinked(), !c.links.empty()) << c.fb;
    EXPECT_EQ(PlayerLinksParser().Serialize(*links)->GetValue("fb")->ToString(), c.written) << c.fb;
  }
  PlayerLinks links;
  // The rule against empty links holds for direct adding too, not just for parsing.
  links.AddFacebookLink("");
  EXPECT_FALSE(links.IsFacebookLinked());
}

class StatisticsTest : public PlayerFixture {};

// The counters are stored values: a missing key reads as 0 and is still written out. Events and
// counters are checked apart, because a use can raise Modified without moving a power-up counter.
TEST_F(StatisticsTest, CountersReadZeroWhenMissingAndCountThePowerUps) {
  PlayerStatistics statistics(player.get());
  statistics.Parse(*MakeAttr<AttrDic>());
  EXPECT_EQ(Text(statistics.Serialize()),
            R"({"combo_streak":0,"use_hint":0,"use_select":0,"use_super_hint":0})");
  int modified = 0;
  auto subscription = statistics.Modified.Subscribe([&] { ++modified; });
  // Gold is no power-up, so the three counters stay at 0, yet Modified is still raised.
  statistics.OnPowerUpUsed(Type::GOLD);
  EXPECT_EQ(modified, 1);
  EXPECT_EQ(statistics.UseHintPowerUp() + statistics.UseSelectPowerUp() + statistics.UseSuperHintPowerUp(),
            0);
  statistics.OnPowerUpUsed(Type::POWER_UP_HINT);
  statistics.OnPowerUpUsed(Type::POWER_UP_SELECT);
  statistics.OnPowerUpUsed(Type::POWER_UP_SUPER_HINT);
  statistics.OnPowerUpUsed(Type::POWER_UP_SUPER_HINT);
  statistics.UpdateComboStreak();
  // One event for gold, four for the power-ups and one for the combo streak.
  EXPECT_EQ(modified, 6);
  // Parsing replaces the old counters rather than merging with them: the two super hints counted
  // above are gone because the key is absent. The streak is larger than a 32-bit number can hold,
  // so it must stay 64 bits wide.
  statistics.Parse(*Json(R"({"combo_streak":9000000000})"));
  EXPECT_EQ(statistics.ComboStreaks(), 9000000000);
  EXPECT_EQ(statistics.UseSuperHintPowerUp(), 0);
}

// These values are not stored in the statistics but worked out from the player when asked, so the
// player is initialised first.
TEST_F(StatisticsTest, ComputedValuesReadThePlayersState) {
  // The highest level over the languages counts, not the current language's 4: "es" stands at 6,
  // so 5 levels are completed.
  auto data = Data({{"en", 4}, {"es", 6}});
  data.Resources = std::make_shared<ResourcePool>(ResourcePool{{"travel_points", 70}, {"star", 11}});
  data.LastStickerUnlocked = 3;
  player->Init(std::move(data));
  PlayerStatistics statistics(player.get());
  EXPECT_EQ(statistics.Score(), 70);
  EXPECT_EQ(statistics.MaxLevel(), 6);
  EXPECT_EQ(statistics.LevelCompleted(), 5);
  EXPECT_EQ(statistics.DailyStarsReached(), 11);
  EXPECT_EQ(statistics.AmountStickersUnlocked(), 3);
  EXPECT_EQ(statistics.DailyPuzzlesCompleted(), 0);
  EXPECT_EQ(PlayerCollectionSection::Of(*player).AnimalCompleted(), 0);
  EXPECT_EQ(PlayerCollectionSection::Of(*player).RegionCompleted(), 0);
  EXPECT_EQ(statistics.TotalWordsFound(), 0) << "no level content loaded";

  // Levels 1 and 3 are loaded; level 2 is not: it counts 0.
  auto levels =
      Json(R"({"a":{"level_id":1,"data":{"letters":["a"],"board":[["c","a","t"],["o","",""],["w","",""]]}},)"
           R"("b":{"level_id":3,"data":{"letters":["a"],"board":[["c","a","t"]]}}})");
  // "en" stands at level 4, so levels 1 to 3 count. Level 1 has "cat" across and "cow" down, level
  // 3 has only "cat", which makes 2 + 0 + 1 = 3.
  LevelModelCollection collection(*levels);
  EXPECT_EQ(statistics.GetTotalWordsFound(&collection), 3);
  // The data holds no record for "fr", so that language stands at its first level.
  player->SetCampaignLanguage("fr");
  EXPECT_EQ(statistics.GetTotalWordsFound(&collection), 0) << "level 1: nothing completed";
}

// Each section passes through its own class into one new document, which must then match the
// source section by section. A field that a class fails to read or write shows up as a difference
// in the text.
TEST(PlayerSubModels, EveryForeignSectionIsWrittenBackUnchanged) {
  Engyn::HeadlessHost host;
  // Neighbouring numbers differ, such as 1 to 5 in the store history and 1 to 4 in the game types,
  // so two swapped fields would show in the comparison.
  auto document = Json(R"({
    "lives":{"last_refill_ts":123,"extra":[1]},
    "daily_rewards":{"date":{"year":2025,"month":12,"day":30},"ads_date_key":{"year":2025,"month":12,"day":29}},
    "store_history":{"products":[{"id":"p","history":{"purchase_amount":1,"shown":2,"last_purchase_ts":3,"last_offer_ts":4,"last_offer_trigger_ts":5}}],"transactions":["t1"]},
    "invited_players":{"invited_players":[{"player_id":"x","payload":{"creation_ts":5,"message_id":"m","payload":{"message_type":"INVITE","invited_user_id":"x"}}}],"referrer_id":"r","last_reward_milestone":2},
    "tutorial_popups_history":{"visited_tutorial_popups":[{"id":"a"}]},
    "achievements":{"achievements":[{"achievement_id":"a","completed":false,"goals":[]}],"must_display_unlock_animation":false},
    "game_notification":{"rewarded":true,"timestamp_to_appear":9,"level_to_appear":4},
    "tutorial":{"finished_tutorials":["t1"],"tutorial_checkpoints":{"c":"step_1"}},
    "inbox_history_data":{"claimed_messages":["m1","m2"]},
    "ads_reminder":{"ads_reminder_timestamp":77,"ads_amount_until_reminder":3},
    "game_type_reminder":{"game_type_last_reminded_timestamp":{"event":1,"daily_puzzle":2,"multiplayer":3,"trivia":4}}
  })");
  auto out = MakeAttr<AttrDic>();
  out->Set("lives",
           LivesModelParser().Serialize(*LivesModelParser().Deserialize(*document->Get("lives")->AsDic())));
  SpinningWheelPlayerModel wheel;
  wheel.Parse(document->Get("daily_rewards"));
  out->Set("daily_rewards", wheel.Serialize());
  out->Set("store_history",
           StoreHistoryParser().Serialize(*StoreHistoryParser().Deserialize(document->Get("store_history"))));
  out->Set("invited_players", InviteHistoryModelParser().Serialize(
                                  *InviteHistoryModelParser().Deserialize(document->Get("invited_players"))));
  out->Set("tutorial_popups_history",
           TutorialPopupsHistoryModelParser().Serialize(
               *TutorialPopupsHistoryModelParser().Deserialize(document->Get("tutorial_popups_history"))));
  // This model gets the whole document and writes its own key into the output. The parsers above
  // get just their section, and the test sets the key for them.
  PlayerAchievementsModel achievements(*document);
  EXPECT_FALSE(achievements.MustDisplayUnlockAnimation());
  EXPECT_EQ(achievements.SavedAchievements().size(), 1u);
  achievements.Serialize(*out);
  GameNotificationPlayerModel notification(*document);
  // This flag is kept in the preferences and not in the section, so setting it must leave the
  // written "game_notification" equal to the source.
  notification.Accepted = true;
  notification.Serialize(*out);
  EXPECT_EQ(Engyn::Prefs::Current().GetInt("accepted"), 1);
  Lanternfold::Tutorial::TutorialPlayerModel tutorial;
  tutorial.Deserialize(*document->Get("tutorial")->AsDic());
  out->Set("tutorial", tutorial.Serialize());
  out->Set("inbox_history_data", InboxHistoryData(document->Get("inbox_history_data")).Serialize());
  PlayerAdsReminderModel(*document).Serialize(*out);
  PlayerGameTypeReminderModel(*document).Serialize(*out);

  for (const auto& key : document->Keys()) EXPECT_EQ(Text(out->Get(key)), Text(document->Get(key))) << key;
  // The loop goes over the source's keys and would not notice a surplus section in the output; the
  // count does.
  EXPECT_EQ(out->Count(), document->Count());
}

// An empty document stands for a player without these sections: the models must still construct,
// and write zeros and empty lists instead of leaving their keys out.
TEST(PlayerSubModels, AbsentSectionsGiveTheNeutralForms) {
  Engyn::HeadlessHost host;
  auto empty = MakeAttr<AttrDic>();
  auto out = MakeAttr<AttrDic>();
  PlayerAdsReminderModel(*empty).Serialize(*out);
  PlayerGameTypeReminderModel(*empty).Serialize(*out);
  PlayerAchievementsModel achievements(*empty);
  // The default is true, the opposite of the value in the round-trip test above, so an absent key
  // can be told from a stored false.
  EXPECT_TRUE(achievements.MustDisplayUnlockAnimation());
  EXPECT_EQ(Text(out),
            R"({"ads_reminder":{"ads_reminder_timestamp":0,"ads_amount_until_reminder":0},)"
            R"("game_type_reminder":{"game_type_last_reminded_timestamp":{"event":0,"daily_puzzle":0,)"
            R"("multiplayer":0,"trivia":0}}})");
  EXPECT_EQ(LivesModelParser().Deserialize(*empty)->LastRefillTimestamp(), 0);
  EXPECT_EQ(Text(InboxHistoryData(nullptr).Serialize()), R"({"claimed_messages":[]})");
  Lanternfold::Tutorial::TutorialPlayerModel tutorial;
  tutorial.Deserialize(*empty);
  // A new player: the older form's one empty entry, which names no tutorial.
  EXPECT_EQ(Text(tutorial.Serialize()), R"({"finished_tutorials":[],"tutorial_checkpoints":{"":""}})");
}

TEST(PlayerSubModels, TheRescueAndDailyGoalSectionsRoundTrip) {
  Engyn::HeadlessHost host;
  auto rescue =
      Json(R"({"anid":"fox","en_piece":[0,2],"res_ani":["owl"],"rgid":"forest","view_ani":["owl"]})");
  // The null arguments show that writing the section needs only the parsed data.
  EXPECT_EQ(Text(SavingAnimalModel(*rescue, nullptr, nullptr).Serialize()), Text(rescue));
  auto goal = Json(R"({"id":3,"progress":2,"start_time":10,"end_time":20,"claimed":true,"view_time":15})");
  EXPECT_EQ(Text(DailyGoalProgressModel(goal.get(), nullptr, nullptr).Serialize()), Text(goal));
  // Without "view_time" the model reads 0 and writes the key out, so this form gains a key where
  // the one above comes back unchanged.
  auto noView = Json(R"({"id":3,"progress":0,"start_time":10,"end_time":20,"claimed":false})");
  EXPECT_EQ(Text(DailyGoalProgressModel(noView.get(), nullptr, nullptr).Serialize()),
            R"({"id":3,"progress":0,"start_time":10,"end_time":20,"claimed":false,"view_time":0})");
}

TEST(PlayerSubModels, TheDailyPuzzleMonthStartsAfreshWhenTheMonthChanged) {
  Engyn::HeadlessHost host;
  // Fifteen days after the start of 2026-01-01 is 16 January, far enough from both ends of the
  // month that the local time zone cannot change the month number.
  Engyn::Testing::ScopedClock clock(std::make_shared<Engyn::FakeClock>(
      Engyn::Clock::UnixEpochTicks + (1'767'225'600LL + 15 * 86'400) * Engyn::Clock::TicksPerSecond));
  // Read after the fake clock is in place, so the test and the model see the same month.
  int32_t month = DateUtils::NowLocal().Month();
  auto same = Json(R"({"daily_puzzle_progression":{"daily_month":)" + std::to_string(month) +
                   R"(,"reward_claimed":[1,3]}})");
  PlayerDailyPuzzleModel kept(*same, nullptr, {});
  EXPECT_EQ(kept.RewardClaimed(), (std::vector<int32_t>{1, 3}));
  auto out = MakeAttr<AttrDic>();
  kept.Serialize(*out);
  EXPECT_EQ(Text(out), Text(same));

  // month % 12 + 1 gives a valid month that is never the current one: 1 becomes 2, and 12 becomes
  // 1.
  auto other = Json(R"({"daily_puzzle_progression":{"daily_month":)" + std::to_string(month % 12 + 1) +
                    R"(,"reward_claimed":[1,3]}})");
  PlayerDailyPuzzleModel reset(*other, nullptr, {});
  EXPECT_TRUE(reset.RewardClaimed().empty());
  // The model takes over the current month along with dropping the claims, instead of keeping the
  // stored month with an empty list.
  EXPECT_EQ(reset.DailyMonth(), month);
}

}  // namespace
}  // namespace PlayerTest
