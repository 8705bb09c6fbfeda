// The level content of two languages end to end on a headless engine: the services root with the
// level manager and asset-bundle installers, the game model's receivers, the fixture content folder
// (shipped copies and bundles), a scripted back end and a cache on disk.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/network/FakeHttpClient.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/tests/LevelContentFakes.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"

using namespace Lanternfold;
using Lanternfold::Attributes::JsonAttrParser;
using Lanternfold::Connectivity::SessionMode;
using Lanternfold::Utils::DateTime;

namespace ModelTest {
namespace {

// Root of the fixture content, with the test data folder taken from a build macro.
const std::filesystem::path kContent = std::filesystem::path(MG_TEST_DATA_DIR) / "level-content";

// Gives an empty string when level 1 is absent or has no words, so a comparison fails with a
// readable message instead of a crash.
std::string FirstWord(const LevelModelCollection& levels) {
  auto level = levels.GetLevel(1, 0);
  return level && !level->Words().empty() ? level->Words().front().Word : std::string();
}

// Reads up to the end of the stream. A file that cannot be opened gives an empty string, which the
// comparisons below then report.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// The order matters: English loads first with no network, then the same manager and game switch to
// Spanish, so leftovers of the first language would show up in the second half.
TEST(TwoLanguagesHeadless, EnglishOfflineThenSpanishFromTheBackEnd) {
  OfflineStart start(kContent, "two_languages");
  Engyn::HeadlessHost& host = start.Host();
  const std::filesystem::path& persistent = start.Persistent();
  auto& session = start.Session;
  auto& http = start.Http;
  auto files = std::make_shared<RecordingFiles>();
  auto manager = start.Manager;
  ASSERT_TRUE(manager);
  // Set before the first load, so the log checked at the end covers the cache writes of both
  // languages.
  manager->SetFiles(files);
  auto game = start.Game;
  game->Parse(JsonAttrParser().ParseString(R"({
      "languages": {"languages": [{"id": "en", "config": "en_v1", "enabled_campaign": true},
                                  {"id": "es", "config": "es_v1", "enabled_campaign": true}]},
      "daily_puzzles_v2": {"config": [{"words_amount": 1, "reward_data": [1]}]}})"));
  // Loads one language by its id in the game's own list and waits until its word values have
  // arrived.
  auto load = [&](const char* id) {
    auto language = game->LanguageModelCollection()->Get(id);
    bool done = false;
    manager->LoadLanguage(language->Config, language->Id, [&done] { done = true; });
    // The callback has to come within LoadLanguage itself, since the host is not stepped before
    // this check.
    EXPECT_TRUE(done);
    auto expected = AlphabetConstraints::Lang().at(id).CharacterOffset;
    // The offensive words may come later, so the host is stepped until they fit the language. The
    // null check comes first because the size is read through the pointer, and the sizes differ, 1
    // for English and 2 for Spanish, so the old set cannot end the wait early.
    EXPECT_TRUE(host.StepUntil(
        [&] {
          return manager->OffensiveWordsValues() &&
                 manager->AlphabetConstraints().CharacterOffset == expected &&
                 manager->OffensiveWordsValues()->size() == (std::string(id) == "en" ? 1u : 2u);
        },
        30));
  };

  load("en");
  EXPECT_TRUE(http->Requests().empty()) << "offline";
  EXPECT_EQ(manager->Levels()->GetNumOfLevels(), 2);
  EXPECT_EQ(FirstWord(*manager->Levels()), "at");
  auto puzzle = game->DailyPuzzles()->GetPuzzleForDay(DateTime(2025, 1, 16));
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->LevelModel()->Words().front().Word, "at");
  EXPECT_EQ(game->MultiplayerModel()->Levels()->GetNumOfLevels(), 1);
  // These are words as numbers in base 28 with a = 1: "ab" is 1 * 28 + 2 = 30, and "cab" is (3 *
  // 28 + 1) * 28 + 2 = 2382.
  EXPECT_EQ(*manager->BonusWordsValues(), (LevelManager::WordValues{30, 2382}));
  EXPECT_EQ(*manager->OffensiveWordsValues(), (LevelManager::WordValues{29}));

  // From here on requests may go out. The English load above had to manage without one.
  session->SetSession(SessionMode::Online);
  // The scripted answer has a new hash and four levels for "levels", an empty object for
  // "daily_puzzles" and no content for "multiplayer".
  http->On("https://api.test/query/partial_config", 200, R"({
      "hashes": {"levels": "es-levels-2", "daily_puzzles": "es-daily-1", "multiplayer": "es-duel-1"},
      "content": {"levels": [
          {"level_id": 1, "data": {"letters": ["s", "t"], "board": [["s", "t"]]}},
          {"level_id": 2, "data": {"letters": ["s", "t"], "board": [["s", "t"]]}},
          {"level_id": 3, "data": {"letters": ["s", "t"], "board": [["s", "t"]]}},
          {"level_id": 4, "data": {"letters": ["s", "t"], "board": [["s", "t"]]}}],
        "daily_puzzles": {}}})");
  load("es");
  ASSERT_EQ(http->Requests().size(), 1u);
  const auto& request = *http->Requests()[0];
  EXPECT_EQ(request.GetParamText("id"), "es_v1");
  // The request names the hash held so far, es-levels-1, and the answer brings es-levels-2. The
  // multiplayer hash is the same on both sides.
  EXPECT_EQ(request.GetParamText("nodes[levels]"), "es-levels-1");
  EXPECT_EQ(request.GetParamText("nodes[multiplayer]"), "es-duel-1");

  EXPECT_EQ(manager->Levels()->GetNumOfLevels(), 4) << "the new levels from the back end";
  EXPECT_EQ(FirstWord(*manager->Levels()), "st");
  EXPECT_FALSE(game->DailyPuzzles()->GetPuzzleForDay(DateTime(2025, 1, 16))) << "no English puzzle left";
  // The answer held no puzzles, so this one comes from the Spanish content already at hand.
  puzzle = game->DailyPuzzles()->GetPuzzleForDay(DateTime(2025, 1, 15));
  ASSERT_TRUE(puzzle);
  EXPECT_EQ(puzzle->LevelModel()->Words().front().Word, "et");
  // Likewise the two duel levels are local, as the answer carries none.
  EXPECT_EQ(game->MultiplayerModel()->Levels()->GetNumOfLevels(), 2);
  EXPECT_EQ(*manager->BonusWordsValues(), (LevelManager::WordValues{30, 31, 32}));
  EXPECT_EQ(*manager->OffensiveWordsValues(), (LevelManager::WordValues{1, 2}));

  // The data is written before its hash. A stop between the two writes then leaves an old hash
  // beside new data, not a new hash beside old data. No other part is written, and the English
  // load wrote nothing.
  EXPECT_EQ(files->Log, (std::vector<std::string>{"es_v1_levels_data.json", "es_v1_levels_hash.txt"}));
  EXPECT_EQ(ReadFile(persistent / "es_v1_levels_hash.txt"), "es-levels-2");
  EXPECT_TRUE(JsonAttrParser().ParseString(ReadFile(persistent / "es_v1_levels_data.json"))->IsDic());
  // The hash looked up afterwards is the one from the answer, so the next request can name the
  // levels now held.
  EXPECT_EQ(manager->GetLocalHash("es_v1", "levels"), "es-levels-2");
  EXPECT_EQ(manager->GetLocalHash("es_v1", "daily_puzzles"), "es-daily-1");
}

}  // namespace
}  // namespace ModelTest
