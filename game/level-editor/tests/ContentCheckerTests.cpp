/*
 * Feeds small level tabs, daily tabs, game configurations, maps and manifests to the content
 * checker and looks for the fault texts it reports. The fixture loads a tiny word dictionary
 * before each test; a test builds a checker on it, may add word values, board rules or a ramp, and
 * then runs a check that appends to the report passed in. The localisation, map and manifest
 * checks are static and read a folder, so their tests write a temporary one or use the shipped
 * content. Shipped files are checked too, so editing that content can fail these tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "game/level-editor/ContentChecker.hpp"
#include "game/level-editor/ContentRamp.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/tests/TestSupport.hpp"
#include "platform/engyn/assets/PngCodec.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/testing/TempFolder.hpp"

using namespace Lanternfold::Attributes;
using namespace LevelEditorTests;

namespace {

// A valid level with two words: CAT across the top row and ACT down the middle column, both
// spelled from the wheel C, A, T. Several tests rely on these being its two words.
const char* kGood = R"({"level_id": 1, "data": {"letters": ["C", "A", "T"],
  "board": [["C", "A", "T"], ["", "C", ""], ["", "T", ""]]}, "difficulty": "easy"})";

// Letters and board are pasted in as raw JSON, so a case can pass malformed content such as an
// empty letter. The id is separate from the tab's key, which the caller writes.
std::string Level(int id, const std::string& letters, const std::string& board) {
  return "{\"level_id\": " + std::to_string(id) + ", \"data\": {\"letters\": " + letters +
         ", \"board\": " + board + "}}";
}

class ContentCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override { LoadFixture(_dictionary, "tiny"); }

  // Uses a fresh checker with nothing but the dictionary set, so the rules that need word values,
  // board rules or a ramp have no data here.
  ContentChecker::Report CheckTab(const std::string& json) {
    ContentChecker checker(_dictionary);
    ContentChecker::Report report;
    checker.CheckLevelTab(*JsonAttrParser().ParseString(json)->AsDic(), "level", report);
    return report;
  }
  // Matches a part of a fault, so a case can leave out the level prefix or the end of a message,
  // and further faults in the same report do not matter.
  static bool Has(const ContentChecker::Report& report, const std::string& part) {
    for (const auto& fault : report.Faults)
      if (fault.find(part) != std::string::npos) return true;
    return false;
  }
  static std::string All(const ContentChecker::Report& report) {
    std::string text;
    for (const auto& f : report.Faults) text += f + "\n";
    return text;
  }

  WordFreqDictionary _dictionary;
};

}  // namespace

TEST_F(ContentCheckerTest, AValidTabPasses) {
  const auto report = CheckTab(std::string("{\"1\": ") + kGood + "}");
  EXPECT_TRUE(report.Ok()) << All(report);
  EXPECT_EQ(report.Levels, 1);
}

TEST_F(ContentCheckerTest, EachBrokenRuleIsNamedWithItsLevel) {
  // Each tab breaks at least the rule named beside it; other faults may come with it, because the
  // loop searches the report instead of comparing it whole.
  struct Case {
    // Three boards need a closer look. The second row "C", "A" forms the word CA by adjacency, the
    // X at row 2, column 3 has no neighbour and so belongs to no word, and TACT above ACT fills
    // the cells T, A, A, C at the top left corner as a 2 x 2 block.
    std::string tab;
    // Positions are row first and count from 0. The wheel fault names the letters sorted: CAT and
    // ACT need one T each, and since words share the wheel the second T of CATT is too many. The
    // empty letter shows that an error logged while reading a level also becomes a fault.
    std::string fault;
  } cases[] = {
      {"{\"1\": " + Level(1, R"(["C","A","T"])", R"([["C","A","T"],["","C","A"],["","T",""]])") + "}",
       "level 1: the word CA has 2 letters, not 3 to 8"},
      {"{\"1\": " + Level(1, R"(["C","A"])", R"([["C","A","T"],["","C",""],["","T",""]])") + "}",
       "level 1: the word CAT cannot be traced on the wheel CA"},
      {"{\"1\": " + Level(1, R"(["C","A","T"])", R"([["C","A","T",""],["","C","",""],["","T","","X"]])") +
           "}",
       "level 1: the letter at (2, 3) is in no word"},
      {"{\"1\": " + Level(1, R"(["C","A","T"])", R"([["C","A","T"],["","C",""],["","T",""]])") +
           ", \"3\": " + Level(3, R"(["C","A","T"])", R"([["C","A","T"],["","C",""],["","T",""]])") + "}",
       "level 2: missing"},
      {"{\"1\": " + Level(1, R"(["S","A","D"])", R"([["S","A","D"]])") + "}",
       "level 1: the word SAD is offensive"},
      {"{\"1\": " + Level(1, R"(["C","A","T","T"])", R"([["C","A","T"],["","C",""],["","T",""]])") + "}",
       "level 1: the wheel holds CATT but the words need exactly ACT"},
      {"{\"1\": " + Level(1, R"(["T","A","C","T"])", R"([["T","A","C","T"],["A","C","T",""]])") + "}",
       "level 1: a full 2 x 2 block at (0, 0)"},
      {"{\"1\": " + Level(1, R"(["C","A","T"])", R"([["C","A","T","","C","A","T"]])") + "}",
       "(a word stands twice)"},
      {"{\"1\": " + Level(1, R"(["C","A","T"])", R"([["C","A","T"]])") +
           ", \"2\": " + Level(3, R"(["C","A","T"])", R"([["C","A","T"]])") + "}",
       "level 2: the key is not the level's \"level_id\""},
      {"{\"1\": " + Level(1, R"(["C",""])", R"([["C","A","T"]])") + "}",
       "logged \"ERROR: Level 1 contains null or empty letters\""},
      {"{\"1\": {\"level_id\": 1, \"collectibles\": {\"bomb\": {\"pos\": [0, 0]}}, \"data\": {\"letters\": "
       "[\"C\",\"A\",\"T\"], "
       "\"board\": [[\"C\",\"A\",\"T\"]]}}}",
       "level 1: the level is not of type NORMAL"},
  };
  for (const auto& c : cases) {
    const auto report = CheckTab(c.tab);
    EXPECT_TRUE(Has(report, c.fault)) << "wanted: " << c.fault << "\ngot:\n" << All(report);
  }
}

TEST_F(ContentCheckerTest, DailyDatesMustBeRealUniqueAndConsecutive) {
  // Builds one day with the board of kGood, so the dates are the sole difference between the days.
  // The numbers are written as given, which lets a case name a month 13.
  auto day = [](int y, int m, int d) {
    return "{\"year\": " + std::to_string(y) + ", \"month\": " + std::to_string(m) +
           ", \"day\": " + std::to_string(d) +
           ", \"data\": {\"letters\": [\"C\",\"A\",\"T\"], \"board\": "
           "[[\"C\",\"A\",\"T\"],[\"\",\"C\",\"\"],[\"\",\"T\",\"\"]]}}";
  };
  ContentChecker checker(_dictionary);
  const auto config = MakeAttr<AttrDic>();
  {
    ContentChecker::Report report;
    // Receives the number of board words for each day in order. The board holds CAT and ACT, hence
    // 2 for each of the three days.
    std::vector<int32_t> counts;
    // 2028 is a leap year, so 28 February, 29 February and 1 March are three real days in a row.
    checker.CheckDailyTab(JsonAttrParser().ParseString("[" + day(2028, 2, 28) + "," + day(2028, 2, 29) + "," +
                                                       day(2028, 3, 1) + "]"),
                          *config, report, &counts);
    EXPECT_TRUE(report.Ok()) << All(report);
    EXPECT_EQ(report.Days, 3);
    EXPECT_EQ(counts, (std::vector<int32_t>{2, 2, 2}));
  }
  // 2027 is not a leap year, so its 29 February is refused although the same date passes for 2028.
  // The second tab repeats a day and the third skips 2 March.
  struct Case {
    std::string tab;
    std::string fault;
  } cases[] = {
      {"[" + day(2027, 2, 28) + "," + day(2027, 2, 29) + "]", "daily 2027-02-29: not a calendar day"},
      {"[" + day(2027, 3, 1) + "," + day(2027, 3, 1) + "]", "daily 2027-03-01: a second puzzle for the day"},
      {"[" + day(2027, 3, 1) + "," + day(2027, 3, 3) + "]",
       "daily 2027-03-03: does not follow the day before it"},
      {"[" + day(2027, 13, 1) + "]", "daily 2027-13-01: not a calendar day"},
  };
  for (const auto& c : cases) {
    ContentChecker::Report report;
    checker.CheckDailyTab(JsonAttrParser().ParseString(c.tab), *config, report);
    EXPECT_TRUE(Has(report, c.fault)) << "wanted: " << c.fault << "\ngot:\n" << All(report);
  }
}

TEST_F(ContentCheckerTest, AnOffensiveValueAmongTheWordValuesIsRefused) {
  ContentChecker checker(_dictionary);
  ContentChecker::Report report;
  const auto& en = AlphabetConstraints::Lang().at("en");
  const int64_t sad = WordFreqExtensions::ComputeLongValue("sad", en);
  // The offensive value is among the word values as well, and the fault is reported by
  // SetWordValues itself, before a tab is checked.
  checker.SetWordValues({WordFreqExtensions::ComputeLongValue("cat", en), sad}, {sad}, report);
  EXPECT_TRUE(Has(report, "word values: 1 offensive values are in the word-value set")) << All(report);

  ContentChecker::Report missing;
  // The values given here hold cat but not act, so of the two words on the good board ACT is the
  // one reported. A word must be in the set to count in the game's word check as well as stand on
  // the board.
  checker.SetWordValues({WordFreqExtensions::ComputeLongValue("cat", en)}, {sad}, missing);
  checker.CheckLevelTab(*JsonAttrParser().ParseString(std::string("{\"1\": ") + kGood + "}")->AsDic(),
                        "level", missing);
  EXPECT_TRUE(Has(missing, "level 1: the word ACT is not in the word-value set")) << All(missing);
}

TEST_F(ContentCheckerTest, TheConfigurationMustAgreeWithTheContent) {
  ContentChecker checker(_dictionary);
  // A small configuration that satisfies the check. The tests below depend on its numbers: version
  // 7, infinite content for levels 1 to 40, and one daily row for 5 words.
  const std::string game = R"({"config": {"globals": {"globals": [{"key": "config_version", "value": 7},
      {"key": "hint_cost", "value": {"gold": 5}}, {"key": "select_hint_cost", "value": {"gold": 6}},
      {"key": "super_hint_cost", "value": {"gold": 7}}, {"key": "replay_level_gold_cost", "value": 8},
      {"key": "replay_level_extra_tries", "value": 3}, {"key": "replay_time_level_gold_cost", "value": 9},
      {"key": "replay_time_level_extra_time", "value": 30},
      {"key": "daily_puzzle_unlock_level", "value": 10}, {"key": "bonus_words_progression", "value": [5]},
      {"key": "bonus_words_gold_rewards", "value": [10]}],
    "economy": [{"key": "daily_puzzle_repeat_cost", "value": {"gold": 1}},
      {"key": "daily_puzzle_old_repeat_cost", "value": {"gold": 2}}],
    "tutorials": [{"key": "min_level_for_hint", "value": 2}, {"key": "min_level_for_select_hint", "value": 3},
      {"key": "min_level_for_lighting", "value": 4}]},
    "daily_puzzles_v2": {"config": [{"words_amount": 5, "reward_data": [2, 3, 5]}], "rewards": [{"id": 1, "rewards": {"gold": 1}}]},
    "multiplayer": {"rewards": [{"id": 1, "rewards": {"gold": 2}}], "opponents": [{"name": "Fox"}],
      "globals": [{"key": "max_trophies", "value": 1000}, {"key": "multi_min_timer_increment", "value": 1},
                  {"key": "multi_max_timer_increment", "value": 2}]},
    "avatars_v3": {"avatars": [{"id": "owl"}]},
    "languages": {"languages": [{"id": "en", "config": "en", "enabled_campaign": true}]},
    "infinite_content": {"infinite_content": [{"language": "en", "min_level": 1, "max_level": 40}]}}, "user": {}})";
  ContentChecker::Report good;
  // The arguments agree with the text: version 7, a campaign of 40 levels and two daily puzzles of
  // 5 words, which share the one config row.
  checker.CheckGameConfig(game, R"({"config_version": 7})", 40, {5, 5}, good);
  EXPECT_TRUE(good.Ok()) << All(good);

  ContentChecker::Report bad;
  // Three disagreements at once: version 6 against 7, 41 levels against a max_level of 40, and a
  // daily puzzle of 6 words with a row for 5 alone. They must all appear, so the check does not
  // stop at the first.
  checker.CheckGameConfig(game, R"({"config_version": 6})", 41, {6}, bad);
  EXPECT_TRUE(Has(bad, "config_version.json does not hold")) << All(bad);
  EXPECT_TRUE(Has(bad, "no \"config\" row for daily puzzles of 6 words")) << All(bad);
  EXPECT_TRUE(Has(bad, "does not cover levels 1 to 41")) << All(bad);

  // The duels' table: a positive maximum of bot trophies, positive timer increments, an opponent.
  std::string noDuels = game;
  // Each text to replace must occur in the configuration above exactly as written. If find fails,
  // replace throws std::out_of_range, so a change to that text has to be repeated here.
  for (const auto& [from, to] :
       std::vector<std::pair<std::string, std::string>>{{R"("opponents": [{"name": "Fox"}],)", ""},
                                                        {R"("value": 1000})", R"("value": 0})"},
                                                        {R"("value": 2}]})", R"("value": 0}]})"}})
    noDuels.replace(noDuels.find(from), from.size(), to);
  ContentChecker::Report duels;
  checker.CheckGameConfig(noDuels, R"({"config_version": 7})", 40, {5, 5}, duels);
  EXPECT_TRUE(Has(duels, "\"multiplayer\" has no positive \"max_trophies\"")) << All(duels);
  EXPECT_TRUE(Has(duels, "\"multiplayer\" has a timer increment that is not positive")) << All(duels);
  EXPECT_TRUE(Has(duels, "\"multiplayer\" has no opponent")) << All(duels);

  ContentChecker::Report refused;
  // The month 1 stands twice in the monthly rewards. The parser's refusal becomes a fault with a
  // fixed prefix, so the check reports it instead of letting an exception out.
  checker.CheckGameConfig(
      R"({"config": {"daily_puzzles_v2": {"monthly_rewards_v2": [{"month": 1}, {"month": 1}]}}, "user": {}})",
      R"({"config_version": 0})", 1, {}, refused);
  EXPECT_TRUE(Has(refused, "game.json: the game parser refuses it: ")) << All(refused);
}

// The shipped configuration as the model reads it, and one fault of each kind the check names.
TEST_F(ContentCheckerTest, GameJsonKeysMustSitWhereTheModelReadsThemWithKnownResourcesAndPositiveCosts) {
  ContentChecker checker(_dictionary);
  // Read from the source tree through MG_SOURCE_DIR, so the edits below work on the real text of
  // content-src/game.json.
  const std::string shipped =
      Lanternfold::IO::FileUtils::ReadAllText(std::string(MG_SOURCE_DIR) + "/content-src/game.json");
  // The other arguments are fixed to fit the shipped file: version 1, 500 levels and daily puzzles
  // of 5 to 8 words.
  auto check = [&](const std::string& game) {
    ContentChecker::Report report;
    checker.CheckGameConfig(game, R"({"config_version": 1})", 500, {5, 6, 7, 8}, report);
    return report;
  };
  // The untouched file has to pass first; otherwise a fault found after an edit might have been
  // there before it.
  const ContentChecker::Report good = check(shipped);
  EXPECT_TRUE(good.Ok()) << All(good);

  // Replaces the first occurrence in a copy, so the cases do not add up. A text that is not found
  // fails the expectation instead of quietly checking the unedited file.
  auto edited = [&](const std::string& from, const std::string& to) {
    std::string game = shipped;
    const size_t at = game.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) game.replace(at, from.size(), to);
    return check(game);
  };
  struct Case {
    std::string From, To, Fault;
  };
  // Must match the shipped file character for character, including the spaces and the trailing
  // comma; reformatting that row means changing this string.
  const std::string hintRow = R"({"key": "hint_cost", "value": {"gold": 25}},)";
  // The expected faults cover a key that is missing, one that nothing reads, a cost of 0 and a
  // resource name the game does not know. In the unlock case the select hint drops to level 1,
  // below the hint at level 2, so the order 2, 1, 20 is refused.
  const std::vector<Case> cases = {
      // The probe: the hint's cost back in "economy" makes the hint free.
      {hintRow + "\n        {\"key\": \"select_hint_cost\"", R"({"key": "select_hint_cost")",
       "\"hint_cost\" is missing (the model reads it from \"globals\")"},
      {R"({"key": "select_hint_cost", "value": {"gold": 40}})",
       R"({"key": "select_hint_cost", "value": {"gold": 0}})",
       "the cost \"select_hint_cost\" reads as empty"},
      {R"({"key": "replay_level_gold_cost", "value": 50})",
       R"({"key": "replay_level_gold_cost", "value": 0})",
       "the cost \"replay_level_gold_cost\" is not positive"},
      // A timed replay's extra time missing: the replay would add 0 seconds.
      {R"({"key": "replay_time_level_extra_time", "value": 30},)", "",
       "\"replay_time_level_extra_time\" is missing (the model reads it from \"globals\")"},
      {R"({"key": "min_level_for_shuffle", "value": 3})", R"({"key": "shuffle_tutorial_level", "value": 3})",
       "\"shuffle_tutorial_level\" in \"tutorials\" is read by nothing"},
      {R"({"key": "min_level_for_select_hint", "value": 12})",
       R"({"key": "min_level_for_select_hint", "value": 1})",
       "the hint must unlock before the select hint and the super hint (levels 2, 1, 20)"},
      {R"("resources": {"gold": 200, "hint_power_up": 3})", R"("resources": {"gold": 200, "hint": 3})",
       "\"user\" \"resources\" names the resource \"hint\", which the game does not know"},
      {R"({"rewards": {"hint_power_up": 1}, "weight": 0.25})", R"({"rewards": {"hints": 1}, "weight": 0.25})",
       "\"daily_puzzles_v2\" \"daily_rewards\" names the resource \"hints\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Fault);
    const ContentChecker::Report report = edited(c.From, c.To);
    EXPECT_TRUE(Has(report, c.Fault)) << All(report);
  }
  // The probe's cost moved into "economy" itself is named there too.
  std::string moved = shipped;
  // The row is cut from its own place before it goes into "economy", so it exists once. Both find
  // calls must succeed, since erase and insert throw when given a position past the end.
  moved.erase(moved.find(hintRow), hintRow.size());
  const std::string economy = "\"economy\": [\n";
  moved.insert(moved.find(economy) + economy.size(), "        " + hintRow + "\n");
  const ContentChecker::Report report = check(moved);
  EXPECT_TRUE(
      Has(report, "game.json: \"hint_cost\" is in \"economy\" but the model reads it from \"globals\""))
      << All(report);
  // One misplaced key gives two faults: its place is named, and the cost still reads as empty
  // because the model looks in "globals".
  EXPECT_TRUE(Has(report, "the cost \"hint_cost\" reads as empty")) << All(report);
}

TEST_F(ContentCheckerTest, EveryTextKeyOfATemplateOrLanguageRowNeedsAnEnglishText) {
  Engyn::Testing::TempFolder folder("texts");
  const std::string root = folder.Path().string();
  Lanternfold::IO::FileUtils::CreateDirectory(root + "/Resources/Popups");
  Lanternfold::IO::FileUtils::CreateDirectory(root + "/StreamingAssets/localization");
  // Three keys, one fault expected: ask_title has no text, the empty key is passed over and tid_ok
  // is in the text list.
  Lanternfold::IO::FileUtils::WriteAllText(
      root + "/Resources/Popups/Ask.tpl.json",
      R"({"children": [{"_key": "ask_title"}, {"_key": ""}, {"_key": "tid_ok"}]})");
  // The list is built as an open array and closed when it is written below. It also names the
  // other languages, so that the missing texts counted later are exactly the two meant.
  std::string texts = R"([{"tid_ok": "OK"}, {"tid_language_en": "English"})";
  for (const char* code : {"es", "de", "fr", "tr", "it", "pt", "ru", "ja", "ko", "br", "zh", "tw"})
    texts += std::string(R"(, {"tid_language_)") + code + R"(": "x"})";
  Lanternfold::IO::FileUtils::WriteAllText(root + "/StreamingAssets/localization/en.json", texts + "]");
  // The row's full name has a text while its short name has none, so a language row is checked for
  // both of its keys.
  const auto game = JsonAttrParser().ParseString(R"({"config": {"languages": {"languages": [
      {"id": "en", "tid": "tid_language_en", "tid_short": "tid_language_en_short"}]}}})");
  ContentChecker::Report report;
  ContentChecker::CheckLocalisation(root, "en", game, report);
  // An exact count rather than a search: the empty key, tid_ok and the language names must not add
  // faults of their own.
  ASSERT_EQ(report.Faults.size(), 2u) << All(report);
  EXPECT_TRUE(Has(report, "no text for \"ask_title\" (Resources/Popups/Ask.tpl.json)")) << All(report);
  EXPECT_TRUE(Has(report, "no text for \"tid_language_en_short\" (the language row en)")) << All(report);

  ContentChecker::Report shipped;
  // The shipped localisation is held against the shipped game.json from content/Resources, not the
  // one in content-src.
  ContentChecker::CheckLocalisation(std::string(MG_SOURCE_DIR) + "/content", "en",
                                    JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(
                                        std::string(MG_SOURCE_DIR) + "/content/Resources/game.json")),
                                    shipped);
  EXPECT_TRUE(shipped.Ok()) << All(shipped);
}

namespace {

// A shipped folder with two path assets (one of them outside its cell), one picture bundle, one
// effect template and the texts of its rows.
class MapCheckFolder {
 public:
  MapCheckFolder() {
    using Lanternfold::IO::FileUtils;
    const std::string root = Root();
    FileUtils::CreateDirectory(root + "/Resources/MapCells");
    FileUtils::CreateDirectory(root + "/Bundles/bg_x_png");
    FileUtils::CreateDirectory(root + "/StreamingAssets/localization");
    // Path p has one World point and two Level points, so it serves a row of 2 levels; the World
    // point does not count. Its curve handle at height 530 still lies inside the cell.
    FileUtils::WriteAllText(root + "/Resources/MapCells/p.asset.json", R"({"$type": "MapPathData", "pathData":
      {"points": [{"position": [0, -500, 0], "type": "World"}, {"position": [-900, -100, 0], "type": "Level"},
      {"position": [900, 500, 0], "type": "Level", "hasPrevCurve": true, "prevCurvePosition": [0, 530, 0]}]}})");
    // Path far also has two Level points and differs in its last handle, which at height 560 lies
    // outside the cell. The limit falls between this and the 530 accepted for p.
    FileUtils::WriteAllText(root + "/Resources/MapCells/far.asset.json",
                            R"({"$type": "MapPathData", "pathData":
      {"points": [{"position": [0, 0, 0], "type": "Level"},
      {"position": [0, 100, 0], "type": "Level", "hasNextCurve": true, "nextCurvePosition": [0, 560, 0]}]}})");
    // A bundle needs a real picture, so a single pixel is encoded as PNG and stored under the
    // folder name with the _png ending that the rows leave out.
    std::vector<uint8_t> png;
    std::string error;
    const Engyn::Color32 pixel(10, 20, 30, 255);
    EXPECT_TRUE(Engyn::PngCodec::Encode(1, 1, std::span(&pixel, 1), png, error)) << error;
    FileUtils::WriteAllBytes(root + "/Bundles/bg_x_png/bg_x.bytes", png);
    FileUtils::CreateDirectory(root + "/Resources/Prefabs_FX");
    FileUtils::WriteAllText(root + "/Resources/Prefabs_FX/fx_x.tpl.json", R"({"root": {"name": "fx_x"}})");
    FileUtils::WriteAllText(root + "/StreamingAssets/localization/en.json",
                            R"([{"tid_p": "Place"}, {"tid_c": "Country"}])");
  }
  std::string Root() const { return _folder.Path().string(); }

  // The report of a map of the given rows for a campaign of `levels`.
  ContentChecker::Report Check(const std::vector<std::string>& rows, int32_t levels,
                               int32_t infiniteMax = 4) {
    std::string list;
    // The rows are already JSON objects and are joined with commas; an empty list gives an empty
    // map.
    for (const auto& row : rows) list += (list.empty() ? "" : ", ") + row;
    // The infinite range starts at level 1 and ends at infiniteMax, which defaults to 4 to match a
    // map of two standard rows.
    const auto game = JsonAttrParser().ParseString(
        R"({"config": {"map_v3": {"map": [)" + list +
        R"(]}, "infinite_content": {"infinite_content": [{"language": "en", "min_level": 1, "max_level": )" +
        std::to_string(infiniteMax) + "}]}}}");
    ContentChecker::Report report;
    ContentChecker::CheckMap(Root(), "en", game, levels, report);
    return report;
  }

  // The defaults give a row that passes against this folder, so a case changes one argument to
  // break one rule. The images argument is a raw JSON list, the others are plain texts put between
  // quotes.
  static std::string Row(const std::string& path = "p", int32_t total = 2,
                         const std::string& background = "bg_x", const std::string& images = R"(["bg_x"])",
                         const std::string& place = "tid_p", const std::string& node = "bg_x",
                         const std::string& particles = "fx_x") {
    return R"({"map_name": "a", "place_name": ")" + place +
           R"(", "country_name": "tid_c", "background_image": ")" + background + R"(", "path": ")" + path +
           R"(", "total_levels": )" + std::to_string(total) + R"(, "level_image_paths": )" + images +
           R"(, "node_image": ")" + node + R"(", "particles": ")" + particles + "\"}";
  }

 private:
  Engyn::Testing::TempFolder _folder{"map"};
};

}  // namespace

TEST_F(ContentCheckerTest, TheMapRuleNamesTheRowAndTheBrokenRule) {
  MapCheckFolder folder;
  using F = MapCheckFolder;
  // The second row has no effect, which is allowed.
  const auto good = folder.Check({F::Row(), F::Row(" p ", 2, "bg_x", R"(["bg_x"])", "tid_p", "bg_x", "")}, 4);
  // The second row writes the path as " p " and still passes, so blanks around a path name are
  // ignored when its asset is looked up.
  EXPECT_TRUE(good.Ok()) << All(good);
  EXPECT_EQ(good.MapCells, 2);
  EXPECT_EQ(good.MapLevels, 4);
  EXPECT_NE(good.Text().find("map: 2 cells cover levels 1 to 4"), std::string::npos) << good.Text();

  // The number of levels is chosen so that the broken row is what counts. With 3 declared for a
  // path of 2 the campaign has 5, and with a row of 0 two standard rows still add up to 4.
  struct Case {
    // The path "../MapCells/p" would lead to the existing asset if it were simply joined to the
    // folder, yet it must be refused: a row gives a name, not a way through folders.
    std::vector<std::string> rows;
    int32_t levels;
    // Rows and points count from 1, and the row is followed by its place key. Two rows cover
    // levels 1 to 4, which is a gap for a campaign of 5, while three rows cover 1 to 6, which is
    // an overlap for 4.
    std::string fault;
  } cases[] = {
      {{F::Row(), F::Row("nope")}, 4, "\"map_v3\" row 2 (\"tid_p\"): the path \"nope\" has no asset"},
      {{F::Row(), F::Row("../MapCells/p")}, 4, "row 2 (\"tid_p\"): the path \"../MapCells/p\" has no asset"},
      {{F::Row(), F::Row("p", 3)},
       5,
       "row 2 (\"tid_p\"): the path \"p\" has 2 level points for \"total_levels\" 3"},
      {{F::Row(), F::Row()},
       5,
       "row 2 (the last): the cells cover levels 1 to 4, the campaign has 5 (a gap)"},
      {{F::Row(), F::Row(), F::Row()}, 4, "the cells cover levels 1 to 6, the campaign has 4 (an overlap)"},
      {{F::Row("p", 0), F::Row(), F::Row()}, 4, "row 1 (\"tid_p\"): \"total_levels\" 0 is below 1"},
      {{F::Row("p", 2, "bg_none"), F::Row()},
       4,
       "row 1 (\"tid_p\"): the background \"bg_none\" has no picture bundle \"bg_none_png\""},
      {{F::Row("p", 2, "bg_x", R"(["bg_x", "bg_y"])"), F::Row()},
       4,
       "row 1 (\"tid_p\"): the level image \"bg_y\" has no picture bundle \"bg_y_png\""},
      {{F::Row("p", 2, "bg_x", "[]"), F::Row()}, 4, "row 1 (\"tid_p\"): \"level_image_paths\" is empty"},
      {{F::Row("p", 2, "bg_x", R"(["bg_x"])", "tid_p", "world_none"), F::Row()},
       4,
       "row 1 (\"tid_p\"): the world node \"world_none\" has no picture bundle \"world_none_png\""},
      {{F::Row(), F::Row("p", 2, "bg_x", R"(["bg_x"])", "tid_p", "bg_x", "fx_none")},
       4,
       "row 2 (\"tid_p\"): the effect \"fx_none\" has no template \"Prefabs_FX/fx_none\""},
      {{F::Row(), F::Row("p", 2, "bg_x", R"(["bg_x"])", "tid_p", "bg_x", "../fx_x")},
       4,
       "row 2 (\"tid_p\"): the effect \"../fx_x\" has no template \"Prefabs_FX/../fx_x\""},
      {{F::Row("p", 2, "bg_x", R"(["bg_x"])", "tid_q"), F::Row()},
       4,
       "row 1 (\"tid_q\"): no English text for \"tid_q\""},
      {{F::Row(), F::Row("far")},
       4,
       "row 2 (\"tid_p\"): point 2 of the path \"far\" (its next handle) lies outside the cell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fault);
    const auto report = folder.Check(c.rows, c.levels);
    EXPECT_TRUE(Has(report, c.fault)) << All(report);
  }
  const auto farOnly = folder.Check({F::Row(), F::Row("far")}, 4);
  // The count shows that the outlying handle is the single fault of that map; the path still
  // supplies its 2 levels, so the coverage stays right.
  EXPECT_EQ(farOnly.Faults.size(), 1u) << All(farOnly);
  // The cells cover 1 to 4 and the campaign has 4, but the infinite range reaches 5, past the last
  // level the map can show.
  const auto infinite = folder.Check({F::Row(), F::Row()}, 4, 5);
  EXPECT_TRUE(Has(infinite, "\"infinite_content\" levels 1 to 5 lie outside the map's levels 1 to 4"))
      << All(infinite);
}

TEST_F(ContentCheckerTest, TheShippedMapPassesTheMapRule) {
  const std::string content = std::string(MG_SOURCE_DIR) + "/content";
  ContentChecker::Report report;
  ContentChecker::CheckMap(
      content, "en",
      JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(content + "/Resources/game.json")),
      500, report);
  EXPECT_TRUE(report.Ok()) << All(report);
  // Fixed totals of the shipped map. Adding or removing a cell, or changing the campaign length of
  // 500, means changing them here as well.
  EXPECT_EQ(report.MapCells, 25);
  EXPECT_EQ(report.MapLevels, 500);
}

TEST_F(ContentCheckerTest, BoardWordsKeptOffBoardsOrRatedByThePublicListAreFaults) {
  const std::string tab = std::string("{\"1\": ") + kGood + "}";
  struct Case {
    // Three lists in order: words kept off boards, public ratings by word, and words barred as
    // masters. They are given in lower case and still match the upper case letters of the board.
    ContentChecker::BoardRules Rules;
    std::string Fault;
  } cases[] = {
      {{{"cat"}, {}, {}}, "level 1: the word CAT is on a list of words kept off boards"},
      {{{}, {{"act", 1}}, {}}, "level 1: the word ACT is rated 1 by the public offensive-word list"},
      {{{}, {}, {"cat"}},
       "level 1: the master word cat is on the list of words that are never a master word"},
  };
  for (const auto& c : cases) {
    ContentChecker checker(_dictionary);
    checker.SetBoardRules(c.Rules);
    ContentChecker::Report report;
    checker.CheckLevelTab(*JsonAttrParser().ParseString(tab)->AsDic(), "level", report);
    EXPECT_TRUE(Has(report, c.Fault)) << "wanted: " << c.Fault << "\ngot:\n" << All(report);
  }
  ContentChecker checker(_dictionary);
  // The word dog is not on the board, so its two bans have no effect, and act is listed with
  // rating 0. A listed word is therefore a fault by its rating, not by being in the list.
  checker.SetBoardRules({{"dog"}, {{"act", 0}}, {"dog"}});
  ContentChecker::Report report;
  checker.CheckLevelTab(*JsonAttrParser().ParseString(tab)->AsDic(), "level", report);
  EXPECT_TRUE(report.Ok()) << "a rating of 0 stays: " << All(report);
}

TEST_F(ContentCheckerTest, TheRampsLongWordsShareOfRareWordsAndUniqueWheelsAreChecked) {
  // The extra text goes into the single row of levels 1 to 2, so it must begin with a comma, or be
  // empty for the plain row.
  auto ramp = [](const std::string& extra) {
    return ContentRamp::Parse(
        *JsonAttrParser()
             .ParseString(R"({"seed": 1, "levels": [{"first": 1, "last": 2, "letters": 3,
                                     "min_words": 2, "max_words": 2, "columns": 3, "rows": 3)" +
                          extra + "}]}")
             ->AsDic());
  };
  // Both levels have the same wheel and the same two words, giving 4 board words and 2 master
  // words in total and a repeated master even without an extra rule.
  const std::string two = std::string("{\"1\": ") + kGood + ", \"2\": " +
                          Level(2, R"(["C","A","T"])", R"([["C","A","T"],["","C",""],["","T",""]])") + "}";
  // The shares are taken over the whole row: at size 1 all 4 board words and both masters count as
  // rare, which is 100 % against a limit of 50 %. The longest word has 3 letters, so a demand for
  // one of 5 or 6 letters finds 0.
  struct Case {
    std::string Extra;
    std::string Fault;
  } cases[] = {
      {R"(, "long_words": 1)", "level 1: the board has 0 words of 5 letters or more, fewer than 1"},
      {R"(, "common_size": 1, "max_rare_percent": 50)",
       "levels 1-2: 4 of 4 board words lie outside the lists up to size 1, more than 50 %"},
      {"", "level 2: the wheel of level 1 again (a master word used twice)"},
      {R"(, "six_letter_words": 1)",
       "level 1: the board has 0 words of 6 letters or more besides the master, fewer than 1"},
      {R"(, "master_max_size": 1, "master_max_rare_percent": 50)",
       "levels 1-2: 2 of 2 master words lie outside the lists up to size 1, more than 50 %"},
  };
  for (const auto& c : cases) {
    // Declared before the checker that is given its address, so the ramp is destroyed after it.
    const ContentRamp rows = ramp(c.Extra);
    ContentChecker checker(_dictionary);
    checker.SetRamp(&rows);
    ContentChecker::Report report;
    checker.CheckLevelTab(*JsonAttrParser().ParseString(two)->AsDic(), "level", report);
    EXPECT_TRUE(Has(report, c.Fault)) << "wanted: " << c.Fault << "\ngot:\n" << All(report);
  }

  // A first level leaves no word of its wheel off the board: "tac" among the word values is one.
  const ContentRamp rows = ramp(R"(, "max_bonus_words": 0)");
  // Uses the alphabet of the loaded dictionary, so the values are comparable with those the
  // checker computes for the same words.
  auto value = [&](const char* word) {
    return WordFreqExtensions::ComputeLongValue(word, _dictionary.Alphabet());
  };
  // Run twice to show both sides of the limit 0: cat and act are on the board and give no bonus
  // word, while tac adds one that the wheel C, A, T can spell.
  for (const bool withTac : {false, true}) {
    ContentChecker checker(_dictionary);
    checker.SetRamp(&rows);
    ContentChecker::Report report;
    std::vector<int64_t> values = {value("cat"), value("act")};
    if (withTac) values.push_back(value("tac"));
    checker.SetWordValues(values, {}, report);
    checker.CheckLevelTab(*JsonAttrParser().ParseString(std::string("{\"1\": ") + kGood + "}")->AsDic(),
                          "level", report);
    // Compares against withTac, so the run without tac must not report the rule. Other faults are
    // left out of account, as the tab holds one of the row's two levels.
    EXPECT_EQ(Has(report, "words off the board"), withTac) << All(report);
    EXPECT_EQ(Has(report, "level 1: the wheel spells 1 words off the board (tac...), more than 0"), withTac);
  }
}

TEST_F(ContentCheckerTest, TheRampsMasterGoalHoldsForEveryRowUnlessARowSetsItsOwn) {
  // The top level sets size 20 and 5 percent for masters. The second row sets 35 and 10 of its
  // own; the first row and the daily part set neither.
  const ContentRamp ramp = ContentRamp::Parse(*JsonAttrParser()
                                                   .ParseString(R"({"seed": 1, "master_common_size": 20,
      "master_max_rare_percent": 5, "levels": [
      {"first": 1, "last": 2, "letters": 3, "min_words": 2, "max_words": 2, "columns": 3, "rows": 3},
      {"first": 3, "last": 4, "letters": 3, "min_words": 2, "max_words": 2, "columns": 3, "rows": 3,
       "master_max_size": 35, "master_max_rare_percent": 10}],
      "daily": {"start_year": 2027, "start_month": 1, "count": 1, "letters": 3, "min_words": 2,
                "max_words": 2, "columns": 3, "rows": 3}})")
                                                   ->AsDic());
  // Parse writes the shared goal into the rows themselves, so code that reads a row needs no
  // second look at the top level. The daily part takes it over in the same way.
  EXPECT_EQ(ramp.Levels[0].MasterMaxSize, 20);
  EXPECT_EQ(ramp.Levels[0].MasterMaxRarePercent, 5);
  EXPECT_EQ(ramp.Levels[1].MasterMaxSize, 35);
  EXPECT_EQ(ramp.Levels[1].MasterMaxRarePercent, 10);
  EXPECT_EQ(ramp.Daily.MasterMaxSize, 20);
  EXPECT_EQ(ramp.Daily.MasterMaxRarePercent, 5);
  // With at most 2 words, one of them the master, a board has room for 1 further word, so asking
  // for 2 of six letters is refused when the ramp is parsed rather than when a level is checked.
  EXPECT_THROW(ContentRamp::Parse(*JsonAttrParser()
                                       .ParseString(R"({"seed": 1, "levels": [{"first": 1, "last": 1,
      "letters": 3, "min_words": 2, "max_words": 2, "columns": 3, "rows": 3, "six_letter_words": 2}]})")
                                       ->AsDic()),
               Engyn::FormatError)
      << "more six-letter words than the board holds besides its master";
}

TEST_F(ContentCheckerTest, ThinDailiesARepeatedDailyMasterAndARepeatedWordSetAreFaults) {
  auto day = [](int d, const std::string& letters, const std::string& board) {
    return "{\"year\": 2028, \"month\": 3, \"day\": " + std::to_string(d) +
           ", \"data\": {\"letters\": " + letters + ", \"board\": " + board + "}}";
  };
  // Holds CAT and ACT, 2 words, one below the minimum of 3 that the daily part sets.
  const std::string cat = R"([["C","A","T"],["","C",""],["","T",""]])";
  // The same shape with an S added to the first word: CATS and ACT. Its master and its word set
  // both differ from the other board's.
  const std::string cats = R"([["C","A","T","S"],["","C","",""],["","T","",""]])";
  const ContentRamp ramp = ContentRamp::Parse(*JsonAttrParser()
                                                   .ParseString(R"({"seed": 1, "levels": [{"first": 1,
      "last": 1, "letters": 3, "min_words": 2, "max_words": 2, "columns": 3, "rows": 3}],
      "daily": {"start_year": 2028, "start_month": 3, "count": 3, "letters": 3, "min_words": 3,
                "max_words": 3, "columns": 4, "rows": 4}})")
                                                   ->AsDic());
  ContentChecker checker(_dictionary);
  checker.SetRamp(&ramp);
  ContentChecker::Report report;
  // Days 1 and 3 share a board with another day between them, so the comparison must reach back
  // further than the day before.
  checker.CheckDailyTab(JsonAttrParser().ParseString("[" + day(1, R"(["C","A","T"])", cat) + "," +
                                                     day(2, R"(["C","A","T","S"])", cats) + "," +
                                                     day(3, R"(["C","A","T"])", cat) + "]"),
                        *MakeAttr<AttrDic>(), report);
  // The third day repeats both the master word and the full word set of the first, and each repeat
  // is a fault of its own that names the earlier date.
  for (const char* fault : {"daily 2028-03-01: the board has 2 words, not 3 to 3",
                            "daily 2028-03-03: the master word cat of daily 2028-03-01 again",
                            "daily 2028-03-03: the words of daily 2028-03-01 again"})
    EXPECT_TRUE(Has(report, fault)) << "wanted: " << fault << "\ngot:\n" << All(report);
  // The master cats contains cat, but whole words are compared, so the second day does not count
  // as a repeat.
  EXPECT_FALSE(Has(report, "daily 2028-03-02: the master word")) << "cats is a master of its own";
}

TEST_F(ContentCheckerTest, TheManifestsInputHashesMustBeTheFiles) {
  Engyn::Testing::TempFolder folder("manifest");
  const std::string src = (folder / "src").string();
  Lanternfold::IO::FileUtils::CreateDirectory(src);
  Lanternfold::IO::FileUtils::WriteAllText(src + "/ramp.json", "{}");
  Lanternfold::IO::FileUtils::WriteAllText(src + "/game.json", "{\"config\": {}}");
  // Computed from the same text that was written to ramp.json above; the two must be changed
  // together.
  const std::string rampHash = Lanternfold::Utils::CryptographyUtils::Fnv1a64Hex("{}");
  // Each call writes the manifest anew into the same folder, while the two input files stay as
  // they are. The argument is the inside of the "inputs" object.
  auto check = [&](const std::string& inputs) {
    Lanternfold::IO::FileUtils::WriteAllText(src + "/manifest.json",
                                             "{\"seed\": 1, \"inputs\": {" + inputs + "}}");
    ContentChecker::Report report;
    ContentChecker::CheckManifest(src, report);
    return report;
  };
  // The file game.json is in the folder but not in this manifest and causes no fault, so the check
  // goes by the inputs listed.
  EXPECT_TRUE(check("\"ramp.json\": \"" + rampHash + "\"").Ok());
  const auto stale = check("\"ramp.json\": \"" + rampHash + "\", \"game.json\": \"74da108506175c5d\"");
  // The whole list is compared, so the matching ramp.json must add nothing while the wrong hash of
  // game.json gives exactly one fault.
  EXPECT_EQ(stale.Faults,
            (std::vector<std::string>{
                src + "/manifest.json: the hash of game.json is not the file's (the content was made "
                      "from other inputs)"}));
  EXPECT_TRUE(Has(check("\"gone.txt\": \"0\""), "the input gone.txt is missing"));
  // An input name with a step up to the parent folder is reported as missing like any other name
  // without a file.
  EXPECT_TRUE(Has(check("\"../ramp.json\": \"0\""), "the input ../ramp.json is missing"));
}
