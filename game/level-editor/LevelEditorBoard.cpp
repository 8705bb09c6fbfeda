/*
 * Keeps the crossword grid and the list of words that the wheel letters can spell, and builds a
 * board from the selected ones. Letters in _inputWord pass through OnCheckPossibleWords to become
 * _wordButtons; TryGenerateBoard lays the selected buttons out on the cells and then scans the
 * grid again. That scan, ValidateBoardWords, refreshes the valid and invalid runs,
 * _wordsFoundInBoard and _longestBoardWord; plain edits to the cells do not trigger it. Run it
 * after changing cells and before CheckLettersUsed, which reads its results.
 */
#include "game/level-editor/LevelEditorBoard.hpp"

#include <algorithm>
#include <map>

#include "framework/base/Format.hpp"
#include "framework/utils/TextCase.hpp"
#include "game/features/ListExtensions.hpp"
#include "game/level-editor/MasterWordHelper.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"

using Lanternfold::Utils::TextCase;

namespace {

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

// Two words use the same letters exactly when their sorted forms are equal: "listen" and "silent"
// both give "eilnst".
std::string Sorted(std::string s) {
  std::sort(s.begin(), s.end());
  return s;
}

// Letters with their counts in order of first occurrence.
void AddCounts(const std::string& text, std::vector<char>& order, std::map<char, int>& counts) {
  std::map<char, int> own;
  for (char c : text) ++own[c];
  for (char c : text)
    if (std::find(order.begin(), order.end(), c) == order.end()) order.push_back(c);
  // Takes the larger count, not the sum, because one wheel letter can serve both words: "noon"
  // then "moon" gives n 2, o 2, m 1, so five letters instead of eight.
  for (auto& [c, n] : own) counts[c] = std::max(counts[c], n);
}

}  // namespace

// The dictionary is held by reference and must outlive the board. A negative size yields no cells
// instead of a huge unsigned count.
LevelEditorBoard::LevelEditorBoard(const WordFreqDictionary& dictionary, int32_t columns, int32_t rows)
    : _dictionary(dictionary),
      _boardColumns(columns),
      _boardRows(rows),
      _boardCells(size_t(std::max(columns, 0)) * size_t(std::max(rows, 0))) {}

const std::string* LevelEditorBoard::GetBoardCell(int32_t row, int32_t column) const {
  const int64_t index = int64_t(row) * _boardColumns + column;
  if (row < 0 || column < 0 || index >= static_cast<int64_t>(_boardCells.size())) return nullptr;
  return &_boardCells[size_t(index)];
}

void LevelEditorBoard::AddRow() {
  // Cells are stored row after row, so growing or shrinking the vector at its end touches the
  // bottom row alone and the other cells keep their index.
  ++_boardRows;
  _boardCells.resize(size_t(_boardRows) * size_t(std::max(_boardColumns, 0)));
}

bool LevelEditorBoard::RemoveRow() {
  if (_boardRows < 2) return false;
  --_boardRows;
  _boardCells.resize(size_t(_boardRows) * size_t(std::max(_boardColumns, 0)));
  return true;
}

void LevelEditorBoard::EmptyBoard() {
  for (auto& cell : _boardCells) cell.clear();
}

std::string LevelEditorBoard::GetCellText(int32_t row, int32_t column) const {
  if (row < 0 || column < 0 || row >= _boardRows || column >= _boardColumns) return {};
  return _boardCells[size_t(row * _boardColumns + column)];
}

void LevelEditorBoard::SetCellText(int32_t row, int32_t column, const std::string& text) {
  // A write outside the grid is dropped without a message; DefaultPyramid counts on this when the
  // grid has fewer than five rows.
  if (row < 0 || column < 0 || row >= _boardRows || column >= _boardColumns) return;
  Cell(row, column) = text;
}

void LevelEditorBoard::SetWheelLetters(const std::string& letters) {
  SetInputWord(letters);
  OnCheckPossibleWords();
}

void LevelEditorBoard::SetBoardCells(const std::vector<std::vector<std::string>>& boardData, int32_t rows,
                                     int32_t columns) {
  // Copies the part that overlaps the grid, and rows may differ in length. Cells beyond the data
  // keep their old text, so callers empty the board first.
  for (int32_t r = 0; r < rows && r < _boardRows && size_t(r) < boardData.size(); ++r)
    for (int32_t c = 0; c < columns && c < _boardColumns && size_t(c) < boardData[size_t(r)].size(); ++c)
      Cell(r, c) = TextCase::ToLower(boardData[size_t(r)][size_t(c)]);
}

bool LevelEditorBoard::FillBoardCells(const std::vector<CrossWord>& crossWords) {
  for (const auto& word : crossWords) {
    for (int32_t i = 0; i < word.Length(); ++i) {
      const int32_t column = word.Position.x + (word.Direction == WordDirection::HORIZONTAL ? i : 0);
      const int32_t row = word.Position.y + (word.Direction == WordDirection::VERTICAL ? i : 0);
      if (row >= _boardRows || column >= _boardColumns || row < 0 || column < 0) {
        // Letters written before this point stay on the grid; nothing is rolled back.
        AppendLogText(
            Lanternfold::Utils::Format("Word {0} doesn't fit in the board", TextCase::ToUpper(word.Word)));
        return false;
      }
      Cell(row, column) = TextCase::ToUpper(std::string(1, word.Word[size_t(i)]));
    }
  }
  return true;
}

// Rebuilds all results from the cells. Rows are scanned before columns, so when a word stands in
// both directions the horizontal one is accepted and the vertical one counts as a repeat.
void LevelEditorBoard::ValidateBoardWords(bool /*validateAll*/) {
  _crossWords.clear();
  _invalidCrossWords.clear();
  _wordsFoundInBoard.clear();
  _longestBoardWord.clear();
  for (int32_t r = 0; r < _boardRows; ++r) {
    int32_t c = 0;
    while (c < _boardColumns) {
      if (Cell(r, c).empty()) {
        ++c;
        continue;
      }
      const int32_t start = c;
      std::string text;
      while (c < _boardColumns && !Cell(r, c).empty()) text += Cell(r, c++);
      ValidateWord(CrossWord(text, start, r, WordDirection::HORIZONTAL), _wordsFoundInBoard);
    }
  }
  for (int32_t c = 0; c < _boardColumns; ++c) {
    int32_t r = 0;
    while (r < _boardRows) {
      if (Cell(r, c).empty()) {
        ++r;
        continue;
      }
      const int32_t start = r;
      std::string text;
      while (r < _boardRows && !Cell(r, c).empty()) text += Cell(r++, c);
      ValidateWord(CrossWord(text, c, start, WordDirection::VERTICAL), _wordsFoundInBoard);
    }
  }
}

void LevelEditorBoard::ValidateWord(const CrossWord& crossWord, std::unordered_set<std::string>& wordsFound) {
  // Each letter of a horizontal word is also a vertical run of at least one cell, so single cells
  // must not count as words.
  if (crossWord.Length() < 2) return;
  const std::string w = TextCase::ToLower(crossWord.Word);
  // A run is invalid when it is too short, already found or unknown to the dictionary: two letters
  // fail against KMinWordSize 3, and so does a second "cat".
  const bool invalid =
      static_cast<int32_t>(w.size()) < KMinWordSize || wordsFound.count(w) != 0 || !_dictionary.Contains(w);
  if (invalid) {
    _invalidCrossWords.push_back(crossWord);
  } else {
    wordsFound.insert(w);
    _crossWords.push_back(crossWord);
  }
  // Runs that failed the check above take part here too.
  if (w.size() > _longestBoardWord.size()) {
    _longestBoardWord = w;
  } else if (w.size() == _longestBoardWord.size() && Sorted(_longestBoardWord) != Sorted(crossWord.Word)) {
    // Each side counts by its dictionary entry under its exact text, or as the current letters.
    const auto& entries = _dictionary.WordToFrequencies();
    const bool currentKnown = entries.count(_longestBoardWord) != 0;
    const bool wordKnown = entries.count(crossWord.Word) != 0;
    std::vector<char> order;
    std::map<char, int> counts;
    AddCounts(currentKnown ? entries.at(_longestBoardWord)->Text : _longestBoardWord, order, counts);
    AddCounts(wordKnown ? entries.at(crossWord.Word)->Text : _longestBoardWord, order, counts);
    std::string merged;
    for (char c : order) merged += std::string(size_t(counts[c]), c);
    _longestBoardWord = merged;
  }
}

void LevelEditorBoard::GetBoardLimits(int32_t& minX, int32_t& minY, int32_t& maxX, int32_t& maxY) const {
  // Starts with the limits crossed over. With no filled cell on a 10-column grid, minX stays 10
  // and maxX 0, which is how GetCurrentLevelLayoutData recognises an empty board.
  minX = _boardColumns;
  minY = _boardRows;
  maxX = 0;
  maxY = 0;
  for (int32_t r = 0; r < _boardRows; ++r)
    for (int32_t c = 0; c < _boardColumns; ++c)
      if (!_boardCells[size_t(r * _boardColumns + c)].empty()) {
        minX = std::min(minX, c);
        minY = std::min(minY, r);
        maxX = std::max(maxX, c);
        maxY = std::max(maxY, r);
      }
}

LevelLayoutData LevelEditorBoard::GetCurrentLevelLayoutData() const {
  LevelLayoutData layout;
  // The wheel letters come from _longestBoardWord, not from _inputWord, so that field must be up
  // to date before the call.
  for (char c : TextCase::ToUpper(_longestBoardWord)) layout.letters.emplace_back(1, c);
  int32_t minX, minY, maxX, maxY;
  GetBoardLimits(minX, minY, maxX, maxY);
  if (minX > maxX) return layout;
  // From (0, 0), rows above and cells left of the box as "", so positions and items stay put.
  layout.board.assign(size_t(maxY + 1), std::vector<std::string>(size_t(maxX + 1)));
  for (int32_t r = minY; r <= maxY; ++r)
    for (int32_t c = minX; c <= maxX; ++c)
      layout.board[size_t(r)][size_t(c)] = TextCase::ToUpper(_boardCells[size_t(r * _boardColumns + c)]);
  return layout;
}

void LevelEditorBoard::SetUpButtons() {
  // Most frequent words first; words of equal frequency keep the order in which they were added.
  std::stable_sort(_wordButtons.begin(), _wordButtons.end(), [](const WordButton& a, const WordButton& b) {
    return a.Word->Frequency > b.Word->Frequency;
  });
}

void LevelEditorBoard::OnCheckPossibleWords() {
  _longestBoardWord = Trim(_inputWord);
  _wordButtons.clear();
  const WordFreq letters(_longestBoardWord, 0);
  for (const auto& word : _dictionary.WordsList()) {
    // A word longer than the letters cannot be spelled from them, so this cheap test spares the
    // letter comparison.
    if (word->Text.size() > _longestBoardWord.size()) continue;
    if (WordFreqExtensions::CanBeGeneratedBy(*word, letters)) _wordButtons.push_back({word, false});
  }
  SetUpButtons();
  // At first only the wheel word itself is selected; if the letters are not a listed word, nothing
  // is.
  for (auto& button : _wordButtons) button.Selected = Trim(button.Word->Text) == _longestBoardWord;
}

// Takes the list as given, with no check against the letters, and selects all of it, so the next
// TryGenerateBoard tries to place each word.
void LevelEditorBoard::SetChosenWordList(const std::vector<std::shared_ptr<WordFreq>>& words) {
  _longestBoardWord = Trim(_inputWord);
  _wordButtons.clear();
  for (const auto& word : words) _wordButtons.push_back({word, false});
  SetUpButtons();
  for (auto& button : _wordButtons) button.Selected = true;
}

void LevelEditorBoard::CheckLettersUsed() {
  _longestBoardWord = TextCase::ToLower(MasterWordHelper::FindMasterWord(_crossWords, _invalidCrossWords));
  // Compares letters regardless of order, so a wheel that was merely shuffled keeps its
  // arrangement and its word list.
  if (Sorted(_longestBoardWord) != Sorted(_inputWord)) {
    _inputWord = _longestBoardWord;
    OnCheckPossibleWords();
  }
  ReMarkPossibleWords();
}

void LevelEditorBoard::ReMarkPossibleWords() {
  // The set holds lower-cased words, so a button matches only if its Text is lower-case as well.
  for (auto& button : _wordButtons) button.Selected = _wordsFoundInBoard.count(button.Word->Text) != 0;
}

bool LevelEditorBoard::GetRandomMasterWord(int32_t numLetters, float minFreq, int32_t numWords) {
  auto it = _dictionary.ByLength().find(numLetters);
  if (it == _dictionary.ByLength().end()) return false;
  // A shuffled copy: the dictionary's own order stays, so one pick does not steer the next.
  std::vector<std::shared_ptr<WordFreq>> candidates = it->second;
  ListExtensions::Shuffle(candidates);
  for (const auto& candidate : candidates) {
    // A minimum of 0.1 or less switches the frequency filter off.
    if (minFreq > 0.1f && candidate->Frequency < minFreq) continue;
    int32_t count = 0;
    for (const auto& word : _dictionary.WordsList()) {
      if (word->Text.size() > candidate->Text.size()) continue;
      // Counting stops once numWords is reached, since the exact total is not needed. The
      // candidate itself is in the running too.
      if (WordFreqExtensions::CanBeGeneratedBy(*word, *candidate) && ++count >= numWords) break;
    }
    if (count < numWords) continue;
    _inputWord = candidate->Text;
    OnCheckPossibleWords();
    return true;
  }
  return false;
}

void LevelEditorBoard::AddRandomWordsToBoardImpl(int32_t wordsToAdd, float minFreq) {
  // Shuffles indices instead of the buttons, so the list keeps its frequency order.
  std::vector<size_t> shuffled(_wordButtons.size());
  for (size_t i = 0; i < shuffled.size(); ++i) shuffled[i] = i;
  ListExtensions::Shuffle(shuffled);
  const std::string master = Trim(_longestBoardWord);
  for (auto& button : _wordButtons)
    if (button.Selected && Trim(button.Word->Text) != master) button.Selected = false;
  int32_t added = 0;
  for (size_t index : shuffled) {
    // The master word takes one of the places: wordsToAdd 5 selects at most four more.
    if (added >= wordsToAdd - 1) break;
    auto& button = _wordButtons[index];
    if (button.Selected) continue;
    if (minFreq > 0.1f && button.Word->Frequency < minFreq) continue;
    button.Selected = true;
    ++added;
  }
}

bool LevelEditorBoard::TryGenerateBoard() {
  EmptyBoard();
  // The log is cleared on each attempt, so after GenerateBoard it describes the last attempt
  // alone.
  CleanLogText();
  std::vector<std::string> words;
  for (const auto& button : _wordButtons)
    if (button.Selected) words.push_back(button.Word->Text);
  _generatedWords = CrossWordGenerator::Generate(words, _boardColumns, _boardRows, _layoutWeights);
  _crossWords = _generatedWords;
  // The min keeps the unsigned difference from wrapping: 6 selected and 4 placed gives 2, and more
  // placed than selected gives 0.
  const size_t missing = words.size() - std::min(words.size(), _generatedWords.size());
  if (missing > 0)
    AppendLogText(Lanternfold::Utils::Format("Missing {0} word/s from the words selected",
                                             static_cast<int32_t>(missing)));
  const bool filled = FillBoardCells(_generatedWords);
  // Neighbouring words can form runs nobody selected, so the grid is scanned as it stands and one
  // invalid run fails the attempt.
  ValidateBoardWords(true);
  return filled && missing == 0 && IsValidBoard();
}

bool LevelEditorBoard::GenerateBoard() {
  for (int32_t attempt = 0; attempt < kGenerateBoardAttempts; ++attempt)
    if (TryGenerateBoard()) return true;
  return false;
}

void LevelEditorBoard::AppendLogText(const std::string& message) {
  _logText = _logText.empty() ? message : _logText + "\n" + message;
}
