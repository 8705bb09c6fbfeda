/*
 * Tests the content pipeline from the generate and check commands down to the readers the game
 * uses. The fixture tests copy a small source folder into a temporary one, run the tool on it and
 * inspect the exit code, the texts and the files written. The shipped-content tests use the
 * committed folders instead: they check them, regenerate their first entries and start the game on
 * them offline. Generated content goes to temporary folders, so the committed tree stays as it is.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

#include "app/contentgen/ContentGen.hpp"
#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/installers/GameModelDefaultsInstaller.hpp"
#include "game/installers/LevelManagerInstaller.hpp"
#include "game/level-editor/ContentChecker.hpp"
#include "game/level-editor/ContentRamp.hpp"
#include "game/level-editor/LevelContentGenerator.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/model/DailyPuzzleCollection.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/LanguageModelCollection.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModelCollection.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "game/model/tests/ModelTestSupport.hpp"
#include "game/model/ui/GameLocalizationKeys.hpp"
#include "game/multiplayer/MultiplayerModel.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

namespace fs = std::filesystem;
using namespace Lanternfold::Attributes;
using Lanternfold::IO::FileUtils;

namespace {

// Root of the source tree, set by the build, so the tests find the committed content from any
// working directory.
const std::string kSource = MG_SOURCE_DIR;

struct ToolRun {
  int code = 0;
  std::string out, err;
};

// Each call gets fresh streams, so the output of one run can't satisfy an expectation about
// another.
ToolRun Tool(const std::vector<std::string>& args) {
  std::ostringstream out, err;
  ToolRun run;
  run.code = RunContentGen(args, out, err);
  run.out = out.str();
  run.err = err.str();
  return run;
}

// A copy of the fixture inputs: the tool writes its manifest beside them.
fs::path CopyFixture(const Engyn::Testing::TempFolder& folder) {
  const fs::path src = folder / "src";
  fs::copy(std::string(MG_TEST_DATA_DIR) + "/src", src, fs::copy_options::recursive);
  return src;
}

// Keys are paths relative to the root, so two trees in different places compare equal when their
// files and bytes agree. Directories are not recorded, so an empty one makes no difference.
std::map<std::string, std::string> ReadTree(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(root))
    if (entry.is_regular_file())
      files[fs::relative(entry.path(), root).string()] = FileUtils::ReadAllText(entry.path().string());
  return files;
}

// Reads and parses anew on each call; callers own the tree they get and share nothing through it.
AttrPtr<Attr> ParseFile(const fs::path& path) {
  return JsonAttrParser().ParseString(FileUtils::ReadAllText(path.string()));
}

// The shared offline start on a content folder, with the game model parsed from the folder's game.json
// and the English content loaded from its shipped copies and bundles.
class OfflineStart : public ModelTest::OfflineStart {
 public:
  // The base class makes the manager and the game; this constructor then parses the configuration,
  // looks up English in it and only then loads that language. The order matters because the
  // language entry is taken from the game parsed just before.
  explicit OfflineStart(const fs::path& content) : ModelTest::OfflineStart(content) {
    // Leaving early keeps both flags false, so a test sees a failed start by its own assertion and
    // not by a crash in here.
    if (!Manager || !Game) return;
    Game->Parse(ParseFile(content / "Resources" / "game.json")->AsDic()->Get("config"));
    auto language = Game->LanguageModelCollection()->Get("en");
    if (!language) return;
    // The callback writes through this, so the object has to stay in place until loading has
    // ended.
    Manager->LoadLanguage(language->Config, language->Id, [this] { Finished = true; });
    // The word values may arrive in later frames, so the host is stepped until the offensive set
    // exists. The bound of 60 makes a load that never ends give false where it would otherwise
    // hang the test.
    WordValuesLoaded = Host().StepUntil([&] { return Manager->OffensiveWordsValues() != nullptr; }, 60);
  }

  // Set by the load callback alone, separately from the word values: a test can tell whether the
  // language or the word lists failed to arrive.
  bool Finished = false;
  bool WordValuesLoaded = false;
};

}  // namespace

// Generates twice from the same inputs. The first result is read by a started game, then file by
// file, and last by the check command; the second only has to match it byte for byte.
TEST(ContentGen, EndToEndTheFixtureListGivesContentTheGameReadsAndASecondRunTheSameBytes) {
  Engyn::Testing::TempFolder folder("contentgen");
  const fs::path src = CopyFixture(folder);
  const ToolRun first = Tool({"generate", "--src", src.string(), "--out", (folder / "a").string()});
  ASSERT_EQ(first.code, 0) << first.out << first.err;
  EXPECT_NE(first.out.find("40 campaign levels, 10 daily puzzles, 5 duel boards"), std::string::npos)
      << first.out;
  // The manifest goes into the source folder, not the output, which is why the run works on a copy
  // of the fixture.
  EXPECT_TRUE(fs::exists(src / "manifest.json"));

  // An offline start of the game on the new folder.
  {
    // The block ends this start before the files are read directly, so the readers below work
    // without a running game.
    OfflineStart start(folder / "a");
    ASSERT_TRUE(start.Manager && start.WordValuesLoaded);
    EXPECT_EQ(start.Manager->Levels()->GetNumOfLevels(), 40);
    EXPECT_EQ(start.Game->MultiplayerModel()->Levels()->GetNumOfLevels(), 5);
    // The tenth and last of the generated days; the loop further down covers the whole range.
    EXPECT_TRUE(start.Game->DailyPuzzles()->GetPuzzleForDay(Lanternfold::Utils::DateTime(2028, 2, 10)));
    // The set holds 2000 + 211 = 2211 values. The same sum is expected below from the file read
    // directly, so a loss on the way through the manager would show here only.
    EXPECT_EQ(start.Manager->BonusWordsValues()->size(), 2000u + 211u);
  }

  // Each tab read by its file name as the game's readers take it.
  const fs::path resources = folder / "a" / "Resources";
  // The path comes from the game's own helper, so a change in the file naming on one side only
  // fails here.
  auto levels = ParseFile(LevelManager::GetBundleDataPath("en", "levels", true, resources.string()));
  LevelModelCollection campaign(*LevelManager::TabContent(levels));
  EXPECT_EQ(campaign.GetNumOfLevels(), 40);
  // Levels are numbered from 1, so the loop runs to 40 inclusive. The assertion on the model stops
  // the test before a null one is used.
  for (int32_t level = 1; level <= 40; ++level) {
    auto model = campaign.GetLevel(level, 0);
    ASSERT_TRUE(model) << level;
    EXPECT_GE(model->Words().size(), 2u) << level;
    // A reward sits on each fifth level: 5, 10 and so on to 40, eight in all, and on none between
    // them.
    EXPECT_EQ(model->HasReward(), level % 5 == 0) << level;
  }
  // The daily collection takes its settings from game.json and its puzzles from a separate tab, so
  // it is built from the first and then handed the second.
  auto game = ParseFile(resources / "game.json");
  DailyPuzzleCollection daily(*game->AsDic()->Get("config")->AsDic()->Get("daily_puzzles_v2")->AsDic(),
                              nullptr);
  daily.DataHandler()->HandleData(*LevelManager::TabContent(
      ParseFile(LevelManager::GetBundleDataPath("en", "daily_puzzles", true, resources.string()))));
  const Lanternfold::Utils::DateTime start(2028, 2, 1);
  for (int day = 0; day < 10; ++day) EXPECT_TRUE(daily.GetPuzzleForDay(start.AddDays(day))) << day;
  // Offsets 0 to 9 are the ten days made; offset 10 is the first day after them and must have no
  // puzzle.
  EXPECT_FALSE(daily.GetPuzzleForDay(start.AddDays(10)));
  LevelModelCollection duels(*LevelManager::TabContent(
      ParseFile(LevelManager::GetBundleDataPath("en", "multiplayer", true, resources.string()))));
  EXPECT_EQ(duels.GetNumOfLevels(), 5);
  const auto values = WordValuesAsset::ReadSet(FileUtils::ReadAllBytes(
      (folder / "a" / "Bundles" / "wordvalues_en_bytes" / "wordvalues_en.bytes").string()));
  const auto offensive = WordValuesAsset::ReadSet(FileUtils::ReadAllBytes(
      (folder / "a" / "Bundles" / "offensive_en_bytes" / "offensive_en.bytes").string()));
  EXPECT_EQ(values.size(), 2000u + 211u);
  EXPECT_EQ(offensive.size(), 183u);

  // The source folder now holds the manifest of the first run, so this also shows that its
  // presence doesn't change the output.
  const ToolRun second = Tool({"generate", "--src", src.string(), "--out", (folder / "b").string()});
  ASSERT_EQ(second.code, 0) << second.err;
  // Compares the sets of files as well as their bytes: a file present in only one tree makes the
  // maps differ. It has to come before the copies below, which add files to the first tree only.
  EXPECT_EQ(ReadTree(folder / "a"), ReadTree(folder / "b"));
  // The check reads the shipped texts, map paths, location and world-node pictures beside the
  // content; they are not generated.
  fs::copy(kSource + "/content/StreamingAssets", folder / "a" / "StreamingAssets",
           fs::copy_options::recursive);
  fs::copy(kSource + "/content/Resources/MapCells", folder / "a" / "Resources" / "MapCells",
           fs::copy_options::recursive);
  for (const char* picture : {"bg_forest_png", "bg_lake_png", "world_node_forest_png", "world_node_lake_png"})
    fs::copy(kSource + "/content/Bundles/" + picture, folder / "a" / "Bundles" / picture,
             fs::copy_options::recursive);
  // The source folder is passed too, as the check takes its rules from there and the content from
  // the first folder.
  const ToolRun check = Tool({"check", (folder / "a").string(), "--src", src.string()});
  EXPECT_EQ(check.code, 0) << check.out;
  EXPECT_NE(check.out.find("map: 2 cells cover levels 1 to 40"), std::string::npos) << check.out;
}

// Breaks one input so that generation succeeds but the check of its result fails, then proves that
// neither the output nor the manifest was written.
TEST(ContentGen, AFailingCheckWritesNothingAndNamesTheRule) {
  Engyn::Testing::TempFolder folder("contentgen");
  const fs::path src = CopyFixture(folder);
  // No star thresholds for any daily word count.
  std::string game = FileUtils::ReadAllText((src / "game.json").string());
  // Proves that the fixture still has the text to change; without it the replace below would throw
  // instead of failing with a clear message.
  const size_t at = game.find("\"words_amount\": 5");
  ASSERT_NE(at, std::string::npos);
  for (int count = 5; count <= 6; ++count) {
    const std::string key = "\"words_amount\": " + std::to_string(count);
    // Puts a 1 before the number, so the row for 5 words becomes one for 15 and the row for 6 one
    // for 16. The file stays valid JSON and only the needed rows are gone.
    game.replace(game.find(key), key.size(), "\"words_amount\": 1" + std::to_string(count));
  }
  FileUtils::WriteAllText((src / "game.json").string(), game);
  // Small counts keep the run short; one daily puzzle without a row is enough for the fault.
  const ToolRun run = Tool({"generate", "--src", src.string(), "--out", (folder / "out").string(), "--levels",
                            "3", "--days", "2", "--duels", "1"});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.out.find("FAULT game.json: \"daily_puzzles_v2\" has no \"config\" row for daily puzzles of"),
            std::string::npos)
      << run.out;
  EXPECT_NE(run.err.find("the check failed; nothing was written"), std::string::npos);
  // The output folder itself must be absent, not just empty: the check has to come before anything
  // is created.
  EXPECT_FALSE(fs::exists(folder / "out"));
  EXPECT_FALSE(fs::exists(src / "manifest.json"));
}

// Asks for 40 words on a board, which no master word can give, so the generator has to stop at
// level 1 and name it.
TEST(ContentGen, ALevelNoMasterFillsStopsTheRunWithItsNumber) {
  Engyn::Testing::TempFolder folder("contentgen");
  const fs::path src = CopyFixture(folder);
  std::string ramp = FileUtils::ReadAllText((src / "ramp.json").string());
  // The 30 is the exact length of the text searched for, so the JSON around it is kept. If the
  // fixture's wording changes, find gives npos and replace throws, which fails the test.
  ramp.replace(ramp.find("\"min_words\": 2, \"max_words\": 3"), 30, "\"min_words\": 40, \"max_words\": 40");
  FileUtils::WriteAllText((src / "ramp.json").string(), ramp);
  const ToolRun run = Tool({"generate", "--src", src.string(), "--out", (folder / "out").string()});
  EXPECT_EQ(run.code, 1);
  // Compares the whole error text, so a second message or a missing newline would fail as well.
  EXPECT_EQ(run.err, "contentgen: Level 1: no master word filled the board within the ramp's budget\n");
  EXPECT_FALSE(fs::exists(folder / "out"));
}

TEST(ContentGen, BadCommandLinesShowTheUsageAndMissingInputsNameTheFile) {
  // Wrong command lines exit with 2, while a well-formed one whose input is missing exits with 1;
  // the two halves of the test keep these codes apart.
  for (const auto& args : std::vector<std::vector<std::string>>{
           {}, {"make"}, {"import", "--scowl", "a"}, {"generate", "--levels", "x"}, {"generate", "--src"}}) {
    const ToolRun run = Tool(args);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("Usage: contentgen"), std::string::npos);
  }
  Engyn::Testing::TempFolder folder("contentgen");
  // The source folder is never created, so the first input the error names is the ramp.
  const ToolRun run =
      Tool({"generate", "--src", (folder / "none").string(), "--out", (folder / "out").string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("ramp.json"), std::string::npos) << run.err;
}

TEST(ShippedContent, EveryCommittedLevelAndDatePassesTheCheck) {
  // Reads the committed folders in place; the totals tie the test to the amount shipped and must
  // change with it.
  const ToolRun run = Tool({"check", kSource + "/content", "--src", kSource + "/content-src"});
  EXPECT_EQ(run.code, 0) << run.out << run.err;
  EXPECT_NE(run.out.find("500 campaign levels, 760 daily puzzles, 50 duel boards"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("check passed"), std::string::npos);
}

// Every key the game's code shows is catalogued; the check fails when the shipped texts lack one.
TEST(ShippedContent, ACataloguedKeyMissingFromTheEnglishTextsFailsTheCheck) {
  GameLocalizationKeys::Register();
  Engyn::Testing::TempFolder folder("texts");
  const fs::path texts = folder / "StreamingAssets" / "localization";
  fs::create_directories(texts);
  const std::string english =
      FileUtils::ReadAllText(kSource + "/content/StreamingAssets/localization/en.json");
  // Holds the comma and the newline too, so erasing it removes one whole entry and leaves the list
  // valid JSON. A change to this text in the shipped file stops the test at the assertion below.
  const std::string line = "  {\"word_already_found\": \"Already found\"},\n";
  const size_t at = english.find(line);
  ASSERT_NE(at, std::string::npos);
  // Each call overwrites the same file and fills a new report, so faults don't carry over from one
  // call to the next.
  auto check = [&](const std::string& text) {
    FileUtils::WriteAllText((texts / "en.json").string(), text);
    ContentChecker::Report report;
    ContentChecker::CheckLocalisation(folder.Path().string(), "en", nullptr, report);
    return report;
  };
  // The unchanged texts must pass first; otherwise a fault in the second report might not come
  // from the erased line.
  const auto whole = check(english);
  EXPECT_TRUE(whole.Ok()) << whole.Text();
  std::string probe = english;
  probe.erase(at, line.size());
  const auto missing = check(probe);
  // Compares the whole list, so the missing key has to be reported once and nothing else with it.
  EXPECT_EQ(missing.Faults,
            (std::vector<std::string>{(texts / "en.json").string() +
                                      ": no text for \"word_already_found\" (the game's key catalogue)"}));
}

// Generates a short run with the library classes directly and expects it to be the start of the
// committed files. This holds only while an entry doesn't depend on how many follow it and the
// dictionary, ramp and rules are those the files were made from.
TEST(ShippedContent, TheFirstLevelsDaysAndDuelsRegenerateByteForByte) {
  WordFreqDictionary dictionary;
  dictionary.SetWorkingDirectory(kSource + "/content-src");
  // Comes after the working directory is set, since that is where the dictionary's files are
  // found.
  dictionary.OnLanguageChanged(0);
  const ContentRamp ramp = ContentRamp::Load(kSource + "/content-src/ramp.json");
  LevelContentGenerator generator(dictionary, ramp);
  // Must precede Generate: the words barred as masters influence which boards are made.
  generator.SetNotMasterWords(ContentChecker::LoadBoardRules(kSource + "/content-src", "en").NotMaster);
  // Twenty levels, seven days and two duels, a small part of the shipped 500, 760 and 50.
  const auto made = generator.Generate({20, 7, 2});
  const std::string resources = kSource + "/content/Resources";
  // The made part, without its closing bracket, opens the committed file and the next entry follows.
  auto expectPrefix = [&](const AttrPtr<Attr>& tree, const std::string& tab) {
    std::string text = JsonAttrSerializer().SerializeString(tree);
    // Drops the closing bracket of the made list; the committed list goes on at that point, so the
    // bracket would never match.
    text.pop_back();
    const std::string committed =
        FileUtils::ReadAllText(LevelManager::GetBundleDataPath("en", tab, true, resources));
    // Keeps the index text.size() below within the committed text. A failure leaves only this
    // lambda, so the other tabs are still compared.
    ASSERT_GT(committed.size(), text.size()) << tab;
    EXPECT_EQ(committed.substr(0, text.size()), text) << tab;
    // The comma shows that the made part ends exactly at the end of an entry and another one
    // follows.
    EXPECT_EQ(committed[text.size()], ',') << tab;
  };
  expectPrefix(made.Levels, "levels");
  expectPrefix(made.Daily, "daily_puzzles");
  expectPrefix(made.Duels, "multiplayer");
}

// Starts the game on the committed content without a network and counts what the level manager and
// the game model then hold.
TEST(ShippedContent, AnOfflineStartLoadsTheEnglishContentThroughTheLevelManager) {
  OfflineStart start(kSource + "/content");
  ASSERT_TRUE(start.Manager && start.Game);
  EXPECT_TRUE(start.Finished);
  ASSERT_TRUE(start.WordValuesLoaded);
  // Loading must be served from the shipped copies alone; a single request would mean that
  // something was missing from them.
  EXPECT_TRUE(start.Http->Requests().empty()) << "offline";
  auto& manager = start.Manager;
  auto& game = start.Game;
  ASSERT_EQ(manager->Levels()->GetNumOfLevels(), 500);
  for (int32_t level = 1; level <= 500; ++level) EXPECT_TRUE(manager->Levels()->GetLevel(level, 0)) << level;
  const Lanternfold::Utils::DateTime first(2026, 12, 1);
  // Tests both edges: the day before the first has no puzzle, offsets 0 to 759 have one each, and
  // offset 760 has none again.
  EXPECT_FALSE(game->DailyPuzzles()->GetPuzzleForDay(first.AddDays(-1)));
  for (int day = 0; day < 760; ++day)
    EXPECT_TRUE(game->DailyPuzzles()->GetPuzzleForDay(first.AddDays(day))) << day;
  EXPECT_FALSE(game->DailyPuzzles()->GetPuzzleForDay(first.AddDays(760)));
  EXPECT_EQ(game->MultiplayerModel()->Levels()->GetNumOfLevels(), 50);
  ASSERT_TRUE(manager->BonusWordsValues());
  // Lower bounds, unlike the exact counts of levels and days, so small changes to the word lists
  // don't break the test.
  EXPECT_GT(manager->BonusWordsValues()->size(), 34000u);
  EXPECT_GT(manager->OffensiveWordsValues()->size(), 1000u);
  // The two sets must not overlap: a value in both would make an offensive word count as a bonus
  // word.
  manager->OffensiveWordsValues()->ForEach(
      [&](int64_t value) { EXPECT_FALSE(manager->BonusWordsValues()->count(value)) << value; });
}
