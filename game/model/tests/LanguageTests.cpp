/*
 * Checks how a campaign language is picked from device and country codes, how progress per
 * language is read, clamped and stored, and how completed levels are summed over the configured
 * languages. The models are built from inline JSON that goes through Dic, so no file is read. Two
 * of the progression tests serialize into a new dictionary and build a second model from it, which
 * shows what survives storage and not just what is held in memory.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/model/FinishedLevelModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LanguagesProgressionData.hpp"
#include "game/model/LanguagesProgressionDataExtensions.hpp"
#include "game/model/tests/ModelTestSupport.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<AttrDic> Dic(std::string_view text) {
  return JsonAttrParser().ParseString(text)->AsDic();
}

// es, en, pt (fallback pt-BR) and a disabled de; all campaign-enabled but de.
constexpr const char* kLanguages = R"({"languages": {"languages": [
  {"id": "es", "enabled_campaign": true, "config": "es_v2", "fallbacks": ["ca"]},
  {"id": "en", "enabled_campaign": true, "enabled_ui": true, "config": "en_v2", "tid": "lang_en"},
  {"id": "pt", "enabled_campaign": true, "fallbacks": ["pt-BR"]},
  {"id": "de", "enabled_campaign": false, "fallbacks": ["at"]}]}})";

TEST(LanguageModelCollectionTest, ChoosesTheCampaignLanguage) {
  LanguageModelCollection languages(*Dic(kLanguages));
  // The country is tried before the device code: es with pt-BR gives pt, because pt-BR is a
  // fallback of pt. An unknown country such as xx leaves the choice to the device code. The code e
  // is part of both es and en, and es wins as the earlier row. The disabled de is passed over for
  // its id and for its fallback at, so both end at en, as an empty pair does.
  struct Case {
    const char* device;
    const char* country;
    const char* expected;
  } cases[] = {
      {"en", "", "en"}, {"pt", "pt-BR", "pt"}, {"es", "pt-BR", "pt"},  // country form first
      {"", "", "en"},   {"", "pt-BR", "pt"},   {"fr", "", "en"},
      {"de", "", "en"}, {"at", "", "en"},      {"ca", "", "es"},     // fallbacks match exactly
      {"e", "", "es"},  {"es", "xx", "es"},    {"", "de-DE", "en"},  // id holds the code
  };
  for (const auto& c : cases) {
    auto chosen = languages.GetCampaignFallbackGivenLanguage(c.device, c.country);
    ASSERT_TRUE(chosen) << c.device << "/" << c.country;
    EXPECT_EQ(chosen->Id, c.expected) << c.device << "/" << c.country;
  }
}

TEST(LanguageModelCollectionTest, ReadsRowsInOrderAndRefusesARepeatedId) {
  // The capture has to exist before the collection, since the error is logged while the rows are
  // read.
  ModelTest::ScopedLogCapture capture;
  LanguageModelCollection languages(*Dic(R"({"languages": {"languages": [
      {"id": "en", "config": "first"}, {"id": "es"}, {"id": "en", "config": "second"}, 5]}})"));
  ASSERT_EQ(languages.LanguageModels().size(), 2u);
  EXPECT_EQ(languages.LanguageModels()[0].first, "en");
  EXPECT_EQ(languages.LanguageModels()[1].first, "es");
  EXPECT_EQ(languages.Get("en")->Config, "first");
  // The second en row and the bare 5 both add no row, yet together they log just one error.
  EXPECT_EQ(capture.log->Errors.size(), 1u);
  // A row with nothing but an id is accepted; its flag reads as false and its lists and texts as
  // empty.
  const auto& es = *languages.Get("es");
  EXPECT_FALSE(es.EnabledCampaign);
  EXPECT_TRUE(es.LanguageFallbacks.empty());
  EXPECT_EQ(es.DictionaryId, "");
}

TEST(LanguageModelCollectionTest, WithoutAnEnRowGivesNoneWhereEnWouldBeTheAnswer) {
  LanguageModelCollection languages(
      *Dic(R"({"languages": {"languages": [{"id": "es", "enabled_campaign": true}]}})"));
  // Both calls match no row and would end at en; with no such row the result is empty, so a caller
  // must test it before use.
  EXPECT_FALSE(languages.GetCampaignFallbackGivenLanguage("fr", ""));
  EXPECT_FALSE(languages.GetCampaignFallbackGivenLanguage("", ""));
  EXPECT_EQ(languages.GetCampaignFallbackGivenLanguage("es", "")->Id, "es");
  EXPECT_TRUE(LanguageModelCollection(*Dic("{}")).LanguageModels().empty());
}

TEST(LanguagesProgressionTest, ReadsClampsAndWritesBackTheStoredForm) {
  ModelTest::ScopedLogCapture capture;
  LanguagesProgressionData progression(*Dic(R"({"language_progression": {
      "en": {"level": 12, "next_random_level_index": 4,
             "finished_levels_data": {"3": {"reward_obtained": true}, "x3": {"reward_obtained": true}, "5": {}}},
      "es": {"level": -2, "next_random_level_index": -7}}})"));
  // Keys 3 and 5 become records, while x3 is dropped with the one logged error and does not spoil
  // its neighbours.
  auto en = progression.GetLanguageStoredData("en");
  EXPECT_EQ(en->Level, 12);
  EXPECT_EQ(en->NextRandomLevelIndex, 4);
  EXPECT_EQ(en->FinishedLevelsData.size(), 2u) << "the non-numeric key is skipped";
  EXPECT_EQ(capture.log->Errors.size(), 1u);
  EXPECT_TRUE(en->PlayerGotReward(3));
  // A record without the reward flag (5) and a level with no record at all (4) both answer false.
  EXPECT_FALSE(en->PlayerGotReward(5));
  EXPECT_FALSE(en->PlayerGotReward(4));
  auto es = progression.GetLanguageStoredData("es");
  // A stored level below 1 is raised to 1 and a negative index to 0, so -2 and -7 do not reach the
  // game.
  EXPECT_EQ(es->Level, 1);
  EXPECT_EQ(es->NextRandomLevelIndex, 0);
  EXPECT_EQ(progression.MaxLevel(), 12);
  EXPECT_TRUE(progression.GotRewardInAnyLanguage(3));
  EXPECT_FALSE(progression.GotRewardInAnyLanguage(5));

  // Asking for a language that has no record creates one at level 1, so this getter changes the
  // data and the count below is 3.
  auto fresh = progression.GetLanguageStoredData("pt");
  EXPECT_EQ(fresh->Level, 1);
  EXPECT_EQ(progression.GetLanguageStoredData("pt"), fresh) << "the new record is kept";
  auto out = MakeAttr<AttrDic>();
  progression.Serialize(*out);
  LanguagesProgressionData again(*out);
  ASSERT_EQ(again.Data().size(), 3u);
  EXPECT_EQ(again.Data()[2].first, "pt");
  EXPECT_TRUE(again.GetLanguageStoredData("en")->PlayerGotReward(3));
  // The exact text pins the key order, the clamped values and the empty finished_levels_data,
  // which is written and not left out.
  EXPECT_EQ(JsonAttrSerializer().SerializeString(
                again.GetLanguageStoredData("es")->Serialize(FinishedLevelParser())),
            R"({"level":1,"finished_levels_data":{},"next_random_level_index":0})");
}

// The records written are those of levels finished, and of the level under way once something
// happened on it; the empty record a level gets when it opens is not written.
TEST(LanguagesProgressionTest, AnOpenedLevelsEmptyRecordIsNotWritten) {
  // With en at level 3, levels 1 and 2 count as finished; 3 and 4 need some content in their
  // record to be written.
  LanguagesProgressionData progression(*Dic(R"({"language_progression": {"en": {"level": 3}}})"));
  auto en = progression.GetLanguageStoredData("en");
  struct Case {
    int32_t level;
    const char* what;  // "", "bonus", "tile" or "reward"
    bool written;
  };
  const Case cases[] = {
      {1, "", true},      {2, "", true},   // finished levels, whatever they hold
      {3, "", false},     {4, "", false},  // opened, nothing happened
      {3, "bonus", true}, {3, "tile", true}, {3, "reward", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " " + c.what);
    // Each case starts with no records, so the count after reading back can come from its own
    // level only.
    en->FinishedLevelsData.clear();
    auto record = std::make_shared<FinishedLevelModel>(2, 2, 0);
    if (std::string_view(c.what) == "bonus") record->GetBonusWordsForLevel(0).push_back("tar");
    if (std::string_view(c.what) == "tile") record->SetObtainedRewardForTile({1, 0}, 0, true);
    if (std::string_view(c.what) == "reward") record->RewardObtained = true;
    en->FinishedLevelsData[c.level] = record;
    auto out = MakeAttr<AttrDic>();
    progression.Serialize(*out);
    LanguagesProgressionData again(*out);
    EXPECT_EQ(again.GetLanguageStoredData("en")->FinishedLevelsData.count(c.level), c.written ? 1u : 0u);
  }
}

TEST(LanguagesProgressionTest, TotalCompletedLevelsCountsEveryConfiguredLanguage) {
  LanguagesProgressionData progression(
      *Dic(R"({"language_progression": {"en": {"level": 12}, "es": {"level": 3}, "it": {"level": 40}}})"));
  EXPECT_EQ(progression.MaxLevel(), 40);
  LanguageModelCollection languages(
      *Dic(R"({"languages": {"languages": [{"id": "en"}, {"id": "es"}, {"id": "pt"}]}})"));
  // Each language adds its level less one: 11 for en, 2 for es and 0 for the new pt record. The it
  // record is not configured, so its level 40 counts for MaxLevel but not here.
  EXPECT_EQ(LanguagesProgressionDataExtensions::GetTotalCompletedLevelsAllLanguages(progression, languages),
            13);
  EXPECT_EQ(progression.Data().size(), 4u) << "a pt record is added";
  // With no records the maximum is 0, below the 1 that any record read from storage has at least.
  EXPECT_EQ(LanguagesProgressionData().MaxLevel(), 0);
}

}  // namespace
