/*
 * Turns the JSON settings of the content generator into a ContentRamp and refuses bad ones with a
 * FormatError. Load parses the text and hands the root object to Parse, which reads the ramp-wide
 * values first because ReadRow needs the master goal among them as a fallback. ReadRow then fills
 * and checks one Row at a time, for level ranges, the daily puzzles and the duel boards alike.
 * After that, RowOf finds a level's row and Row::ForLevel adapts it to a hard level.
 */
#include "game/level-editor/ContentRamp.hpp"

#include "framework/attributes/AttrList.hpp"
#include "framework/attributes/AttrValue.hpp"
#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "platform/engyn/core/Exceptions.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Reads a required number: an absent key, an object or list, or an empty value throws. Optional
// settings are therefore tested with ContainsKey first, and one that is present but empty still
// throws instead of taking its fallback.
int32_t Int(const AttrDic& dic, const char* key, const std::string& where) {
  AttrPtr<Attr> node = dic.Get(key);
  if (!node || !node->IsValue() || Attr::IsNullOrEmpty(node))
    throw Engyn::FormatError("ramp: " + where + " needs \"" + key + "\"");
  return node->AsValue()->ToInt();
}

// The ramp's goal for master words, which a row may set for itself.
struct MasterGoal {
  int32_t CommonSize = 0;
  int32_t MaxRarePercent = -1;
};

// `range` is true for level rows, which must name their first and last level; the daily and duel
// rows keep the default 1 to 1. The order of first and last is checked by Parse, which knows where
// the row has to start.
ContentRamp::Row ReadRow(const AttrDic& dic, const std::string& where, bool range, const MasterGoal& goal) {
  ContentRamp::Row row;
  if (range) {
    row.First = Int(dic, "first", where);
    row.Last = Int(dic, "last", where);
  }
  row.Letters = Int(dic, "letters", where);
  row.MinWords = Int(dic, "min_words", where);
  row.MaxWords = Int(dic, "max_words", where);
  row.Columns = Int(dic, "columns", where);
  row.Rows = Int(dic, "rows", where);
  row.HardEvery = dic.ContainsKey("hard_every") ? Int(dic, "hard_every", where) : 0;
  row.HardExtraWords = dic.ContainsKey("hard_extra_words") ? Int(dic, "hard_extra_words", where) : 0;
  // Falls back on the default the Row was built with, as common_size does below.
  row.MaxSize = dic.ContainsKey("max_size") ? Int(dic, "max_size", where) : row.MaxSize;
  row.MinBonusWords = dic.ContainsKey("min_bonus_words") ? Int(dic, "min_bonus_words", where) : 0;
  row.MastersKept = dic.ContainsKey("masters_kept") ? Int(dic, "masters_kept", where) : 0;
  auto optional = [&](const char* key, int32_t fallback) {
    return dic.ContainsKey(key) ? Int(dic, key, where) : fallback;
  };
  // The two halves of the master goal fall back separately, so a row may set its own size and
  // still inherit the ramp's percentage.
  row.MasterMaxSize = optional("master_max_size", goal.CommonSize);
  row.MasterMaxRarePercent = optional("master_max_rare_percent", goal.MaxRarePercent);
  row.SixLetterWords = optional("six_letter_words", 0);
  row.MaxRarePercent = optional("max_rare_percent", -1);
  row.CommonSize = optional("common_size", row.CommonSize);
  row.LongWords = optional("long_words", 0);
  row.HardLongWords = optional("hard_long_words", 0);
  row.MaxBonusWords = optional("max_bonus_words", -1);
  if (row.Letters < LevelEditorBoard::KMinWordSize || row.Letters > LevelEditorBoard::KMaxWordSize)
    throw Engyn::FormatError("ramp: " + where + ": letters must be 3 to 8");
  if (row.MinWords < 1 || row.MaxWords < row.MinWords)
    throw Engyn::FormatError("ramp: " + where + ": bad word range");
  if (row.Columns < 1 || row.Columns > ContentRamp::kMaxGridSide || row.Rows < 1 ||
      row.Rows > ContentRamp::kMaxGridSide)
    throw Engyn::FormatError("ramp: " + where + ": the grid is at most 10 x 10");
  if (row.HardExtraWords < 0 || row.MinBonusWords < 0 || row.MaxSize < 1 || row.MastersKept < 0)
    throw Engyn::FormatError("ramp: " + where + ": bad hard, size or bonus setting");
  // The master is not counted among the six-letter words, so they must stay below min_words: with
  // 5 words at least, 4 is the most. Long words are held against the fullest hard level: max_words
  // 6 and hard_extra_words 2 allow long_words and hard_long_words to add up to 8. A negative
  // max_bonus_words means no limit and so skips the comparison with the minimum.
  if (row.MasterMaxSize < 0 || row.MaxRarePercent > 100 || row.MasterMaxRarePercent > 100 ||
      row.SixLetterWords < 0 || row.SixLetterWords >= row.MinWords || row.CommonSize < 1 ||
      row.LongWords < 0 || row.HardLongWords < 0 ||
      row.LongWords + row.HardLongWords > row.MaxWords + row.HardExtraWords ||
      (row.MaxBonusWords >= 0 && row.MaxBonusWords < row.MinBonusWords))
    throw Engyn::FormatError("ramp: " + where + ": bad master, share, long-word or bonus setting");
  return row;
}

AttrPtr<AttrDic> Dic(const AttrDic& data, const char* key) {
  AttrPtr<Attr> node = data.Get(key);
  if (!node || !node->IsDic())
    throw Engyn::FormatError(std::string("ramp: \"") + key + "\" must be an object");
  return node->AsDic();
}

}  // namespace

ContentRamp ContentRamp::Parse(const AttrDic& data) {
  ContentRamp ramp;
  ramp.Seed = Int(data, "seed", "the ramp");
  if (data.ContainsKey("language")) ramp.Language = data.GetValue("language")->ToString();
  if (data.ContainsKey("masters_budget")) ramp.MastersBudget = Int(data, "masters_budget", "the ramp");
  if (data.ContainsKey("masters_kept")) ramp.MastersKept = Int(data, "masters_kept", "the ramp");
  // Must be complete before the first ReadRow call, since rows copy their fallbacks from it.
  MasterGoal goal;
  if (data.ContainsKey("master_common_size")) goal.CommonSize = Int(data, "master_common_size", "the ramp");
  if (data.ContainsKey("master_max_rare_percent"))
    goal.MaxRarePercent = Int(data, "master_max_rare_percent", "the ramp");
  AttrPtr<Attr> levels = data.Get("levels");
  if (!levels || !levels->IsList()) throw Engyn::FormatError("ramp: \"levels\" must be a list");
  // The first level no row covers yet; it also names the row in error messages, by level and not
  // by position in the list.
  int32_t next = 1;
  for (const auto& entry : *levels->AsList()) {
    if (!entry || !entry->IsDic()) throw Engyn::FormatError("ramp: a level row must be an object");
    Row row = ReadRow(*entry->AsDic(), "level row " + std::to_string(next), true, goal);
    // After a row for 1 to 10 the next must start at 11; 10 would overlap and 12 would leave a
    // gap. LevelCount relies on this order when it takes the last row's end as the total.
    if (row.First != next || row.Last < row.First)
      throw Engyn::FormatError("ramp: level rows must cover the levels from 1 without gaps (row at " +
                               std::to_string(row.First) + ")");
    next = row.Last + 1;
    ramp.Levels.push_back(row);
  }
  if (data.ContainsKey("reward")) {
    AttrPtr<AttrDic> reward = Dic(data, "reward");
    ramp.RewardEvery = Int(*reward, "every", "\"reward\"");
    AttrPtr<Attr> pool = reward->Get("pool");
    if (!pool || !pool->IsDic()) throw Engyn::FormatError("ramp: \"reward\" needs a \"pool\" object");
    // The pool is kept as a parsed object; its entries are not looked at here.
    ramp.Reward = pool->AsDic();
  }
  if (data.ContainsKey("daily")) {
    AttrPtr<AttrDic> daily = Dic(data, "daily");
    ramp.DailyStartYear = Int(*daily, "start_year", "\"daily\"");
    ramp.DailyStartMonth = Int(*daily, "start_month", "\"daily\"");
    if (ramp.DailyStartMonth < 1 || ramp.DailyStartMonth > 12)
      throw Engyn::FormatError("ramp: bad daily start month");
    ramp.DailyCount = Int(*daily, "count", "\"daily\"");
    // The row's settings stand in the same object as the start date and the count, so the whole
    // section is passed on.
    ramp.Daily = ReadRow(*daily, "\"daily\"", false, goal);
  }
  if (data.ContainsKey("duel")) {
    AttrPtr<AttrDic> duel = Dic(data, "duel");
    ramp.DuelCount = Int(*duel, "count", "\"duel\"");
    ramp.Duel = ReadRow(*duel, "\"duel\"", false, goal);
  }
  return ramp;
}

ContentRamp ContentRamp::Load(const std::string& path) {
  AttrPtr<Attr> root = JsonAttrParser().ParseString(Lanternfold::IO::FileUtils::ReadAllText(path));
  if (!root || !root->IsDic()) throw Engyn::FormatError("ramp: " + path + " is not a JSON object");
  return Parse(*root->AsDic());
}

// With max_words 6 and hard_extra_words 2 a hard level gets 7 to 8 words. Both bounds are computed
// from this row's untouched MaxWords, not from the copy. Without extra words the range stays, but
// the hard long words are still added.
ContentRamp::Row ContentRamp::Row::ForLevel(bool hard) const {
  Row row = *this;
  if (hard && HardExtraWords > 0) {
    row.MinWords = MaxWords + 1;
    row.MaxWords = MaxWords + HardExtraWords;
  }
  if (hard) row.LongWords += HardLongWords;
  return row;
}

// Parsed rows do not overlap, so the first match is the only one. The reference points into Levels
// and holds only while that list is unchanged.
const ContentRamp::Row& ContentRamp::RowOf(int32_t level) const {
  for (const auto& row : Levels)
    if (level >= row.First && level <= row.Last) return row;
  throw Engyn::ArgumentError("ramp: no row for level " + std::to_string(level));
}
