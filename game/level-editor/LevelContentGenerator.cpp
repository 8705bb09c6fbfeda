/*
 * Builds boards by trying shuffled master words one after another and keeping the board with the
 * lowest word-repeat sum. Generate seeds the engine's generator for each board and hands MakeBoard
 * the wheels and master words to avoid. MakeBoard filters a candidate by letter counts first, then
 * lets the editor board find, select and lay out its words. The campaign feeds every finished
 * level back into the master words, used wheels and word records, so its levels must be made in
 * rising order. WordUseHelper keeps its records outside this class and has to be initialised
 * before the MakeBoard call that should see them.
 */
#include "game/level-editor/LevelContentGenerator.hpp"

#include <algorithm>
#include <chrono>
#include <set>

#include "framework/attributes/AttrValue.hpp"
#include "framework/utils/CryptographyUtils.hpp"
#include "framework/utils/DateTime.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/features/ListExtensions.hpp"
#include "game/level-editor/ContentImporter.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/LevelGeneratorHelper.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/WordUseHelper.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Random.hpp"

using namespace Lanternfold::Attributes;

namespace {

// Slot 0 stands for code 96, so 'a' lands in slot 1 and 'z' in 26: "add" gives one in slot 1 and
// two in slot 4. A character outside 96 to 127 returns false with the counts only partly filled,
// so they must not be used then.
bool CountLetters(const std::string& text, std::array<uint8_t, 32>& counts) {
  counts.fill(0);
  for (unsigned char c : text) {
    if (c < 96 || c >= 128) return false;
    ++counts[c - 96];
  }
  return true;
}

// The shuffles the Parts leave unseeded draw their seeds from the engine's generator while content
// is made, so the content is repeatable.
class ScopedEngineSeedSource {
 public:
  ScopedEngineSeedSource()
      : _previous(
            ListExtensions::SetSeedSource([] { return static_cast<int32_t>(Engyn::Random::NextUInt()); })),
        _state(Engyn::Random::GetState()) {}
  // Generate reseeds the generator for every board. Putting the saved state back, also when
  // Generate throws, lets other users of the generator go on as if nothing had been drawn.
  ~ScopedEngineSeedSource() {
    ListExtensions::SetSeedSource(std::move(_previous));
    Engyn::Random::SetState(_state);
  }

 private:
  ListExtensions::SeedSource _previous;
  Engyn::Random::State _state;
};

// A board's wheel letters, lower case and sorted.
std::string WheelOf(const LevelLayoutData& layout) {
  std::string letters;
  for (const auto& letter : layout.letters) letters += letter;
  // Sorting makes the key independent of the order of the letters, so it can be compared with the
  // ordered candidate text in MakeBoard.
  return WordFreqExtensions::OrderLetters(Lanternfold::Utils::TextCase::ToLower(letters));
}

// The words the board check found are exactly the words laid out.
bool SameWords(std::vector<CrossWord> found, std::vector<CrossWord> placed) {
  // Position, direction and word give both lists one order, so the final comparison ignores the
  // order they came in. An extra word formed by neighbouring letters makes the lists differ.
  auto less = [](const CrossWord& a, const CrossWord& b) {
    if (a.Position.y != b.Position.y) return a.Position.y < b.Position.y;
    if (a.Position.x != b.Position.x) return a.Position.x < b.Position.x;
    if (a.Direction != b.Direction) return a.Direction < b.Direction;
    return a.Word < b.Word;
  };
  for (auto& w : placed) w.Word = Lanternfold::Utils::TextCase::ToUpper(w.Word);
  for (auto& w : found) w.Word = Lanternfold::Utils::TextCase::ToUpper(w.Word);
  std::sort(found.begin(), found.end(), less);
  std::sort(placed.begin(), placed.end(), less);
  return found == placed;
}

}  // namespace

// Only a reference is kept, so the dictionary has to outlive the generator.
LevelContentGenerator::LevelContentGenerator(const WordFreqDictionary& dictionary, ContentRamp ramp)
    : _dictionary(dictionary), _ramp(std::move(ramp)) {
  for (const auto& word : _dictionary.WordsList()) {
    std::array<uint8_t, 32> counts{};
    // Both vectors share their index with WordsList(), so a word without usable counts still gets
    // an entry, and the list must not change afterwards.
    _fastPath.push_back(CountLetters(word->Text, counts));
    _letterCounts.push_back(counts);
  }
}

int32_t LevelContentGenerator::BoardSeed(int32_t seed, Kind kind, int32_t number) {
  // Seed 7, campaign, level 12 hashes "7/1/12"; the slashes keep pairs such as 1, 12 and 11, 2
  // apart. A change to this text reseeds the boards and so changes the content.
  const std::string text =
      std::to_string(seed) + "/" + std::to_string(static_cast<int32_t>(kind)) + "/" + std::to_string(number);
  return static_cast<int32_t>(Lanternfold::Utils::CryptographyUtils::Fnv1a32(text));
}

int32_t LevelContentGenerator::CountSpellable(const std::array<uint8_t, 32>& letters, size_t length,
                                              int32_t enough, float minFrequency, size_t minLength) const {
  int32_t count = 0;
  const auto& words = _dictionary.WordsList();
  for (size_t i = 0; i < words.size() && count < enough; ++i) {
    if (words[i]->Text.size() > length || words[i]->Text.size() < minLength || !_fastPath[i] ||
        words[i]->Frequency < minFrequency)
      continue;
    const auto& need = _letterCounts[i];
    bool fits = true;
    // A word fits when it needs no letter more often than the wheel holds it: "noon" needs two n,
    // so a wheel of n, o, o, t fails. Words off the fast path were skipped above, so the count can
    // come out too low but not too high.
    for (size_t c = 0; c < need.size() && fits; ++c) fits = need[c] <= letters[c];
    if (fits) ++count;
  }
  return count;
}

int32_t LevelContentGenerator::CountAccepted(const std::string& letters) const {
  // Every arrangement of every choice of at least three of the letters: small wheels only.
  std::set<std::string> seen;
  const size_t n = letters.size();
  // Each bit of mask takes or leaves one letter: seven letters give 127 choices, and the full one
  // alone up to 5040 arrangements.
  for (uint32_t mask = 1; mask < (1u << n); ++mask) {
    std::string chosen;
    for (size_t i = 0; i < n; ++i)
      if (mask & (1u << i)) chosen += letters[i];
    if (chosen.size() < size_t(LevelEditorBoard::KMinWordSize)) continue;
    // next_permutation reaches every arrangement only when it starts from the sorted one.
    std::sort(chosen.begin(), chosen.end());
    do {
      // In a do-while, continue still evaluates the condition, so the next arrangement follows.
      // The set counts a word once even when repeated letters spell it from several masks.
      if (seen.count(chosen)) continue;
      const bool bonus =
          _dictionary.BonusWords() && _dictionary.BonusWords()->Contains(WordFreqExtensions::ComputeLongValue(
                                          chosen, _dictionary.Alphabet()));
      if (_dictionary.Contains(chosen) || bonus) seen.insert(chosen);
    } while (std::next_permutation(chosen.begin(), chosen.end()));
  }
  return static_cast<int32_t>(seen.size());
}

std::optional<LevelContentGenerator::Board> LevelContentGenerator::MakeBoard(
    const ContentRamp::Row& row, int32_t level, const std::vector<int64_t>& masterWords,
    const std::unordered_set<std::string>& usedWheels) {
  auto it = _dictionary.ByLength().find(row.Letters);
  if (it == _dictionary.ByLength().end()) return std::nullopt;
  const int32_t wordCount = Engyn::Random::Range(row.MinWords, row.MaxWords + 1);
  const float minFrequency = ContentImporter::MinFrequencyForSize(row.MaxSize);
  const float commonFrequency = ContentImporter::MinFrequencyForSize(row.CommonSize);
  const float masterFrequency =
      ContentImporter::MinFrequencyForSize(row.MasterMaxSize > 0 ? row.MasterMaxSize : row.MaxSize);
  // A negative percentage lifts the cap. The division rounds down: 10 words at 25 percent allow 2
  // rare ones, and 5 words at 10 percent allow none, which also rules out a rare master below.
  const int32_t rareCap = row.MaxRarePercent < 0 ? wordCount : wordCount * row.MaxRarePercent / 100;
  const int32_t longLength = ContentRamp::kLongWord;
  const int32_t sixLength = ContentRamp::kSixLetters;
  std::vector<std::shared_ptr<WordFreq>> candidates;
  for (const auto& word : it->second)
    if (word->Frequency >= minFrequency) candidates.push_back(word);
  ListExtensions::Shuffle(candidates);
  // Common masters first, in their shuffled order; the rarer ones only when those run out.
  std::stable_partition(candidates.begin(), candidates.end(),
                        [&](const auto& word) { return word->Frequency >= masterFrequency; });

  LevelEditorBoard board(_dictionary, row.Columns, row.Rows);
  std::optional<Board> best;
  int32_t usable = 0;
  int32_t tried = 0;
  for (const auto& candidate : candidates) {
    // A wheel used before and a master the row's share rules out do not count against the budget.
    const bool rareMaster = candidate->Frequency < commonFrequency;
    if ((rareMaster && rareCap < 1) || usedWheels.count(WordFreqExtensions::OrderLetters(candidate->Text)) ||
        _notMaster.count(candidate->Text))
      continue;
    // With a budget of 50 the 51st counted candidate ends the search. Candidates rejected by any
    // check from here on have used up a try, and a board found earlier is still returned.
    if (tried++ >= _ramp.MastersBudget) break;
    if (LevelGeneratorHelper::IsNearSameMasterWord(masterWords, candidate->Text, _dictionary.Alphabet(),
                                                   level))
      continue;
    std::array<uint8_t, 32> letters{};
    const bool fast = CountLetters(candidate->Text, letters);
    // Letter counts alone reject a poor wheel before the board has to search its words. A
    // candidate off the fast path skips these tests and is judged by the later ones.
    if (fast && CountSpellable(letters, candidate->Text.size(), wordCount, minFrequency) < wordCount)
      continue;
    // A wheel that cannot spell the row's long and six-letter words (the master among them) is given
    // up before its words are looked at.
    if (fast && row.LongWords > 0 &&
        CountSpellable(letters, candidate->Text.size(), row.LongWords, minFrequency, longLength) <
            row.LongWords)
      continue;
    // The extra one allows for the master, which its own letters spell but which sixWords below
    // does not count: a row asking for 2 needs a wheel that spells 3.
    if (fast && row.SixLetterWords > 0 &&
        CountSpellable(letters, candidate->Text.size(), row.SixLetterWords + 1, minFrequency, sixLength) <
            row.SixLetterWords + 1)
      continue;
    // Every word the wheel spells counts in the game: those off the board are its bonus words.
    if (fast && row.MinBonusWords > 0 &&
        CountSpellable(letters, candidate->Text.size(), wordCount + row.MinBonusWords, 0) <
            wordCount + row.MinBonusWords)
      continue;
    // A negative MaxBonusWords lifts the limit and skips CountAccepted, which walks every
    // arrangement of the letters and so comes after the cheaper counts.
    if (row.MaxBonusWords >= 0 && CountAccepted(candidate->Text) > wordCount + row.MaxBonusWords) continue;
    board.SetInputWord(candidate->Text);
    board.OnCheckPossibleWords();
    auto& buttons = board.WordButtons();
    // Indices are shuffled instead of the buttons, so the board's own list keeps its order.
    std::vector<size_t> order;
    for (size_t i = 0; i < buttons.size(); ++i)
      if (!buttons[i].Selected && buttons[i].Word->Frequency >= minFrequency) order.push_back(i);
    // The one added is the master, which `chosen` counts from the start.
    if (static_cast<int32_t>(order.size()) + 1 < wordCount) continue;
    ListExtensions::Shuffle(order);
    // Six-letter words first, then long words, then any, common ones before the row's share of
    // rarer ones.
    int32_t chosen = 1;
    int32_t rare = rareMaster ? 1 : 0;
    int32_t longWords = static_cast<int32_t>(candidate->Text.size()) >= longLength ? 1 : 0;
    int32_t sixWords = 0;
    // `have` refers to one of the counters raised inside the loop, so the quota is tested anew
    // before each word. In the last two calls it is `chosen` itself.
    auto pick = [&](int32_t minLength, bool commonOnly, const int32_t& have, int32_t until) {
      for (size_t index : order) {
        if (chosen >= wordCount || have >= until) return;
        auto& button = buttons[index];
        const int32_t length = static_cast<int32_t>(button.Word->Text.size());
        const bool isRare = button.Word->Frequency < commonFrequency;
        if (button.Selected || length < minLength || (isRare && (commonOnly || rare >= rareCap))) continue;
        button.Selected = true;
        ++chosen;
        rare += isRare;
        longWords += length >= longLength;
        sixWords += length >= sixLength;
      }
    };
    // Free picks made first could use up wordCount and leave a quota unmet. One word can serve
    // both quotas, as the counters are raised by length and not by the pass that took the word.
    pick(sixLength, true, sixWords, row.SixLetterWords);
    pick(sixLength, false, sixWords, row.SixLetterWords);
    pick(longLength, true, longWords, row.LongWords);
    pick(longLength, false, longWords, row.LongWords);
    pick(0, true, chosen, wordCount);
    pick(0, false, chosen, wordCount);
    // A pass can run out of words or stop at rareCap, so the totals need this check before a
    // layout is tried.
    if (chosen < wordCount || longWords < row.LongWords || sixWords < row.SixLetterWords) continue;
    // One layout try a master, as the level generator makes it: a master whose words do not lay out
    // at once gives way to the next.
    if (!board.TryGenerateBoard()) continue;
    if (!SameWords(board.CrossWords(), board.GeneratedWords())) continue;
    board.CheckLettersUsed();
    Board made;
    made.Layout = board.GetCurrentLevelLayoutData();
    for (const auto& word : board.GeneratedWords()) {
      made.Words.push_back(Lanternfold::Utils::TextCase::ToLower(word.Word));
      // The sum rests on the records given to the last WordUseHelper::Init, which is why Generate
      // calls it before making a board.
      made.RepeatLevel += WordUseHelper::ComputeWordRepeatLevel(made.Words.back(), level);
    }
    ++usable;
    // Only a strictly lower sum replaces the best, so a tie keeps the earlier board. The search
    // goes on until enough usable boards were compared, the row's MastersKept going before the
    // ramp's when it is above 0.
    if (!best || made.RepeatLevel < best->RepeatLevel) best = std::move(made);
    if (usable >= (row.MastersKept > 0 ? row.MastersKept : _ramp.MastersKept)) break;
  }
  return best;
}

AttrPtr<AttrDic> LevelContentGenerator::LevelDic(int32_t levelId, const LevelLayoutData& layout,
                                                 const AttrPtr<AttrDic>& reward, bool hard,
                                                 bool withLevelId) {
  auto level = MakeAttr<AttrDic>();
  if (withLevelId) level->SetValue("level_id", levelId);
  auto data = MakeAttr<AttrDic>();
  auto letters = MakeAttr<AttrList>();
  for (const auto& letter : layout.letters) letters->AddValue(letter);
  auto board = MakeAttr<AttrList>();
  for (const auto& row : layout.board) {
    auto cells = MakeAttr<AttrList>();
    for (const auto& cell : row) cells->AddValue(cell);
    board->Add(cells);
  }
  data->Set("letters", letters);
  data->Set("board", board);
  level->Set("data", data);
  // Each level gets its own copy, so the ramp's reward node is not shared between dictionaries.
  if (reward) level->Set("reward", reward->Clone());
  level->SetValue("difficulty", hard ? "hard" : "easy");
  return level;
}

LevelContentGenerator::Result LevelContentGenerator::Generate(const Limits& limits) {
  ScopedEngineSeedSource seedSource;
  Result result{MakeAttr<AttrDic>(), MakeAttr<AttrList>(), MakeAttr<AttrDic>()};

  // A limit above the ramp's count is cut down to it, and 0 makes none. A shorter campaign has the
  // same levels as the start of a full one, since a level depends only on those before it.
  const int32_t levelCount =
      limits.Levels < 0 ? _ramp.LevelCount() : std::min(limits.Levels, _ramp.LevelCount());
  std::vector<int64_t> masterWords;
  std::unordered_set<std::string> usedWheels;
  std::vector<WordUseHelper::LevelWords> records;
  using Clock = std::chrono::steady_clock;
  auto partStart = Clock::now();
  auto report = [&](const std::string& part, int32_t boards) {
    const auto now = Clock::now();
    if (_progress) _progress(part, boards, std::chrono::duration<double>(now - partStart).count());
    // Restarting the clock here makes each report time its own part, whether or not a callback is
    // set.
    partStart = now;
  };
  for (int32_t level = 1; level <= levelCount; ++level) {
    const ContentRamp::Row& row = _ramp.RowOf(level);
    // HardEvery 5 makes levels 5, 10 and 15 hard: the count runs from level 1, not from the row's
    // first level.
    const bool hard = row.HardEvery > 0 && level % row.HardEvery == 0;
    // A seed per board keeps its draws independent of how many the boards before it used.
    Engyn::Random::InitState(BoardSeed(_ramp.Seed, Kind::Campaign, level));
    WordUseHelper::Init(records);
    auto board = MakeBoard(row.ForLevel(hard), level, masterWords, usedWheels);
    if (!board)
      throw Engyn::InvalidOperationError("Level " + std::to_string(level) +
                                         ": no master word filled the board within the ramp's budget");
    const bool rewarded = _ramp.RewardEvery > 0 && level % _ramp.RewardEvery == 0;
    result.Levels->Set(std::to_string(level),
                       LevelDic(level, board->Layout, rewarded ? _ramp.Reward : nullptr, hard, true));
    masterWords.push_back(LevelGeneratorHelper::GetOrderedWordValue(_dictionary, board->Layout));
    usedWheels.insert(WheelOf(board->Layout));
    records.push_back({level, board->Words});
    // A run that ends inside a row still reports it: a row that starts at 11, stopped at 14, gives
    // "levels 11-14" with 4 boards.
    if (level == row.Last || level == levelCount)
      report("levels " + std::to_string(row.First) + "-" + std::to_string(level), level - row.First + 1);
  }

  // Daily puzzles and duel boards stand alone: no window, no reuse, their own seeds. No daily wheel
  // comes twice in the range made, so neither does a daily master word nor a daily board's words.
  WordUseHelper::Init({});
  std::unordered_set<std::string> dailyWheels;
  const int32_t dayCount = limits.Days < 0 ? _ramp.DailyCount : std::min(limits.Days, _ramp.DailyCount);
  const Lanternfold::Utils::DateTime start(_ramp.DailyStartYear, _ramp.DailyStartMonth, 1);
  for (int32_t i = 0; i < dayCount; ++i) {
    const auto date = start.AddDays(i);
    // Packs the date into one number for the seed: year 1, month 2, day 3 gives 10203.
    const int32_t dateNumber = date.Year() * 10000 + date.Month() * 100 + date.Day();
    Engyn::Random::InitState(BoardSeed(_ramp.Seed, Kind::Daily, dateNumber));
    // Wheels of earlier days are barred, so a day's board depends on the days made before it as
    // well as on its own seed; moving the start date can change it.
    auto board = MakeBoard(_ramp.Daily, 0, {}, dailyWheels);
    if (!board)
      throw Engyn::InvalidOperationError("Daily puzzle " + std::to_string(dateNumber) +
                                         ": no master word filled the board within the ramp's budget");
    auto entry = MakeAttr<AttrDic>();
    dailyWheels.insert(WheelOf(board->Layout));
    entry->SetValue("year", date.Year());
    entry->SetValue("month", date.Month());
    entry->SetValue("day", date.Day());
    auto level = LevelDic(0, board->Layout, nullptr, false, false);
    // Only the inner data goes into the entry, leaving out the difficulty that LevelDic adds
    // around it.
    entry->Set("data", level->Get("data")->Clone());
    result.Daily->Add(entry);
  }
  report("daily puzzles", dayCount);

  const int32_t duelCount = limits.Duels < 0 ? _ramp.DuelCount : std::min(limits.Duels, _ramp.DuelCount);
  for (int32_t duel = 1; duel <= duelCount; ++duel) {
    Engyn::Random::InitState(BoardSeed(_ramp.Seed, Kind::Duel, duel));
    const bool hard = _ramp.Duel.HardEvery > 0 && duel % _ramp.Duel.HardEvery == 0;
    // No used wheels are passed, so two duels may share one, and a duel does not depend on those
    // before it.
    auto board = MakeBoard(_ramp.Duel.ForLevel(hard), 0, {}, {});
    if (!board)
      throw Engyn::InvalidOperationError("Duel board " + std::to_string(duel) +
                                         ": no master word filled the board within the ramp's budget");
    result.Duels->Set(std::to_string(duel), LevelDic(duel, board->Layout, nullptr, hard, true));
  }
  report("duel boards", duelCount);
  return result;
}
