#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "framework/attributes/AttrDic.hpp"
#include "framework/attributes/AttrList.hpp"
#include "game/level-editor/ContentRamp.hpp"
#include "game/level-editor/LevelLayoutData.hpp"

class WordFreqDictionary;

// Makes the shipped level content from the dictionary and the ramp: the campaign in order (the
// master-word window and the word reuse look at the levels before), then the daily puzzles and the
// duel boards, each from its own seed. Every draw comes from the engine's random generator, so the
// same inputs give the same content; it runs on the main thread.
class LevelContentGenerator {
 public:
  // How much of the ramp to make; below 0 means all of it.
  struct Limits {
    int32_t Levels = -1;
    int32_t Days = -1;
    int32_t Duels = -1;
  };
  struct Result {
    // {"1": level, ...}
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Levels;
    // [{"year", "month", "day", "data"}, ...]
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrList> Daily;
    Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Duels;
  };
  // One board: its layout and its words (lower case).
  struct Board {
    LevelLayoutData Layout;
    std::vector<std::string> Words;
    float RepeatLevel = 0;
  };

  enum class Kind : int32_t { Campaign = 1, Daily = 2, Duel = 3 };

  LevelContentGenerator(const WordFreqDictionary& dictionary, ContentRamp ramp);
  // Told after each row of the ramp, the daily puzzles and the duel boards: what was made and the
  // seconds it took.
  void SetProgress(std::function<void(const std::string& part, int32_t boards, double seconds)> progress) {
    _progress = std::move(progress);
  }

  // Words that may stand on a board but are never its master word (content-src/word-rules.md).
  void SetNotMasterWords(std::unordered_set<std::string> words) { _notMaster = std::move(words); }

  // Throws Engyn::InvalidOperationError naming the level, date or duel that no master word filled.
  Result Generate(const Limits& limits);
  // The seed of one board: the ramp's seed, its kind and its number (level, yyyymmdd or duel index).
  static int32_t BoardSeed(int32_t seed, Kind kind, int32_t number);
  // A level dictionary in the shipped format.
  static Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> LevelDic(
      int32_t levelId, const LevelLayoutData& layout,
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic>& reward, bool hard,
      bool withLevelId);

 private:
  // A board of the row's letters and word range, its words from the row's sizes (common words
  // first, the row's share of rarer ones at most, its long words at least), with the row's bonus
  // words left over; no wheel of `usedWheels` (letters sorted) again.
  std::optional<Board> MakeBoard(const ContentRamp::Row& row, int32_t level,
                                 const std::vector<int64_t>& masterWords,
                                 const std::unordered_set<std::string>& usedWheels);
  // Every word the game accepts that the letters spell (board and bonus words alike).
  int32_t CountAccepted(const std::string& letters) const;
  // The dictionary's words of `minLength` to `length` letters, of at least `minFrequency`, that the
  // letters spell; counting stops at `enough`.
  int32_t CountSpellable(const std::array<uint8_t, 32>& letters, size_t length, int32_t enough,
                         float minFrequency, size_t minLength = 0) const;

  const WordFreqDictionary& _dictionary;
  ContentRamp _ramp;
  // Per word of the dictionary's list: its letter counts, when every letter is a code the fast path
  // knows; the rest go through the word operations.
  std::vector<std::array<uint8_t, 32>> _letterCounts;
  std::vector<bool> _fastPath;
  std::function<void(const std::string&, int32_t, double)> _progress;
  std::unordered_set<std::string> _notMaster;
};
