// The game parser on a shipped-size game-data document, and an offline language load from the
// device's files to the last word set ready.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/script-events/ScriptModelParser.hpp"
#include "framework/utils/UpdateCoroutineRunner.hpp"
#include "game/ads-notifications/NotificationConfigParser.hpp"
#include "game/model/ConfigModel.hpp"
#include "game/model/ConfigParser.hpp"
#include "game/model/ConfigPatchParser.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/GameParser.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "game/progression/GoalsTypeModelParser.hpp"
#include "game/store/PiggyBankModel.hpp"
#include "game/store/StoreParser.hpp"

namespace {

using namespace Lanternfold::Attributes;
namespace fs = std::filesystem;

// About 300 KB: every table the game model reads, with row counts of a shipped configuration,
// and a store and goals table kept as they are.
const std::string& GameData() {
  // Built on the first call and kept for the life of the process, so the returned reference stays
  // valid.
  static const std::string text = [] {
    std::string c = "{\"config\": {\"globals\": {\"globals\": [";
    for (int i = 0; i < 150; ++i)
      c += (i ? "," : "") + std::string("{\"key\": \"global_") + std::to_string(i) +
           "\", \"value\": " + std::to_string(i * 7) + "}";
    c += ",{\"key\": \"invite_friends_milestones\", \"value\": [1, 3, 5, 10]}]},";
    // Appends a section whose outer and inner keys are both `name`, as in "regions": {"regions":
    // [...]}. It ends with a comma, so another section must follow. The row maker is a plain
    // function pointer, so the lambdas passed in cannot capture anything.
    auto add = [&c](const char* name, int count, std::string (*make)(int)) {
      c += "\"" + std::string(name) + "\": {\"" + name + "\": [";
      for (int i = 0; i < count; ++i) c += (i ? "," : "") + make(i);
      c += "]},";
    };
    add("languages", 7, [](int i) {
      return "{\"id\": \"l" + std::to_string(i) + "\", \"config\": \"l" + std::to_string(i) +
             "_v3\", \"enabled_campaign\": true, \"enabled_ui\": true, \"tid\": \"tid_language_" +
             std::to_string(i) + "\", \"fallbacks\": [\"a\", \"b\"]}";
    });
    add("avatars", 120, [](int i) {
      return "{\"id\": \"avatar_" + std::to_string(i) + "\", \"texture\": \"Avatars/avatar_" +
             std::to_string(i) + "\", \"unlock_level\": " + std::to_string(i * 5) + "}";
    });
    // Renames only the outer key. The inner "avatars" is followed by a bracket instead of a brace,
    // so the search does not match it. The 12 is the length of the searched text and must change
    // with it; if the text were not found, replace would throw.
    c.replace(c.rfind("\"avatars\": {"), 12, "\"avatars_v3\": {");
    add("regions", 40, [](int i) {
      return "{\"id\": \"region_" + std::to_string(i) + "\", \"name_tid\": \"tid_region_" +
             std::to_string(i) + "\", \"score\": 500, \"animals\": [\"a1\", \"a2\", \"a3\", \"a4\", \"a5\"]}";
    });
    // The region index wraps at 40 to match the ids of the regions table: animal_41 belongs to
    // region_1. With 500 animals, regions 0 to 19 get 13 each and the others 12.
    add("animals", 500, [](int i) {
      return "{\"id\": \"animal_" + std::to_string(i) + "\", \"region\": \"region_" + std::to_string(i % 40) +
             "\", \"pieces\": 12, \"score\": 100, \"bundle\": \"animals_" + std::to_string(i) + "\"}";
    });
    add("animal_milestones", 60, [](int i) {
      return "{\"id\": \"m" + std::to_string(i) + "\", \"pieces\": " + std::to_string(i * 4) +
             ", \"reward\": {\"gold\": 20}}";
    });
    add("events", 40, [](int i) {
      return "{\"id\": \"event_" + std::to_string(i) +
             "\", \"start\": 1700000000, \"end\": 1700600000, "
             "\"levels\": [1, 2, 3, 4, 5, 6, 7, 8], \"skin\": \"s" +
             std::to_string(i % 5) + "\"}";
    });
    add("button_hud", 20, [](int i) { return "{\"id\": \"b" + std::to_string(i) + "\", \"order\": 1}"; });
    add("mainscreen_buttons", 20,
        [](int i) { return "{\"id\": \"m" + std::to_string(i) + "\", \"order\": 2}"; });
    add("infinite_content", 7, [](int i) {
      return "{\"language\": \"l" + std::to_string(i) + "\", \"min_level\": 100, \"max_level\": 2000}";
    });
    // The type cycles through three names, so row 4 is hint_power_up with an amount of 400.
    add("resource_achievements", 80, [](int i) {
      const char* types[] = {"gold", "hint_power_up", "select_power_up"};
      return "{\"resource_type\": \"" + std::string(types[i % 3]) +
             "\", \"amount\": " + std::to_string(i * 100) + ", \"reward\": {\"gold\": 10}}";
    });
    // Written by hand because the outer key map_v3 differs from the inner key map, which `add`
    // cannot express.
    c += "\"map_v3\": {\"map\": [";
    for (int i = 0; i < 800; ++i)
      c += (i ? "," : "") + std::string("{\"background_image\": \"bg_") + std::to_string(i) +
           "\", \"base_color\": \"#1A2B3C\", \"board_letter_color\": \"#FFFFFF\", \"wheel_letter_color\": "
           "\"#102030\", \"ambiance_music\": \"music_" +
           std::to_string(i % 9) + "\", \"levels\": 50}";
    c += "]},\"daily_puzzles_v2\": {\"config\": [{\"words_amount\": 6, \"reward_data\": [2, 4, 6]}], "
         "\"monthly_rewards_v2\": [";
    // Writes thirteen rows, month 0 included, each with as many rewards as rewarded days.
    for (int m = 0; m <= 12; ++m)
      c += (m ? "," : "") + std::string("{\"month\": ") + std::to_string(m) +
           ", \"rewarded_days\": [5, 10, 20], \"rewards\": [{\"gold\": 5}, {\"gold\": 10}, {\"gold\": 50}]}";
    c += "], \"daily_rewards\": [{\"rewards\": {\"gold\": 1}, \"weight\": 0.5}, {\"rewards\": {\"gold\": 2}, "
         "\"weight\": 0.5}]},";
    c += "\"spinning_wheel\": {\"themes\": [{\"id\": \"t1\"}, {\"id\": \"t2\"}], \"config\": [{\"key\": "
         "\"spins\", "
         "\"value\": 1}]},";
    // This table is a bare array, without the object that wraps the rows of the other tables.
    c += "\"liveops_skin\": [{\"id\": \"s1\"}, {\"id\": \"s2\"}, {\"id\": \"s3\"}],";
    c += "\"daily_goal\": {\"daily_goal_v2\": [";
    for (int i = 0; i < 30; ++i)
      c += (i ? "," : "") + std::string("{\"id\": \"g") + std::to_string(i) +
           "\", \"type\": 1, \"amount\": 10}";
    c += "], \"global\": {\"start_hour\": 6}},";
    c += "\"multiplayer\": {\"config\": {\"bot_delay\": 3}},";
    c += "\"store_v312\": {\"items\": [";
    for (int i = 0; i < 900; ++i)
      c += (i ? "," : "") + std::string("{\"id\": \"pack_") + std::to_string(i) +
           "\", \"gold\": 500, \"price_tier\": 3, \"display\": {\"title_tid\": \"tid_pack\", \"badge\": "
           "\"best\"}}";
    // The store is the last section and so has no trailing comma. The braces close the store and
    // then the config, which leaves config_patches beside "config" at the top level. The patch
    // path has no "config" prefix; within the config it names the value of global_0, written above
    // as 0.
    c += "]}}, \"config_patches\": [{\"op\": \"replace\", \"path\": \"/globals/globals/0/value\", \"value\": "
         "1}]}";
    return c;
  }();
  return text;
}

// The game and the parser are kept across iterations, so each pass after the first parses into a
// model that has already been filled.
void BM_GameParserParseShippedSize(benchmark::State& state) {
  auto game = std::make_shared<GameModel>();
  auto piggyBank = std::make_shared<PiggyBankModel>();
  Lanternfold::Dependency::ObjectPtr provided[] = {piggyBank};
  // The config's piggy bank dependency is supplied by hand here, since this benchmark installs no
  // container. It is done before any parser receives the config.
  Lanternfold::Dependency::ServiceDependency::Populate(*game->Config(), provided);
  // The config and store parsers are given objects that belong to `game`, so they work on the same
  // model that the game parser holds.
  auto configParser =
      std::make_shared<ConfigParser>(game->Config(), std::make_shared<StoreParser>(game->Config()->Store()),
                                     std::make_shared<GoalsTypeModelParser>(),
                                     std::make_shared<Lanternfold::ScriptEvents::ScriptModelParser>(),
                                     std::make_shared<NotificationConfigParser>());
  GameParser parser(game, configParser, std::make_shared<ConfigPatchParser>());
  for (auto _ : state) {
    // Reading the JSON text is inside the loop, so the result covers both the text parse and the
    // filling of the model.
    auto data = JsonAttrParser().ParseString(GameData());
    benchmark::DoNotOptimize(parser.Parse(data));
  }
  state.counters["kb"] = static_cast<double>(GameData().size()) / 1024.0;
}
BENCHMARK(BM_GameParserParseShippedSize)->Unit(benchmark::kMillisecond);

// Makes one level on a 7 × 7 board. Rows 0, 2, 4 and 6 are full, and columns 0, 3 and 6 fill the
// gaps between them, which gives four words across and three down. Letters depend only on the
// arguments, so each run gets the same text. The id must not be negative, since it feeds the index
// into the alphabet.
std::string Level(int id, int variant, bool daily = false) {
  const char* letters = "abcdefghijklmnopqrstuvwxyz";
  std::vector<std::string> rows(7, std::string(7, ' '));
  // For id 1 and variant 0, row 0 is "bcdefgh" and row 2 starts six letters later with "hijklmn".
  for (int r = 0; r < 7; r += 2)
    for (int c = 0; c < 7; ++c) rows[r][c] = letters[(id + variant + r * 3 + c) % 26];
  // Writes only odd rows, so the letters where the words cross keep the values set by the full
  // rows. For id 1, row 1 and column 3 the index is 1 + 1 + 15 = 17, which is 'r'.
  for (int c = 0; c < 7; c += 3)
    for (int r = 1; r < 7; r += 2) rows[r][c] = letters[(id + r + c * 5) % 26];
  std::string s = "{";
  if (daily) {
    // 730 consecutive days from 2024-01-01, by month lengths of a leap year and the next.
    static const int lengths[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31,
                                  31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Takes off whole months until the rest fits in one. Id 60 loses 31 and then 29, leaving day 0
    // of month 2, or 2024-03-01; id 366 is 2025-01-01. The table holds 731 days, so an id above
    // 730 would run past its end.
    int day = id, month = 0;
    while (day >= lengths[month]) day -= lengths[month++];
    s += "\"year\":" + std::to_string(2024 + month / 12) + ",\"month\":" + std::to_string(month % 12 + 1) +
         ",\"day\":" + std::to_string(day + 1) + ",";
  } else {
    s += "\"level_id\":" + std::to_string(id) + ",";
  }
  s += "\"data\":{\"letters\":[";
  // Each item adds a comma, and the last comma is then overwritten by the closing bracket. This
  // relies on there being at least one item; the rows and cells below use the same method.
  for (int k = 0; k < 7; ++k) s += std::string("\"") + letters[(id + k) % 26] + "\",";
  s.back() = ']';
  s += ",\"board\":[";
  for (const auto& row : rows) {
    s += "[";
    // A space marks a cell without a letter and is written as an empty string, so every row keeps
    // seven entries.
    for (char ch : row) s += ch == ' ' ? std::string("\"\",") : std::string("\"") + ch + "\",";
    s.back() = ']';
    s += ",";
  }
  s.back() = ']';
  // The first brace closes "data", so the collectibles sit beside it. The bomb is at [0, id % 7],
  // for example [0, 2] for id 9. Row 0 and column 0 are both full, so it falls on a letter
  // whichever index is the row.
  return s + "},\"collectibles\":[{\"bomb\":{\"pos\":[0," + std::to_string(id % 7) + "],\"tries\":5}}]}";
}

// A language on the device: 2,000 campaign levels (7 × 7 boards, 7 words each), 730 daily
// puzzles and 50 duel boards cached as the manager writes them, and word-value bundles of 35,000
// bonus and 2,000 offensive values.
struct OfflineLanguage {
  // The name is fixed, so the constructor first clears whatever an interrupted run left there. Two
  // processes running this benchmark at once would share the folder.
  fs::path folder = fs::temp_directory_path() / "mossglyphs_bench_language";
  OfflineLanguage() {
    fs::remove_all(folder);
    fs::create_directories(folder / "cache");
    // The stream is a temporary, so the file is flushed and closed when the statement ends. Binary
    // mode matters for the word-value files, whose bytes must not go through newline translation.
    auto write = [](const fs::path& path, const std::string& text) {
      fs::create_directories(path.parent_path());
      std::ofstream(path, std::ios::binary) << text;
    };
    std::string levels = "[", daily = "[", duels = "[";
    for (int i = 0; i < 2000; ++i) levels += (i ? "," : "") + Level(i + 1, 0);
    // Daily ids start at 0 because they are day offsets, while campaign and duel ids start at 1.
    // The last one, 729, is 2025-12-30.
    for (int i = 0; i < 730; ++i) daily += (i ? "," : "") + Level(i, 0, true);
    for (int i = 0; i < 50; ++i) duels += (i ? "," : "") + Level(i + 1, 0);
    write(folder / "cache/bench_levels_data.json", levels + "]");
    write(folder / "cache/bench_daily_puzzles_data.json", daily + "]");
    write(folder / "cache/bench_multiplayer_data.json", duels + "]");
    std::vector<int64_t> bonus, offensive;
    // The fixed step gives distinct, ascending values: 30, 7949, 15868 and so on. The offensive
    // list is made the same way with its own step and start.
    for (int64_t i = 0; i < 35000; ++i) bonus.push_back(i * 7919 + 30);
    for (int64_t i = 0; i < 2000; ++i) offensive.push_back(i * 104729 + 29);
    auto bytes = [](const std::vector<int64_t>& values) {
      auto b = WordValuesAsset::Write(values);
      // Built from a range, so zero bytes in the data do not cut the string short.
      return std::string(b.begin(), b.end());
    };
    write(folder / "bundles/wordvalues_en_bytes/wordvalues_en.bytes", bytes(bonus));
    write(folder / "bundles/offensive_en_bytes/offensive_en.bytes", bytes(offensive));
  }
  ~OfflineLanguage() { fs::remove_all(folder); }
};

void BM_OfflineLoadLanguage(benchmark::State& state) {
  // Declared first, so its destructor deletes the files only after the managers and models below
  // are gone.
  OfflineLanguage language;
  // The bundle manager shares this runner, and the loop below drives it by hand, one Update for
  // each counted frame.
  auto runner = std::make_shared<Lanternfold::Utils::UpdateCoroutineRunner>();
  auto bundles = std::make_shared<Lanternfold::AssetBundlesClient::AssetBundleManager>();
  bundles->SetBundlesFolder((language.folder / "bundles").string());
  bundles->SetCoroutineRunner(runner);
  auto manager = std::make_shared<LevelManager>();
  manager->SetCacheFolder((language.folder / "cache").string());
  manager->SetAssetBundleManager(bundles);
  // Both models take a raw pointer to the manager, so the manager must outlive them; being
  // declared later, they are destroyed first. They exist before the load starts, and their
  // contents are counted after it.
  DailyPuzzleCollection daily(*MakeAttr<AttrDic>(), manager.get());
  MultiplayerModel duel(*MakeAttr<AttrDic>(), manager.get());
  int frames = 0;
  for (auto _ : state) {
    manager->LoadLanguage("bench", "en", nullptr);
    // Remembers the current set only to compare addresses. On later passes the previous load's
    // values may still be in place, so a non-null pointer alone would not show that the new load
    // has finished.
    const LevelManager::WordValues* before = manager->OffensiveWordsValues().get();
    frames = 0;
    // Waits until the offensive set is both present and a different object from the one noted
    // above. The null test covers the time when the old set is gone and the new one is not ready.
    while (manager->OffensiveWordsValues().get() == before || !manager->OffensiveWordsValues()) {
      runner->Update();
      ++frames;
    }
  }
  // The frame count restarts on each pass, so this reports the last load and not a sum.
  state.counters["frames"] = frames;
  // The counters can be checked against what OfflineLanguage writes: 2,000 levels, 730 daily
  // puzzles, 50 duel boards and 35,000 bonus values. A lower figure would mean that the time
  // covers less than the full load.
  state.counters["levels"] = manager->Levels()->GetNumOfLevels();
  state.counters["daily"] = static_cast<double>(daily.Puzzles()->size());
  state.counters["duels"] = duel.Levels()->GetNumOfLevels();
  state.counters["bonus"] = static_cast<double>(manager->BonusWordsValues()->size());
}
BENCHMARK(BM_OfflineLoadLanguage)->Unit(benchmark::kMillisecond);

}  // namespace
