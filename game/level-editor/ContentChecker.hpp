#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "game/level-editor/ContentRamp.hpp"

class ConfigModel;
class LevelModel;
class WordFreqDictionary;

// Checks shipped level content with the game's own readers: every variant must be valid and
// solvable (the board's runs are exactly its words, every letter cell in a word, words of 3 to 8
// letters from the dictionary, none offensive, each traced from exactly the wheel's letters, no
// full 2 x 2 block, at most 10 x 10, letters a-z, a normal level read without errors), the campaign
// numbered 1..N, the daily dates real, unique and consecutive, the word-value sets clean and the
// configuration in step with the content. Each fault names the level, date or file and the rule.
class ContentChecker {
 public:
  static constexpr int32_t kMaxGridSide = ContentRamp::kMaxGridSide;

  struct Report {
    std::vector<std::string> Faults;
    int32_t Levels = 0;
    int32_t Days = 0;
    int32_t Duels = 0;
    size_t WordValues = 0;
    size_t OffensiveValues = 0;
    // The map's cells and the last level they cover; -1 when the map was not checked.
    int32_t MapCells = -1;
    int32_t MapLevels = 0;
    bool Ok() const { return Faults.empty(); }
    std::string Text() const;
  };
  struct Expected {
    int32_t Levels = -1;
    int32_t Days = -1;
    int32_t Duels = -1;
    // The campaign size the configuration must cover; the levels found when below 0.
    int32_t ConfigLevels = -1;
    // The folder whose templates and texts are checked; the checked folder when empty.
    std::string TextsFolder;
    bool CheckTexts = true;
    // The map against the path assets, pictures and texts shipped in the texts' folder.
    bool CheckMap = true;
  };

  // What may stand on a board beyond the dictionary: words of the off-board lists, and the public
  // list's ratings (a rated word is on no board).
  struct BoardRules {
    std::unordered_set<std::string> OffBoard;
    std::map<std::string, int32_t> PublicRatings;
    // Words that may stand on a board but are never its master word.
    std::unordered_set<std::string> NotMaster;
  };

  // The dictionary must be loaded (its words and offensive words are the reference).
  explicit ContentChecker(const WordFreqDictionary& dictionary);

  void SetBoardRules(BoardRules rules) { _boardRules = std::move(rules); }
  // The off-board lists, the list of words never a master word and the public list of a
  // content-src folder (content-src/word-rules.md).
  static BoardRules LoadBoardRules(const std::string& srcDir, const std::string& language);
  // The content-src files whose hashes the manifest records.
  static std::vector<std::string> ManifestInputs(const std::string& language);
  // content-src/manifest.json: each input's hash against the file it names.
  static void CheckManifest(const std::string& srcDir, Report& report);
  // The ramp the content was made on, checked from now on: each board's words from its row's sizes
  // and at least its row's bonus words (words the wheel spells off the board), its long words and
  // six-letter words, each row's share of rarer board words and of rarer master words, no campaign
  // wheel twice, no daily wheel twice within a year, no daily master word or word set twice.
  // None for no such check.
  void SetRamp(const ContentRamp* ramp) { _ramp = ramp; }
  // The word-value sets checked from now on; an offensive value among the word values is a fault.
  void SetWordValues(const std::vector<int64_t>& wordValues, const std::vector<int64_t>& offensiveValues,
                     Report& report);
  void CheckLevelTab(const Lanternfold::Attributes::AttrDic& tab, const std::string& kind,
                     Report& report) const;
  // The daily tab as a list; word counts seen go to `wordCounts`.
  void CheckDailyTab(const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& tab,
                     const Lanternfold::Attributes::AttrDic& dailyConfig, Report& report,
                     std::vector<int32_t>* wordCounts = nullptr) const;
  // One built level; `expectNormal` false for daily puzzles, which the game types itself.
  void CheckLevelModel(const LevelModel& level, const std::string& label, bool expectNormal, Report& report,
                       const ContentRamp::Row* row = nullptr) const;
  // game.json and config_version.json against each other and the content.
  void CheckGameConfig(const std::string& gameJson, const std::string& configVersionJson, int32_t levelCount,
                       const std::vector<int32_t>& dailyWordCounts, Report& report) const;
  // The key-value tabs of game.json against what the model reads, through the parsed model: each
  // key in the tab it is read from and read by something, the needed keys there, costs positive,
  // the power-ups unlocking hint first, every resource name one the game knows.
  static void CheckConfigKeys(const Lanternfold::Attributes::AttrDic& game, const ConfigModel& model,
                              Report& report);
  // The language's shipped texts hold every key a template or asset under Resources names, the
  // texts of every language row of game.json, the name of every language the interface offers and
  // every key of the game's catalogue (GameLocalizationKeys, once registered).
  static void CheckLocalisation(const std::string& contentDir, const std::string& language,
                                const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& game,
                                Report& report);
  // The campaign map of game.json against the shipped folder: every row's path asset exists, has
  // one level point per level, each point inside the cell, and images and texts for its names;
  // the cells cover levels 1 to `levelCount` without gaps or overlaps, and the language's
  // infinite content lies inside them. Each fault names the row and the rule.
  static void CheckMap(const std::string& contentDir, const std::string& language,
                       const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& game,
                       int32_t levelCount, Report& report);
  // The whole shipped folder of one language.
  Report CheckFolder(const std::string& contentDir, const std::string& language, const Expected& expected);

  static bool IsCalendarDay(int64_t year, int64_t month, int64_t day);

 private:
  // Adds the level's master word to a row's count: (masters, masters outside the row's master sizes).
  void CountMaster(const LevelModel& level, const ContentRamp::Row& row,
                   std::pair<int32_t, int32_t>& counts) const;
  static void CheckMasterShare(const std::string& label, const ContentRamp::Row& row,
                               const std::pair<int32_t, int32_t>& counts, Report& report);

  const WordFreqDictionary& _dictionary;
  std::unordered_set<int64_t> _wordValues;
  std::unordered_set<int64_t> _offensiveValues;
  bool _haveWordValues = false;
  const ContentRamp* _ramp = nullptr;
  BoardRules _boardRules;
};
