/*
 * Checks how the saved video-ads section is read, rolled over to a new local day and written back.
 * The first tests parse JSON text under a pinned clock and compare a one-line summary of the
 * counts; a later one moves the wall clock over midnight and calls the day check by hand. Counter
 * objects are shared by pointer between the data and the source controllers, so the tests also
 * check which pointers stay equal and which differ.
 */
#include <gtest/gtest.h>

#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/ads-notifications/CounterBasedRewardedSourceController.hpp"
#include "game/ads-notifications/PlayerVideoAdsDataParser.hpp"
#include "game/ads-notifications/tests/RewardedWorld.hpp"

using namespace RewardedTest;

namespace {

// Order: date id, total, daily puzzle, multiplayer, spinning wheel, trivia retry. The fields are
// read without a day check, so stale counts show up as they are.
std::string Counts(const PlayerVideoAdsData& d) {
  return d.LastDateId + " " + std::to_string(d.PlayedVideoCount) + " " +
         std::to_string(d.AdsRewardedDailyPuzzleCounter->Amount) + " " +
         std::to_string(d.AdsRewardedMultiplayerCounter->Amount) + " " +
         std::to_string(d.AdsRewardedSpinningWheelCounter->Amount) + " " +
         std::to_string(d.AdsRewardedTriviaRetryCounter->Amount);
}

std::string Text(const PlayerVideoAdsData& d) {
  return Lanternfold::Attributes::JsonAttrSerializer().SerializeString(
      PlayerVideoAdsDataParser().Serialize(d));
}

}  // namespace

// Today is 2026-12-29 on the pinned local clock.
TEST(PlayerVideoAdsData, ASavedSectionReadsAsToday) {
  PinnedClock pinned;
  struct Case {
    const char* name;
    const char* section;
    const char* counts;
  };
  // A missing date id keeps the counts as today's (4 played stays 4), while one of the wrong kind
  // or format zeroes them all. Bad counts fall to 0 one by one, and the text "2" is still read as
  // 2.
  const Case cases[] = {
      {"today's", R"({"last_date_id": "20261229", "played_videos": 5, "amount_ads_daily_puzzle": 3,
          "amount_ads_multiplayer": 2, "amount_ads_spinning_wheel": 1, "amount_ads_trivia_retry": 1})",
       "20261229 5 3 2 1 1"},
      {"yesterday's", R"({"last_date_id": "20261228", "played_videos": 5, "amount_ads_daily_puzzle": 3,
          "amount_ads_multiplayer": 2, "amount_ads_spinning_wheel": 1, "amount_ads_trivia_retry": 1})",
       "20261229 0 0 0 0 0"},
      {"without a date id",
       R"({"played_videos": 4, "amount_ads_daily_puzzle": 2, "amount_ads_trivia_retry": 1})",
       "20261229 4 2 0 0 1"},
      {"a date id that is not a text", R"({"last_date_id": 20261229, "played_videos": 4})",
       "20261229 0 0 0 0 0"},
      {"a date id that does not parse", R"({"last_date_id": "29/12/2026", "played_videos": 4})",
       "20261229 0 0 0 0 0"},
      {"counts of another kind or negative",
       R"({"last_date_id": "20261229", "played_videos": "x", "amount_ads_daily_puzzle": -3,
          "amount_ads_multiplayer": [1], "amount_ads_spinning_wheel": "2"})",
       "20261229 0 0 0 2 0"},
      {"empty", "{}", "20261229 0 0 0 0 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Counts(*PlayerVideoAdsDataParser().Deserialize(*Json(c.section))), c.counts);
  }
}

TEST(PlayerVideoAdsData, WritesTheSixKeysInOrderWithTheNewDateId) {
  PinnedClock pinned;
  auto data = PlayerVideoAdsDataParser().Deserialize(
      *Json(R"({"last_date_id": "20261228", "played_videos": 5, "amount_ads_daily_puzzle": 3})"));
  // Reading yesterday's section has already zeroed it, so the total becomes 0 + 2 = 2 and not 7.
  data->IncreaseVideoCount(2);
  data->AdsRewardedTriviaRetryCounter->Amount = 1;
  EXPECT_EQ(Text(*data),
            R"({"last_date_id":"20261229","played_videos":2,"amount_ads_daily_puzzle":0,)"
            R"("amount_ads_multiplayer":0,"amount_ads_spinning_wheel":0,"amount_ads_trivia_retry":1})");
  EXPECT_EQ(
      Counts(*PlayerVideoAdsDataParser().Deserialize(*PlayerVideoAdsDataParser().Serialize(*data)->AsDic())),
      Counts(*data));
}

TEST(PlayerVideoAdsData, TheDayIsCheckedLazilyAndASetBackClockRestoresNothing) {
  PinnedClock pinned;
  // The day is stamped at construction: the summary below still shows the 29th after the clock has
  // gone past midnight.
  PlayerVideoAdsData data("", 3);
  data.AdsRewardedMultiplayerCounter->Amount = 2;
  const auto counter = data.AdsRewardedMultiplayerCounter;
  pinned.clock->AdvanceWall(3 * 3600);  // past local midnight
  EXPECT_EQ(Counts(data), "20261229 3 0 2 0 0") << "nothing runs at midnight";
  data.CheckRestart();
  EXPECT_EQ(Counts(data), "20261230 0 0 0 0 0");
  EXPECT_EQ(data.AdsRewardedMultiplayerCounter, counter) << "zeroed in place, for the controllers holding it";
  // Back on the 29th the stored id is the 30th, so the day differs again and the counts restart;
  // the earlier 3 and 2 are gone.
  pinned.clock->AdvanceWall(-3 * 3600);
  data.CheckRestart();
  EXPECT_EQ(Counts(data), "20261229 0 0 0 0 0");
}

TEST_F(RewardedWorld, CountersReadFromASaveAreNewObjectsSharedWithTheControllers) {
  const auto section = Json(R"({"last_date_id": "20261229", "amount_ads_daily_puzzle": 1})");
  const auto first = PlayerVideoAdsDataParser().Deserialize(*section);
  const auto second = PlayerVideoAdsDataParser().Deserialize(*section);
  EXPECT_NE(first->AdsRewardedDailyPuzzleCounter, second->AdsRewardedDailyPuzzleCounter);
  EXPECT_NE(first->AdsRewardedDailyPuzzleCounter,
            std::make_shared<PlayerVideoAdsData>("", 0)->AdsRewardedDailyPuzzleCounter);

  // Must be set before Start, so that the manager builds its rules on these counters.
  loaded.data = second;
  Start();
  auto rule = std::dynamic_pointer_cast<CounterBasedRewardedSourceController>(
      manager->GetRewardedSourceController(AdsSource::DailyPuzzle));
  ASSERT_TRUE(rule);
  EXPECT_EQ(rule->GetCounter(), second->AdsRewardedDailyPuzzleCounter);
  Watch(AdsSource::DailyPuzzle);
  // The save holds 1 and the watched video adds 1; with a maximum of 3, that leaves 1 to watch.
  EXPECT_EQ(second->AdsRewardedDailyPuzzleCounter->Amount, 2);
  EXPECT_EQ(manager->GetRemainingAds(AdsSource::DailyPuzzle), 1);
}
