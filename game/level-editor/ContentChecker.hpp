#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

class LevelModel;
class WordFreqDictionary;

// Checks shipped level content with the game's own readers: every variant must be valid and
// solvable (the board's runs are exactly its words, every letter cell in a word, words of 3 to 8
// letters from the dictionary, none offensive, each traced from exactly the wheel's letters, no
// full 2 x 2 block, at most 8 x 8, letters a-z, a normal level read without errors), the campaign
// numbered 1..N, the daily dates real, unique and consecutive, the word-value sets clean and the
// configuration in step with the content. Each fault names the level, date or file and the rule.
class ContentChecker {
 public:
  static constexpr int32_t kMaxGridSide = 8;

  struct Report {
    std::vector<std::string> Faults;
    int32_t Levels = 0;
    int32_t Days = 0;
    int32_t Duels = 0;
    size_t WordValues = 0;
    size_t OffensiveValues = 0;
    bool Ok() const { return Faults.empty(); }
    std::string Text() const;
  };
  struct Expected {
    int32_t Levels = -1;
    int32_t Days = -1;
    int32_t Duels = -1;
    // The campaign size the configuration must cover; the levels found when below 0.
    int32_t ConfigLevels = -1;
  };

  // The dictionary must be loaded (its words and offensive words are the reference).
  explicit ContentChecker(const WordFreqDictionary& dictionary);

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
  void CheckLevelModel(const LevelModel& level, const std::string& label, bool expectNormal,
                       Report& report) const;
  // game.json and config_version.json against each other and the content.
  void CheckGameConfig(const std::string& gameJson, const std::string& configVersionJson, int32_t levelCount,
                       const std::vector<int32_t>& dailyWordCounts, Report& report) const;
  // The whole shipped folder of one language.
  Report CheckFolder(const std::string& contentDir, const std::string& language, const Expected& expected);

  static bool IsCalendarDay(int64_t year, int64_t month, int64_t day);

 private:
  const WordFreqDictionary& _dictionary;
  std::unordered_set<int64_t> _wordValues;
  std::unordered_set<int64_t> _offensiveValues;
  bool _haveWordValues = false;
};
