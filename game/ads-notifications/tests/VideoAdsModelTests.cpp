/*
 * Feeds JSON tables to the interstitial tiers and the ads model and checks both the values read
 * and the exact errors logged. Reading is tolerant: a bad value costs one error and falls back or
 * is skipped, and the rest of the table still counts. The tests go from single keys, to a tier
 * list on its own, to the model choosing a list by ad source and a tier by the player's level.
 * Because lookups log too, the captured errors are cleared between steps so that each check sees
 * only its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "game/ads-notifications/InterstitialsFrequencyModel.hpp"
#include "game/ads-notifications/VideoAdsModel.hpp"
#include "game/model/LanguageStoredData.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/tests/ModelTestSupport.hpp"

namespace {

using Strings = std::vector<std::string>;
using Lanternfold::Attributes::AttrDic;
using Lanternfold::Attributes::AttrPtr;

// For tables whose top level is an object; Tiers below takes a top-level array.
AttrPtr<AttrDic> Table(const std::string& json) {
  return Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsDic();
}

// Compared as a whole string with the captured log, so it has to match the model's message to the
// letter, level included.
std::string NotFound(int level) {
  return "Interstitial tier for level " + std::to_string(level) +
         " was not found. Return default Interstitial Tier.";
}

// The tiers of one list, read alone.
InterstitialsFrequencyModel Tiers(const std::string& json) {
  return InterstitialsFrequencyModel::Parse(
      *Lanternfold::Attributes::JsonAttrParser().ParseString(json)->AsList(), "conditions");
}

TEST(VideoAdsModel, ReadsEveryKeyOrItsDefaultAndAValueOfTheWrongKindLogsOnce) {
  struct Case {
    const char* name;
    std::string json;
    std::function<void(const VideoAdsModel&)> check;
    // Errors expected from Init alone; they are counted before check runs.
    size_t initErrors;
  };
  const std::vector<Case> cases = {
      {"every key missing", "{}",
       [](const VideoAdsModel& m) {
         EXPECT_FALSE(m.RewardedVideosEnabled());
         EXPECT_FALSE(m.RewardedVideoUiButtonEnabled());
         EXPECT_FALSE(m.RewardedVideoUiStorePopupEnabled());
         EXPECT_FALSE(m.InterstitialVideosEnabled());
         EXPECT_EQ(m.RewardedVideoUiButtonMinLevel(), 0);
         EXPECT_EQ(m.RewardedVideoMaxPerDay(), 0);
         EXPECT_EQ(m.InterstitialVideoMinLevel(), 0);
         // The two defaults that are not false or zero: with no key, the loading screen is shown
         // and the remaining-words count is 1.
         EXPECT_TRUE(m.ShowVideoLoading());
         EXPECT_EQ(m.InterstitialRemainingWordsLoading(), 1);
         EXPECT_TRUE(m.ForcedLevels().empty());
         // An empty table still counts as initialised.
         EXPECT_TRUE(m.IsInitialized());
       },
       0},
      {"every key set",
       R"({"rewarded_videos_enabled": true, "rewarded_videos_board_button_enabled": "true",
           "rewarded_videos_board_button_min_level": 8, "rewarded_videos_store_popup_enabled": 1,
           "rewarded_videos_board_and_store_max_per_day": "12", "interstitial_videos_enabled": true,
           "interstitial_videos_min_level": 15.0, "videos_show_loading": false,
           "interstitial_remaining_words_loading": 3, "interstitial_videos_saga_map_forced_levels": [4, 9]})",
       [](const VideoAdsModel& m) {
         // The table mixes kinds on purpose: the text "true", the number 1, the text "12" and 15.0
         // all convert, and the zero error count shows that none of them is taken for a wrong
         // kind.
         EXPECT_TRUE(m.RewardedVideosEnabled());
         EXPECT_TRUE(m.RewardedVideoUiButtonEnabled());
         EXPECT_TRUE(m.RewardedVideoUiStorePopupEnabled());
         EXPECT_TRUE(m.InterstitialVideosEnabled());
         EXPECT_EQ(m.RewardedVideoUiButtonMinLevel(), 8);
         EXPECT_EQ(m.RewardedVideoMaxPerDay(), 12);
         EXPECT_EQ(m.InterstitialVideoMinLevel(), 15);
         EXPECT_FALSE(m.ShowVideoLoading());
         EXPECT_EQ(m.InterstitialRemainingWordsLoading(), 3);
         EXPECT_TRUE(m.AreInterstitialAdsForcedInLevel(9));
         EXPECT_FALSE(m.AreInterstitialAdsForcedInLevel(5));
       },
       0},
      {"wrong kinds read as defaults",
       R"({"videos_show_loading": {"on": true}, "interstitial_remaining_words_loading": "few",
           "rewarded_videos_board_and_store_max_per_day": [3], "interstitial_videos_saga_map_forced_levels": 7,
           "interstitial_videos_trivia_frequency_conditions": {"cooldown": 9}, "rewarded_videos_enabled": null})",
       [](const VideoAdsModel& m) {
         // The table has six odd values and five errors: the null for rewarded_videos_enabled
         // reads like a missing key and is not logged. The trivia conditions, an object where a
         // list belongs, have no getter checked here and show only in the count.
         EXPECT_TRUE(m.ShowVideoLoading());
         EXPECT_EQ(m.InterstitialRemainingWordsLoading(), 1);
         EXPECT_EQ(m.RewardedVideoMaxPerDay(), 0);
         EXPECT_TRUE(m.ForcedLevels().empty());
         EXPECT_FALSE(m.RewardedVideosEnabled());
       },
       5},
      {"a forced level that is not a number is skipped, the rest read",
       R"({"interstitial_videos_saga_map_forced_levels": [3, "x", {"l": 4}, "9", 7]})",
       [](const VideoAdsModel& m) {
         // "x" and the object are dropped with one error each, while "9" converts. The survivors
         // keep the order of the list, 3, 9, 7, and are not sorted.
         EXPECT_EQ(m.ForcedLevels(), (std::vector<int32_t>{3, 9, 7}));
       },
       2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh capture for each case, so one case's errors can't leak into the next count.
    ModelTest::ScopedLogCapture logs;
    VideoAdsModel model;
    model.Init(Table(c.json));
    EXPECT_EQ(logs.log->Errors.size(), c.initErrors) << ::testing::PrintToString(logs.log->Errors);
    c.check(model);
  }
}

TEST(VideoAdsModel, TiersCoverTheirLevelsBothEndsIncludedAndAnyOtherLevelGetsTheDefaultTier) {
  ModelTest::ScopedLogCapture logs;
  // Eight entries, four of them kept: cooldowns 60, 90, 120 and 15. The reversed range, the text
  // entry, the range with "x" and the range with one end are dropped. The bad interval "many"
  // costs only itself, not its tier.
  const auto model = Tiers(R"([
      {"cooldown": 60, "levels": [1, 10], "frequency": {"a": 2, "b": 4}},
      {"cooldown": 90, "levels": [10, 20], "frequency": {}},
      {"cooldown": 30, "levels": [20, 10]},
      "not a tier",
      {"cooldown": 30, "levels": [25, "x"]},
      {"cooldown": 30, "levels": [25]},
      {"cooldown": 120, "levels": [30, 40], "frequency": {"z": 5, "bad": "many", "y": 1}},
      {"cooldown": 15}])");
  EXPECT_EQ(logs.log->Errors.size(), 5u) << "three bad ranges, a non-tier, a non-number interval";
  ASSERT_EQ(model.Tiers().size(), 4u);
  // Drops the parse errors, so what follows is lookup errors alone.
  logs.log->Errors.clear();

  struct Case {
    int32_t level;
    int32_t cooldown;
    std::vector<int32_t> intervals;  // at the indexes 0, 1, 2 and 9
    bool notFound;
  };
  // Level 10 lies in two tiers and the first in the list wins, 60 and not 90. Level 35 gives 5
  // then 1: intervals follow the order written, z before y, with the bad one left out. An index
  // past the end repeats the last interval, as in 2, 4, 4, 4. An empty or absent frequency gives 3
  // throughout. The tier written without levels answers for level 0 but not for -4 or 21, which
  // fall to the default tier.
  const std::vector<Case> cases = {
      {1, 60, {2, 4, 4, 4}, false},  {10, 60, {2, 4, 4, 4}, false}, {11, 90, {3, 3, 3, 3}, false},
      {20, 90, {3, 3, 3, 3}, false}, {21, 240, {1, 3, 3, 3}, true}, {35, 120, {5, 1, 1, 1}, false},
      {0, 15, {3, 3, 3, 3}, false},  {-4, 240, {1, 3, 3, 3}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    logs.log->Errors.clear();
    EXPECT_EQ(model.GetCooldown(c.level), c.cooldown);
    std::vector<int32_t> intervals;
    for (int32_t index : {0, 1, 2, 9}) intervals.push_back(model.GetVideoShowInterval(index, c.level));
    EXPECT_EQ(intervals, c.intervals);
    // Five lookups a case, one cooldown and four intervals, and each one logs when no tier covers
    // the level: nothing remembers that the level was already reported.
    EXPECT_EQ(logs.log->Errors, c.notFound ? Strings(5, NotFound(c.level)) : Strings{}) << "one per lookup";
  }

  // No tier at all: the default one, with its error, at every level.
  logs.log->Errors.clear();
  const auto none = Tiers("[]");
  const InterstitialFrequency tier = none.GetTier(5);
  EXPECT_EQ(tier.Cooldown, 240);
  // A start and a count, so levels 1 to 1000000. The default tier is not matched against this
  // range: above, level -4 gets it too.
  EXPECT_EQ(tier.LevelsRange.from, 1);
  EXPECT_EQ(tier.LevelsRange.count, 1000000);
  EXPECT_EQ(tier.ShowIntervals, (std::vector<int32_t>{1, 3}));
  EXPECT_EQ(logs.log->Errors, Strings{NotFound(5)});
}

TEST(VideoAdsModel, ASourceReadsItsTiersAtThePlayersHighestLevelAndNothingWithoutThem) {
  ModelTest::ScopedLogCapture logs;
  const std::string tiers = R"({"interstitial_videos_saga_map_frequency_conditions": [
      {"cooldown": 60, "levels": [1, 10], "frequency": {"a": 2, "b": 4}}],
    "interstitial_videos_multiplayer_frequency_conditions": [{"cooldown": 600, "levels": [1, 99]}]})";

  VideoAdsModel before;
  // An uninitialised model answers 0 rather than the default tier's 1 and 240, and logs nothing,
  // as the empty error list further down confirms.
  EXPECT_EQ(before.GetInterstitialShowInterval(0, AdsSource::PushLevelEnd), 0) << "before Init";
  EXPECT_EQ(before.GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource::PushLevelEnd), 0);
  EXPECT_EQ(before.InterstitialRemainingWordsLoading(), 1);

  VideoAdsModel model;
  model.Init(Table(tiers));
  // Sources with no tier list of their own get 0 without an error. That differs from a source
  // whose list is merely absent from the table, such as trivia below, which gets the default tier
  // and an error.
  for (AdsSource source : {AdsSource::Unknown, AdsSource::BoardButton, AdsSource::LevelBanner}) {
    EXPECT_EQ(model.GetInterstitialShowInterval(0, source), 0);
    EXPECT_EQ(model.GetIterstitialVideosMinimumCooldownByLevelTier(source), 0);
  }
  EXPECT_TRUE(logs.log->Errors.empty());
  // Without a player the level is 0: no tier covers it.
  EXPECT_EQ(model.GetInterstitialShowInterval(1, AdsSource::PushLevelEnd), 3);
  // The only tier starts at level 1, so level 0 falls to the default intervals 1 and 3, and index
  // 1 reads 3.
  EXPECT_EQ(logs.log->Errors, Strings{NotFound(0)});

  // The highest level over every language, read at each call.
  Engyn::HeadlessHost host;
  // Built only now, because the checks above need a model that finds no player.
  auto player = std::make_shared<PlayerModel>();
  auto en = std::make_shared<LanguageStoredData>();
  auto fr = std::make_shared<LanguageStoredData>();
  en->Level = 4;
  fr->Level = 9;
  PlayerModel::InitData d;
  d.LanguagesProgressionData =
      std::make_shared<LanguagesProgressionData>(LanguagesProgressionData::Records{{"en", en}, {"fr", fr}});
  player->Init(std::move(d));
  auto installer = Engyn::ScriptableObject::Create<ModelTest::TestInstaller>();
  installer->Bindings = [player](Lanternfold::Dependency::IBindingContainer& c) {
    c.Bind<PlayerModel>().ToInstance(player);
  };
  Lanternfold::Dependency::Services::Instance()->Install(
      Engyn::Ref<Lanternfold::Dependency::Installer>(installer));
  // One frame after the install, before the model looks the player up; the clear that follows
  // drops anything logged on the way.
  host.Step();
  logs.log->Errors.clear();
  // The highest level is 9, inside 1 to 10, so the intervals are 2 and 4 and the cooldown 60.
  // Level 4 would give the same numbers; it is the 9 in the trivia error that proves which
  // language was used.
  EXPECT_EQ(model.GetInterstitialShowInterval(0, AdsSource::PushLevelEnd), 2);
  EXPECT_EQ(model.GetInterstitialShowInterval(1, AdsSource::PushLevelEnd), 4);
  EXPECT_EQ(model.GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource::PushLevelEnd), 60);
  EXPECT_EQ(model.GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource::PushLevelEndMultiplayer), 600);
  EXPECT_EQ(model.GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource::PushLevelEndTrivia), 240);
  EXPECT_EQ(logs.log->Errors, Strings{NotFound(9)}) << "the trivia source has no tiers";
  // The player holds this same record, so the change needs no new Init. Level 12 is past the
  // tier's end at 10, and the default cooldown 240 replaces 60.
  fr->Level = 12;
  logs.log->Errors.clear();
  EXPECT_EQ(model.GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource::PushLevelEnd), 240);
  EXPECT_EQ(logs.log->Errors, Strings{NotFound(12)});

  // A new parse reads every key again.
  model.Init(Table("{}"));
  logs.log->Errors.clear();
  // The multiplayer tiers of the first table would still give 600 here; 240 shows that the second
  // Init dropped them.
  EXPECT_EQ(model.GetIterstitialVideosMinimumCooldownByLevelTier(AdsSource::PushLevelEndMultiplayer), 240);
  player->Dispose();
}

}  // namespace
