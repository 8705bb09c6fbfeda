#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "game/level-editor/CrossWord.hpp"
#include "game/level-editor/CrossWordGenerator.hpp"
#include "game/level-editor/IEditorGrid.hpp"
#include "game/level-editor/LevelLayoutData.hpp"

class WordFreq;
class WordFreqDictionary;

// The level editor's grid and word lists without widgets: the wheel letters, the possible words
// with their board selection, the grid's cells and the checks and generation steps that run on
// them. The editor screen shows this model.
class LevelEditorBoard : public IEditorGrid {
 public:
  static constexpr int32_t KMinWordSize = 3;
  static constexpr int32_t KMaxWordSize = 8;
  static constexpr int32_t kGenerateBoardAttempts = 10;

  // One entry of the possible-word list.
  struct WordButton {
    std::shared_ptr<WordFreq> Word;
    bool Selected = false;
  };

  LevelEditorBoard(const WordFreqDictionary& dictionary, int32_t columns, int32_t rows);

  int32_t Columns() const override { return _boardColumns; }
  int32_t Rows() const override { return _boardRows; }
  // "" for an empty cell; none outside the grid.
  const std::string* GetBoardCell(int32_t row, int32_t column) const;
  void SetLayoutWeights(const LayoutWeights& weights) { _layoutWeights = weights; }
  // A row of empty cells at the bottom; the bottom row taken off (never the last one).
  void AddRow();
  bool RemoveRow();

  void EmptyBoard() override;
  std::string GetCellText(int32_t row, int32_t column) const override;
  void SetCellText(int32_t row, int32_t column, const std::string& text) override;
  // SetInputWord, then OnCheckPossibleWords.
  void SetWheelLetters(const std::string& letters) override;
  // Cell (r, c) takes boardData[r][c] lower-cased.
  void SetBoardCells(const std::vector<std::vector<std::string>>& boardData, int32_t rows, int32_t columns);
  // Writes the words upper-cased; false (logged) at the first letter that falls outside the grid.
  bool FillBoardCells(const std::vector<CrossWord>& crossWords);
  // Scans every run of two or more letters, rows then columns, into the valid and invalid words.
  void ValidateBoardWords(bool validateAll);
  void ValidateWord(const CrossWord& crossWord, std::unordered_set<std::string>& wordsFound);
  void GetBoardLimits(int32_t& minX, int32_t& minY, int32_t& maxX, int32_t& maxY) const;
  LevelLayoutData GetCurrentLevelLayoutData() const;

  const std::string& InputWord() const { return _inputWord; }
  void SetInputWord(std::string letters) { _inputWord = std::move(letters); }
  void OnCheckPossibleWords();
  void SetChosenWordList(const std::vector<std::shared_ptr<WordFreq>>& words);
  void CheckLettersUsed();
  void ReMarkPossibleWords();

  // The first word of numLetters letters (in a shuffled order) that spells at least numWords words;
  // false, changing nothing, when none does.
  bool GetRandomMasterWord(int32_t numLetters, float minFreq, int32_t numWords);
  void AddRandomWordsToBoardImpl(int32_t wordsToAdd, float minFreq);
  [[nodiscard]] bool TryGenerateBoard();
  // Up to ten attempts, stopping at the first that succeeds.
  bool GenerateBoard();

  void AppendLogText(const std::string& message);
  void CleanLogText() { _logText.clear(); }
  // The log as the designer edited it in the screen's box.
  void SetLogText(std::string text) { _logText = std::move(text); }
  const std::string& LogText() const { return _logText; }

  const std::vector<WordButton>& WordButtons() const { return _wordButtons; }
  std::vector<WordButton>& WordButtons() { return _wordButtons; }
  const std::vector<CrossWord>& CrossWords() const { return _crossWords; }
  const std::vector<CrossWord>& InvalidCrossWords() const { return _invalidCrossWords; }
  bool IsValidBoard() const { return _invalidCrossWords.empty(); }
  const std::string& LongestBoardWord() const { return _longestBoardWord; }
  const std::unordered_set<std::string>& WordsFoundInBoard() const { return _wordsFoundInBoard; }
  // The words last handed to the crossword generator and what it placed.
  const std::vector<CrossWord>& GeneratedWords() const { return _generatedWords; }

 private:
  std::string& Cell(int32_t row, int32_t column) { return _boardCells[size_t(row * _boardColumns + column)]; }
  void SetUpButtons();

  const WordFreqDictionary& _dictionary;
  int32_t _boardColumns;
  int32_t _boardRows;
  std::vector<std::string> _boardCells;
  LayoutWeights _layoutWeights;
  std::string _inputWord;
  std::vector<WordButton> _wordButtons;
  std::vector<CrossWord> _crossWords;
  std::vector<CrossWord> _invalidCrossWords;
  std::vector<CrossWord> _generatedWords;
  std::unordered_set<std::string> _wordsFoundInBoard;
  std::string _longestBoardWord;
  std::string _logText;
};
