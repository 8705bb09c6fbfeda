/*
 * Fills the writer's level table with new boards modelled on a reference table. GenerateLevel
 * loads the reference board, derives word descriptions and a target difficulty from it, lets
 * TryGenerateLevel search for the closest board, and then runs the coin word, collectibles and
 * master word steps on the result. The passes share one _board as scratch space, and WriteLevel
 * stores whatever it holds, so each step must leave the level's own board there. Levels count from
 * 1 and sit at index level - 1; BeginGeneration prepares MasterWords before a run over a range.
 */
#include "game/level-editor/LevelGenerationPasses.hpp"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <limits>

#include "framework/attributes/JsonAttrParser.hpp"
#include "framework/attributes/JsonAttrSerializer.hpp"
#include "framework/base/Format.hpp"
#include "framework/utils/ListExtensions.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/level-editor/BoardLayoutGenerator.hpp"
#include "game/level-editor/BoardPatternGenerator.hpp"
#include "game/level-editor/ConfigManagerWriter.hpp"
#include "game/level-editor/DifficultyHelper.hpp"
#include "game/level-editor/EngineSeedScope.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/LevelValidation.hpp"
#include "game/level-editor/PyramidEditor.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/level-editor/WordUseHelper.hpp"
#include "platform/engyn/core/Clock.hpp"

using Lanternfold::Utils::Format;
using Lanternfold::Utils::TextCase;

namespace {

constexpr int64_t kReferenceStep = 1000;

std::string JoinLower(const std::vector<std::string>& letters) {
  std::string joined;
  for (const auto& letter : letters) joined += letter;
  return TextCase::ToLower(joined);
}

}  // namespace

LevelGenerationPasses::GeneratedLevelData::GeneratedLevelData(const std::vector<std::string>& words,
                                                              const WordFreqDictionary& dictionary) {
  // Summed as unsigned because signed overflow is undefined behaviour in C++. The values
  // themselves are kept sorted, so the order of the words makes no difference.
  uint64_t total = 0;
  for (const auto& word : words) {
    const int64_t value = WordFreqExtensions::ComputeLongValue(word, dictionary.Alphabet());
    Lanternfold::Utils::ListExtensions::AddSorted(_values, value);
    total += static_cast<uint64_t>(value);  // wraps
  }
  _totalValue = static_cast<int64_t>(total);
}

bool LevelGenerationPasses::GeneratedLevelDataCollection::Contains(
    const std::vector<std::string>& words, const WordFreqDictionary& dictionary) const {
  // The key is built from the words alone, without their positions, so the same words in another
  // arrangement count as the same level.
  const GeneratedLevelData data(words, dictionary);
  return std::find(_levels.begin(), _levels.end(), data) != _levels.end();
}

void LevelGenerationPasses::GeneratedLevelDataCollection::AddIfNeeded(const std::vector<std::string>& words,
                                                                      const WordFreqDictionary& dictionary) {
  if (!Contains(words, dictionary)) _levels.emplace_back(words, dictionary);
}

// Board, dictionary and writer are kept by reference and must outlive this object.
LevelGenerationPasses::LevelGenerationPasses(LevelEditorBoard& board, const WordFreqDictionary& dictionary,
                                             ConfigManagerWriter& writer, Hooks hooks)
    : _board(board), _dictionary(dictionary), _writer(writer), _hooks(std::move(hooks)) {}

LevelEditor::SectionData* LevelGenerationPasses::Target() const {
  // Looked up on each call, so a table loaded into the writer later is picked up. Null means that
  // no table is loaded.
  return _writer.SectionData ? &*_writer.SectionData : nullptr;
}

void LevelGenerationPasses::Log(const std::string& line) const {
  if (_hooks.log) _hooks.log(line);
}

std::shared_ptr<WordFreq> LevelGenerationPasses::Frequency(const std::string& word) const {
  auto it = _dictionary.WordToFrequencies().find(word);
  if (it != _dictionary.WordToFrequencies().end()) return it->second;
  // A word the dictionary lacks gets a temporary entry with the maximum frequency; the dictionary
  // is not changed.
  return std::make_shared<WordFreq>(word, LevelGeneratorHelper::kWordMaxFrequency, _dictionary.Alphabet());
}

// An empty result means the board can be used; otherwise the text ends a log sentence. Callers
// need this test before loading, because SetBoardCells cuts off whatever exceeds the grid without
// reporting it.
std::optional<std::string> LevelGenerationPasses::BoardProblem(const LevelEditor::LevelData& record) const {
  if (!record.HasBoard()) return std::string("it has no board");
  const Board& board = record.layout->board;
  // Reads the first row, which is why HasBoard has to be tested before this.
  const size_t columns = board.front().size();
  for (const auto& row : board)
    if (row.size() != columns) return std::string("its rows differ in length");
  if (board.size() > size_t(_board.Rows()) || columns > size_t(_board.Columns()))
    return Format("its board of {0} x {1} is larger than the editor's grid of {2} x {3}", board.size(),
                  columns, _board.Rows(), _board.Columns());
  return std::nullopt;
}

void LevelGenerationPasses::PutBoard(const Board& board) {
  // SetBoardCells leaves cells outside the given board alone, so letters of the previous level
  // would remain without this. The validation afterwards supplies FoundWords and WriteLevel with
  // fresh results.
  _board.EmptyBoard();
  _board.SetBoardCells(board, int32_t(board.size()), board.empty() ? 0 : int32_t(board.front().size()));
  _board.ValidateBoardWords(true);
}

std::vector<std::string> LevelGenerationPasses::FoundWords() const {
  std::vector<std::string> words(_board.WordsFoundInBoard().begin(), _board.WordsFoundInBoard().end());
  // The set has no defined order. Sorting makes later choices between equally good words, as in
  // SeparateCoinWordIfNeeded, independent of it.
  std::sort(words.begin(), words.end());
  return words;
}

bool LevelGenerationPasses::WriteLevel(int32_t level) {
  // The layout takes its letters from the board's longest word, which this call derives from the
  // scanned words. ValidateBoardWords must therefore have run on the present cells. It may also
  // replace the input word and the button list.
  _board.CheckLettersUsed();
  if (_writer.UpdateLevel(level, _board.GetCurrentLevelLayoutData())) return true;
  Log(Format("Level {0} not written: the table has {1} levels", level, Target() ? Target()->data.size() : 0));
  return false;
}

bool LevelGenerationPasses::BeginGeneration(int32_t from, int32_t to) {
  // The range holds positions from 0 and excludes its end.
  if (from >= to) {
    Log(Format("Nothing to generate from {0} to {1}", from, to));
    return false;
  }
  if (!Target() || !ReferenceSectionData) {
    Log(kNoReference);
    return false;
  }
  MasterWords = LevelGeneratorHelper::BuildUsedMasterWordsList(Target()->data, _dictionary);
  const int32_t end = std::min<int32_t>(to, int32_t(ReferenceSectionData->data.size()));
  // Forgets the master words of the levels about to be replaced: from 10 to 20 resets positions 10
  // to 19, which are levels 11 to 20, if the reference table reaches that far. -1 stands for no
  // recorded word.
  for (int32_t position = std::max(from, 0); position < end; ++position) {
    if (size_t(position) >= MasterWords.size()) MasterWords.resize(size_t(position) + 1, -1);
    MasterWords[size_t(position)] = -1;
  }
  return true;
}

bool LevelGenerationPasses::SetReferenceLevelData(int32_t level) {
  // Reset first, so that a failed lookup cannot leave the previous level's reference behind.
  ReferenceLevelData.reset();
  if (!ReferenceSectionData) return false;
  const auto& records = ReferenceSectionData->data;
  const int64_t size = int64_t(records.size());
  // Level L while the table holds it (its last level too), else the level 1000 earlier.
  const int64_t index = level <= size ? int64_t(level) - 1 : int64_t(level) - 1 - kReferenceStep;
  if (index < 0 || index >= size) return false;
  ReferenceLevelData = records[size_t(index)];
  return true;
}

// Skipped and failed levels return a grid as well, so the log is what tells the reason.
BestGeneratedGrid LevelGenerationPasses::GenerateLevel(int32_t level,
                                                       GeneratedLevelDataCollection* generatedLevelsData) {
  BestGeneratedGrid grid(level);
  EngineSeedScope seeds;
  if (!Target()) {
    Log(Format("Level {0} skipped: no level table is loaded", level));
    return grid;
  }
  // Must come before the search, which scores words through WordUseHelper.
  WordUseHelper::Init(*Target(), _board);
  if (!SetReferenceLevelData(level)) {
    Log(Format("Level {0} skipped: the reference table has no level {0} nor {1}", level,
               level - kReferenceStep));
    return grid;
  }
  const LevelEditor::LevelData reference = *ReferenceLevelData;
  WordList forbidden;
  const int64_t referenceSize = int64_t(ReferenceSectionData->data.size());
  // A level past the end of the reference table borrows an earlier level, so that level's wheel
  // letters are passed to the search as forbidden.
  if (level > referenceSize && reference.layout)
    forbidden.push_back(std::make_shared<WordFreq>(JoinLower(reference.layout->letters), 0.f));

  // Levels with custom data bypass the search and the coin, collectible and master word steps.
  if (reference.hasCustomData) {
    HandleSpecialMode(reference, level);
    return grid;
  }
  if (auto problem = BoardProblem(reference)) {
    Log(Format("Level {0} skipped: its reference level {1} {2}", level, reference.level_id, *problem));
    return grid;
  }
  PutBoard(reference.layout->board);
  WordList words;
  float difficultySum = 0;
  int32_t counted = 0;
  for (const auto& text : FoundWords()) {
    const std::string lower = TextCase::ToLower(text);
    auto it = _dictionary.WordToFrequencies().find(lower);
    if (it != _dictionary.WordToFrequencies().end()) {
      // Only dictionary words enter the average, while unknown ones still join the word list:
      // difficulties 2 and 4 plus one unknown word average 3.
      ++counted;
      difficultySum += LevelGeneratorHelper::ComputeWordDifficulty(*it->second);
      words.push_back(it->second);
    } else {
      words.push_back(
          std::make_shared<WordFreq>(lower, LevelGeneratorHelper::kWordMaxFrequency, _dictionary.Alphabet()));
    }
  }
  const auto descriptions = LevelGeneratorHelper::MakeWordToFoundList(words);
  const float average = counted > 0 ? difficultySum / float(counted) : 0.f;
  const float target = DifficultyHelper::GetLevelDifficulty(level, average);

  if (!TryGenerateLevel(descriptions, target, level, grid, Rules.targetGridDifference, MasterWords,
                        generatedLevelsData, forbidden, true)) {
    Log(Format("Fail to generate level {0}", level));
    return grid;
  }
  const auto& table = Target()->data;
  // The search can succeed for a level the table does not hold, so its size is checked before
  // indexing. The level is at least 1 here, since SetReferenceLevelData refuses lower ones.
  if (size_t(level) > table.size() || !table[size_t(level - 1)].HasBoard()) return grid;
  // After the search _board holds the last board tried, not the best one, so the best is loaded
  // back from the table.
  PutBoard(table[size_t(level - 1)].layout->board);
  if (_hooks.showLevel) _hooks.showLevel(level);
  WriteLevel(level);
  // The coin step may rebuild the board, so it comes before the collectibles, which are checked
  // against the final layout, and before the master word, which is read from the final letters.
  SeparateCoinWordIfNeeded(level, grid);
  RandomizeCollectibles(level);
  const auto& record = Target()->data[size_t(level - 1)];
  if (record.layout)
    SetMasterWord(level, LevelGeneratorHelper::GetOrderedWordValue(_dictionary, *record.layout));
  return grid;
}

// Returns true once at least one board was stored. The best values stay in generatedGrid across
// the recursive calls, so a board from a later pattern must beat the earlier ones.
bool LevelGenerationPasses::TryGenerateLevel(std::vector<WordDescription> wordsDescriptionList,
                                             float targetDifficulty, int32_t level,
                                             BestGeneratedGrid& generatedGrid, std::optional<float> target,
                                             const std::vector<int64_t>& masterWords,
                                             GeneratedLevelDataCollection* generatedLevelsData,
                                             const WordList& forbiddenLetters, bool recursive) {
  EngineSeedScope seeds;
  generatedGrid.TargetDifficulty = targetDifficulty;
  int32_t masterLength = 0;
  float lowest = std::numeric_limits<float>::max();
  std::map<int32_t, int32_t> lengthToCount;
  for (const auto& description : wordsDescriptionList) {
    masterLength = std::max(masterLength, description.Length);
    lowest = std::min(lowest, description.WordFrequency);
    ++lengthToCount[description.Length];
  }
  // Allows words slightly rarer than the rarest in the description: a lowest frequency of 0.5
  // gives a limit of 0.45.
  const float minFrequency = wordsDescriptionList.empty() ? lowest : 0.9f * lowest;
  // Each call sets its own deadline, recursive ones included. It is tested between candidates, so
  // a board in progress is finished first.
  const int64_t stopTicks =
      Engyn::Clock::UtcNowTicks() + int64_t(kStopSeconds * Engyn::Clock::TicksPerSecond);
  int32_t tried = 0;
  BoardsTried = 0;
  bool stored = false;
  bool lastFailed = false;

  LevelGeneratorHelper::ForeachMasterCandidates(
      _dictionary, masterLength, masterWords, lengthToCount, minFrequency, level, forbiddenLetters,
      [&](const std::shared_ptr<WordFreq>& candidate, LevelGeneratorHelper::PossibleWords& possible) {
        if (Engyn::Clock::UtcNowTicks() > stopTicks) return ContinueIteration::False;
        _board.SetInputWord(candidate->Text);
        _board.SetChosenWordList(
            LevelGeneratorHelper::SelectBestWords(_dictionary, wordsDescriptionList, candidate, possible));
        // A candidate gets a single attempt; on failure the search moves on to the next one
        // without counting it as tried.
        if (!_board.TryGenerateBoard()) {
          lastFailed = true;
          return ContinueIteration::True;
        }
        lastFailed = false;
        const std::vector<std::string> found = FoundWords();
        // Boards already handed out are passed over and do not use up the allowed tries.
        if (generatedLevelsData && generatedLevelsData->Contains(found, _dictionary))
          return ContinueIteration::True;
        float difficultySum = 0, mediocritySum = 0;
        for (const auto& word : found) {
          const auto frequency = Frequency(word);
          difficultySum += LevelGeneratorHelper::ComputeWordDifficulty(*frequency);
          mediocritySum += WordUseHelper::ComputeWordMediocrity(word, level, *frequency);
        }
        const float n = float(std::max<size_t>(found.size(), 1));
        const float average = difficultySum / n;
        // With a positive target this is the relative distance from it: average 3 against target
        // 2.5 gives 0.2. Otherwise the average itself is used.
        const float boardValue = targetDifficulty > 0 ? std::abs(average / targetDifficulty - 1.f) : average;
        const float mediocrity = mediocritySum / n + 1.f;
        if (generatedGrid.IsOtherBetter(boardValue, mediocrity)) {
          generatedGrid.BoardValue = boardValue;
          generatedGrid.GridMediocrityScore = mediocrity;
          stored = true;
          // Stored at once, so the table holds the best board so far even if the deadline ends the
          // search.
          _writer.UpdateLevel(level, _board.GetCurrentLevelLayoutData());
        }
        BoardsTried = ++tried;
        // A negative target means "below this average": -3 with a tolerance of 0.1 stops under
        // 3.3, once minTriesPerGrid is reached. For other targets the distance must fall under the
        // tolerance; without a tolerance only the try limit, the deadline or a lack of candidates
        // ends the search.
        const bool done = tried > Rules.maxTriesPerGrid ||
                          (targetDifficulty < 0 && tried >= Rules.minTriesPerGrid &&
                           generatedGrid.BoardValue < -targetDifficulty * (target ? *target + 1.f : 1.f)) ||
                          (targetDifficulty >= 0 && target && generatedGrid.BoardValue < *target);
        return done ? ContinueIteration::False : ContinueIteration::True;
      });
  // Calls made for a pattern stop here, so patterns do not spawn further patterns.
  if (stored || !recursive) return stored;

  // If the last candidate could not be laid out, the word set is loosened by removing a word
  // first; otherwise a word is added first.
  int32_t removeCount = lastFailed ? 1 : 0;
  int32_t addCount = lastFailed ? 0 : 1;
  for (int32_t stage = 0; !stored; ++stage) {
    // With fewer than two words there is nothing left to vary.
    if (wordsDescriptionList.size() < 2 || stage >= kMaxPatternStages) return false;
    Log(Format("Level {0}: pattern stage {1}, add {2}, remove {3}", level, stage + 1, addCount, removeCount));
    for (auto& pattern :
         BoardPatternGenerator::GenerateNewPatterns(wordsDescriptionList, addCount, removeCount))
      if (TryGenerateLevel(pattern, targetDifficulty, level, generatedGrid, target, masterWords,
                           generatedLevelsData, forbiddenLetters, false)) {
        stored = true;
        break;
      }
    // Additions run up to 4 before one more word is removed. Starting from add 1, remove 0, the
    // stages go 1/0, 2/0, 3/0, 4/0, 0/1, 1/1 and so on.
    if (++addCount == 5) {
      addCount = 0;
      ++removeCount;
    }
  }
  return true;
}

void LevelGenerationPasses::DefaultPyramid() {
  PyramidEditor pyramid;
  pyramid.SetWordFreq(&_dictionary);
  pyramid.Generate(0.f);
  _board.EmptyBoard();
  const auto& words = pyramid.LastWords();
  // The longest word at the bottom (row 4), the shortest at the top.
  for (size_t i = 0; i < words.size() && i < 5; ++i)
    for (size_t c = 0; c < words[i]->Text.size() && int32_t(c) < _board.Columns(); ++c)
      _board.SetCellText(4 - int32_t(i), int32_t(c), std::string(1, words[i]->Text[c]));
  // WriteLevel relies on this scan, since the letters were set cell by cell.
  _board.ValidateBoardWords(true);
}

void LevelGenerationPasses::HandleSpecialMode(const LevelEditor::LevelData& boardData, int32_t index) {
  EngineSeedScope seeds;
  std::string mode;
  // The optional, the pointer inside it and the node type are tested in this order, because each
  // test depends on the one before. Without a "mode" entry the level is skipped like any mode
  // other than pyramid.
  if (boardData.custom_data && *boardData.custom_data && (*boardData.custom_data)->IsDic())
    if (auto node = (*boardData.custom_data)->AsDic()->Get("mode")) mode = node->ToString();
  if (mode != "pyramid") {
    Log("skipping " + mode + " level at index " + std::to_string(index));
    return;
  }
  // A hook replaces the default pyramid entirely and must leave the board filled and validated for
  // WriteLevel.
  if (_hooks.generatePyramid)
    _hooks.generatePyramid();
  else
    DefaultPyramid();
  WriteLevel(index);
}

void LevelGenerationPasses::SetMasterWord(int32_t level, int64_t value) {
  if (level < 1) return;
  // Gaps are filled with -1: with 3 entries, setting level 6 grows the list to 6, leaves positions
  // 3 and 4 at -1 and writes position 5.
  if (MasterWords.size() < size_t(level)) MasterWords.resize(size_t(level), -1);
  MasterWords[size_t(level - 1)] = value;
}

std::string LevelGenerationPasses::BuildMasterWord(const std::vector<std::string>& letters) {
  std::string word;
  for (const auto& letter : letters) word += letter;
  return word;
}

// Takes one word out of the grid, rebuilds the board from the others and adds that word back as
// the coin word. Needs the ReferenceLevelData set for this level and either finishes completely or
// restores the former layout.
void LevelGenerationPasses::SeparateCoinWordIfNeeded(int32_t level, BestGeneratedGrid& generatedGrid) {
  EngineSeedScope seeds;
  if (!ReferenceLevelData) return Log(kNoReference);
  if (!ReferenceLevelData->HasBoard() || !Target() || size_t(level) > Target()->data.size()) return;
  const auto coinCells = LevelValidation::FindCoinsCells(ReferenceLevelData->layout->board);
  if (coinCells.empty()) return;
  LevelEditor::LevelData& record = Target()->data[size_t(level - 1)];
  if (!record.HasBoard()) return;
  // A copy, because the steps below overwrite the record and this is what the fallback restores.
  const LevelLayoutData aside = *record.layout;
  PutBoard(aside.board);
  WordList words;
  for (const auto& text : FoundWords()) words.push_back(Frequency(TextCase::ToLower(text)));

  bool separated = false;
  // At least one word must remain for the board once the coin word is taken out.
  if (words.size() >= 2) {
    size_t longest = 0, coin = 0;
    const auto distance = [&](size_t i) {
      return std::abs(LevelGeneratorHelper::WordLength(words[i]->Text) - int32_t(coinCells.size()));
    };
    for (size_t i = 1; i < words.size(); ++i) {
      if (words[i]->Text.size() > words[longest]->Text.size()) longest = i;
      // Picks the word whose length is closest to the number of coin cells in the reference. With
      // 4 cells, "lamp" beats "ant" and "birds"; on a tie the first in sorted order wins.
      if (distance(i) < distance(coin)) coin = i;
    }
    // Both pointers are taken before the erase, which shifts the indices behind the removed word.
    const std::shared_ptr<WordFreq> coinWord = words[coin];
    const std::shared_ptr<WordFreq> longestWord = words[longest];
    words.erase(words.begin() + std::ptrdiff_t(coin));
    // The coin word was the longest: the board is built around the longest of the others.
    const std::string master = longest == coin ? words.front()->Text : longestWord->Text;
    _board.SetInputWord(master);
    _board.SetChosenWordList(words);
    if (_board.TryGenerateBoard()) {
      _board.ValidateBoardWords(true);
      // AddCoinWord works on the table record, so the rebuilt board has to be written there first.
      WriteLevel(level);
      LevelValidation::AddCoinWord(coinWord->Text, record);
      _board.EmptyBoard();
      const Board& enlarged = record.layout->board;
      // The added word can enlarge the board. One that no longer fits the grid would be cut when
      // loaded, so it leads to the fallback instead.
      if (int32_t(enlarged.size()) <= _board.Rows() && !enlarged.empty() &&
          int32_t(enlarged.front().size()) <= _board.Columns()) {
        PutBoard(enlarged);
        WriteLevel(level);
        if (_hooks.showLevel) _hooks.showLevel(level);
        separated = true;
      }
    }
  }
  if (separated) return;
  generatedGrid.IssueWhileSeparatingWord = true;
  Target()->data[size_t(level - 1)].layout = aside;
  // The grid must match the restored layout too, because RandomizeCollectibles writes _board back
  // to the table.
  PutBoard(aside.board);
  WriteLevel(level);
  if (_hooks.showLevel) _hooks.showLevel(level);
}

void LevelGenerationPasses::RandomizeCollectibles(int32_t level) {
  EngineSeedScope seeds;
  if (!ReferenceLevelData) return Log(kNoReference);
  if (!Target() || level < 1 || size_t(level) > Target()->data.size()) return;
  LevelEditor::LevelData& record = Target()->data[size_t(level - 1)];
  // A copy: the placement moves the collectibles, and the reference level keeps its own.
  const auto& source = ReferenceLevelData->collectibles;
  // Serializing and parsing builds separate nodes; copying the pointer would share them with the
  // reference.
  record.collectibles = source ? Lanternfold::Attributes::JsonAttrParser().ParseString(
                                     Lanternfold::Attributes::JsonAttrSerializer().SerializeString(source))
                               : nullptr;
  // Writes the board before the check, so the collectibles are validated against the current
  // layout. The record is a reference into the table, so changes made there need no second write.
  WriteLevel(level);
  LevelValidation::ValidateCollectibles(record);
  if (_hooks.showLevel) _hooks.showLevel(level);
}

// Rebuilds a level only when its board contains invalid words; a valid board returns false and
// stays as it is.
bool LevelGenerationPasses::RedoLevelKeepingLayout(int32_t index) {
  EngineSeedScope seeds;
  if (!Target() || index < 1 || size_t(index) > Target()->data.size()) return false;
  const LevelEditor::LevelData record = Target()->data[size_t(index - 1)];
  if (record.hasCustomData) {
    HandleSpecialMode(record, index);
    return true;
  }
  if (auto problem = BoardProblem(record)) {
    Log(Format("Level {0} skipped: {1}", index, *problem));
    return false;
  }
  _board.EmptyBoard();
  _board.SetBoardCells(record.layout->board, int32_t(record.layout->board.size()),
                       int32_t(record.layout->board.front().size()));
  _board.ValidateBoardWords(false);
  if (_board.IsValidBoard()) return false;
  _board.ValidateBoardWords(true);
  // Brings LongestBoardWord in line with the scanned words before it is handed to the layout
  // generator.
  _board.CheckLettersUsed();
  const auto proposal =
      BoardLayoutGenerator::GetNewLayout(_board.LongestBoardWord(), _board.CrossWords(), _dictionary);
  _board.EmptyBoard();
  // The table is written only after all words fit, so a failed proposal leaves the stored level
  // untouched, though _board may hold part of it.
  if (proposal && !proposal->empty() && _board.FillBoardCells(*proposal)) {
    _board.ValidateBoardWords(true);
    WriteLevel(index);
    Log("Update level " + std::to_string(index));
    return true;
  }
  Log("Fail to generate another board for level " + std::to_string(index));
  return false;
}

std::optional<BestGeneratedGrid> LevelGenerationPasses::GenerateBoardKeepingRules(int32_t level) {
  if (!ReferenceSectionData) {
    Log(kNoReference);
    return std::nullopt;
  }
  if (!Target() || level < 1 || size_t(level) > Target()->data.size()) {
    Log(Format("Board ID {0} not found! Max board is {1}", level, Target() ? Target()->data.size() : 0));
    return std::nullopt;
  }
  const auto& record = Target()->data[size_t(level - 1)];
  if (!BoardProblem(record)) PutBoard(record.layout->board);
  auto& collection = GeneratedLevels[level];
  // The present board joins the level's history before the search, so repeated calls avoid earlier
  // results: the first records A and finds B, the second records B and looks for something other
  // than both.
  collection.AddIfNeeded(FoundWords(), _dictionary);
  BestGeneratedGrid grid = GenerateLevel(level, &collection);
  Log(Format("difficulty : {0}", grid.BoardValue));
  return grid;
}

std::optional<std::filesystem::path> LevelGenerationPasses::WriteReport(
    const std::filesystem::path& folder, std::vector<BestGeneratedGrid> grids) {
  std::stable_sort(grids.begin(), grids.end(), [](const BestGeneratedGrid& a, const BestGeneratedGrid& b) {
    return a.LevelId < b.LevelId;
  });
  std::error_code error;
  // The error_code overload does not throw; if the folder cannot be made, opening the file fails
  // and is caught below.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path path = folder / kReportFile;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  for (const auto& grid : grids) file << grid.GenerateReportString() << '\n';
  // Closing flushes the buffer, so a late write error, such as a full disk, shows up in the test
  // that follows.
  file.close();
  if (!file) {
    Log("Cannot write " + path.string());
    return std::nullopt;
  }
  return path;
}
