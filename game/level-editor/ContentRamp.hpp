#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "framework/attributes/AttrDic.hpp"

// What the content generator makes, read from ramp.json: per range of campaign levels the wheel's
// letter count, the word count range, the grid and the level's difficulty; the reward cadence;
// the daily puzzles and duel boards with their own rows.
struct ContentRamp {
  // The largest board side a row may ask for.
  static constexpr int32_t kMaxGridSide = 10;
  // A "long" word of a board has at least this many letters.
  static constexpr int32_t kLongWord = 5;
  static constexpr int32_t kSixLetters = 6;
  struct Row {
    int32_t First = 1;
    int32_t Last = 1;
    int32_t Letters = 4;
    int32_t MinWords = 3;
    int32_t MaxWords = 3;
    int32_t Columns = 8;
    int32_t Rows = 8;
    // Every n-th level is "hard"; 0 for none.
    int32_t HardEvery = 0;
    // A hard level holds 1 to this many words more than the row's most (the ramp's meaning of
    // "hard"); 0 keeps the row's range.
    int32_t HardExtraWords = 0;
    // Board words come from the word lists up to this size (the smaller the commoner).
    int32_t MaxSize = 50;
    // At least this many words the wheel spells are left off the board as bonus words.
    int32_t MinBonusWords = 0;
    // Usable masters compared per board; the ramp's "masters_kept" when 0.
    int32_t MastersKept = 0;
    // Master words are drawn first from the lists up to this size; 0 for the row's size.
    int32_t MasterMaxSize = 0;
    // At most this percent of the row's master words lie outside the lists up to `MasterMaxSize`;
    // below 0 for no limit.
    int32_t MasterMaxRarePercent = -1;
    // At least this many words of `kSixLetters` letters or more besides the master.
    int32_t SixLetterWords = 0;
    // At most this percent of a board's words lie outside the lists up to `CommonSize`; below 0 for
    // no limit.
    int32_t MaxRarePercent = -1;
    int32_t CommonSize = 20;
    // At least this many words of `kLongWord` letters or more, master included; hard levels add
    // `HardLongWords`.
    int32_t LongWords = 0;
    int32_t HardLongWords = 0;
    // At most this many words the wheel spells are left off the board; below 0 for no limit.
    int32_t MaxBonusWords = -1;
    // The word range of a level of the row, hard or not.
    Row ForLevel(bool hard) const;
  };

  int32_t Seed = 0;
  std::string Language = "en";
  // Master words looked at per board before the board counts as impossible.
  int32_t MastersBudget = 400;
  // Usable masters compared per board.
  int32_t MastersKept = 4;
  std::vector<Row> Levels;
  int32_t RewardEvery = 0;
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::AttrDic> Reward;
  int32_t DailyStartYear = 2027;
  int32_t DailyStartMonth = 1;
  int32_t DailyCount = 0;
  Row Daily;
  int32_t DuelCount = 0;
  Row Duel;

  // Throws Engyn::FormatError naming the field at fault.
  static ContentRamp Parse(const Lanternfold::Attributes::AttrDic& data);
  static ContentRamp Load(const std::string& path);
  int32_t LevelCount() const { return Levels.empty() ? 0 : Levels.back().Last; }
  // The row of a campaign level; throws for a level no row covers.
  const Row& RowOf(int32_t level) const;
};
