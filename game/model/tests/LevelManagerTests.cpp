/*
 * Pins the static helpers of LevelManager that build bundle and cache names, reject bad name parts
 * and flatten a tab's JSON, then sends tabs through a live manager. Literals pass through Json
 * into TabEntries or TabContent, and the dictionary that TabContent returns is what HandleTab
 * takes. A log capture set up before the manager collects the errors that HandleTab reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/tests/ModelTestSupport.hpp"

using namespace Lanternfold::Attributes;

namespace {

AttrPtr<Attr> Json(std::string_view text) {
  return JsonAttrParser().ParseString(text);
}

TEST(LevelManagerNamesTest, FileNamesTabsAndUnsafeNames) {
  EXPECT_EQ(LevelManager::CreateTabArray(),
            (std::vector<std::string>{"levels", "daily_puzzles", "multiplayer"}));
  EXPECT_EQ(LevelManager::GetBundleHashPath("en_v2", "levels", false), "en_v2_levels_bundle_hash");
  EXPECT_EQ(LevelManager::GetBundleDataPath("en_v2", "levels", true, "content"),
            "content/en_v2_levels_bundle_data.json");
  EXPECT_EQ(LevelManager::GetBundleHashPath("es", "multiplayer", true, ""), "es_multiplayer_bundle_hash.txt");
  EXPECT_EQ(LevelManager::GetCacheHashPath("en", "daily_puzzles", "/data"),
            "/data/en_daily_puzzles_hash.txt");
  EXPECT_EQ(LevelManager::GetCacheDataPath("en", "levels", "/data"), "/data/en_levels_data.json");
  // The explicit length 3 keeps the zero byte inside the name; built from the bare literal, the
  // view would end at "a" and that case would go untested.
  for (std::string_view bad : std::initializer_list<std::string_view>{"", "../x", "/etc", "a/b", "a\\b", "..",
                                                                      "c:x", std::string_view("a\0b", 3)})
    EXPECT_FALSE(LevelManager::IsSafeName(bad)) << bad;
  for (std::string_view good : {"en", "en_v2", "pt-BR", "a.b"})
    EXPECT_TRUE(LevelManager::IsSafeName(good)) << good;
}

TEST(LevelManagerTabsTest, ListsAndObjectsReadTheSameWay) {
  auto list = LevelManager::TabEntries(Json(R"([{"a": 1}, {"b": 2}])"));
  auto object = LevelManager::TabEntries(Json(R"({"x": {"a": 1}, "y": {"b": 2}})"));
  ASSERT_EQ(list.size(), 2u);
  ASSERT_EQ(object.size(), 2u);
  // The two sides come from separate parses, so they match by content; the outer keys "x" and "y"
  // leave no trace.
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(list[i] == object[i]);
  EXPECT_TRUE(LevelManager::TabEntries(Json("5")).empty());
  EXPECT_TRUE(LevelManager::TabEntries(nullptr).empty());
  EXPECT_EQ(LevelManager::TabContent(Json(R"([{"a": 1}])"))->Count(), 1);
  EXPECT_EQ(LevelManager::TabContent(Json("\"text\""))->Count(), 0);

  std::vector<std::string> hashes;
  std::vector<AttrPtr<AttrDic>> data;
  // Both results follow the tab array, not the JSON. The missing daily_puzzles hash becomes "",
  // the number 5 becomes "5", and the missing multiplayer content becomes an empty dictionary that
  // can still be dereferenced.
  LevelManager::GetHashesAndData(*Json(R"({"hashes": {"levels": "h1", "multiplayer": 5},
      "content": {"levels": [{"level_id": 1}], "daily_puzzles": {}}})")
                                      ->AsDic(),
                                 hashes, data, LevelManager::CreateTabArray());
  EXPECT_EQ(hashes, (std::vector<std::string>{"h1", "", "5"}));
  ASSERT_EQ(data.size(), 3u);
  EXPECT_EQ(data[0]->Count(), 1);
  EXPECT_EQ(data[1]->Count(), 0);
  EXPECT_EQ(data[2]->Count(), 0);
}

TEST(LevelManagerTabsTest, TheCampaignTabBuildsLevelsAndExpiredHandlersAreSkipped) {
  ModelTest::ScopedLogCapture capture;
  LevelManager manager;
  EXPECT_EQ(manager.Levels()->GetNumOfLevels(), 0);
  manager.HandleTab(LevelManager::LevelType::STANDARD,
                    *LevelManager::TabContent(Json(R"([{"level_id": 1, "data": {"letters": ["a", "t"],
                        "board": [["a", "t"]]}}, {"level_id": 2, "data": {"letters": ["a"], "board": [["a"]]}}])")));
  EXPECT_EQ(manager.Levels()->GetNumOfLevels(), 2);
  EXPECT_TRUE(capture.log->Errors.empty());
  // A tab type without a handler is reported as one logged error, not as an exception.
  manager.HandleTab(LevelManager::LevelType::MULTI_PLAYER, *LevelManager::TabContent(Json("[]")));
  EXPECT_EQ(capture.log->Errors.size(), 1u) << "no duel handler registered";
}

}  // namespace
