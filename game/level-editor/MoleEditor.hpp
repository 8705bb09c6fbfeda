#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IEditorGrid;
class WordFreq;
class WordFreqDictionary;

// The whack-a-mole generator. Its form on the editor grid: the mole count in cell (0, 0), the base
// word in row 1, and from row 2 one row per word (a dictionary word the base spells stays; any other
// row, "X" marks for instance, asks for a word of its length). It completes the words and writes the
// level's letters and mode data, or reads such mode data back onto the grid.
class MoleEditor {
 public:
  static constexpr int32_t _kBaseWordRow = 1;
  static constexpr const char* kFailed = "failed";

  explicit MoleEditor(IEditorGrid& levelEditorController) : _levelEditorController(levelEditorController) {}
  void SetWordFreq(const WordFreqDictionary* dictionary) { _wordFreqDictionary = dictionary; }

  // The export text, or "failed" (logged) when the count, the base word or some entry is missing.
  std::string Generate(float minFreq, int32_t boardColumns);
  // Cell (0, 0) as a decimal integer; none otherwise.
  std::optional<int32_t> GetMoleCount() const;
  std::shared_ptr<WordFreq> GenerateBaseWord(int32_t boardColumns,
                                             std::vector<std::shared_ptr<WordFreq>>& words,
                                             std::vector<int32_t>& wantedSize) const;
  void GenerateWantedSizesList(int32_t boardColumns, std::vector<int32_t>& wantedSize,
                               std::vector<std::shared_ptr<WordFreq>>& words) const;
  // Completes every entry from 1 on; false when some entry found no word (it is left empty).
  bool GenerateWordsList(float minFreq, const std::vector<int32_t>& wantedSize, const WordFreq& baseWord,
                         std::vector<std::shared_ptr<WordFreq>>& list) const;
  void FillBoardCells(const std::vector<std::shared_ptr<WordFreq>>& words,
                      const std::vector<int32_t>& wantedSize);
  static bool IsWordInList(const std::string& word, const std::vector<std::shared_ptr<WordFreq>>& words);

  static std::string GenerateExport(int32_t moleCount, const std::string& baseWord,
                                    const std::vector<std::shared_ptr<WordFreq>>& words);
  static std::string CreateMainData(const std::string& baseWord);
  static std::string CreateModeData(int32_t moleCount, const std::vector<std::shared_ptr<WordFreq>>& words);

  // Puts whack-a-mole mode data (the text after the tab) back on the grid; false, changing nothing,
  // for any other text.
  bool Import(const std::string& text);

 private:
  std::string RowText(int32_t row, int32_t boardColumns) const;

  IEditorGrid& _levelEditorController;
  const WordFreqDictionary* _wordFreqDictionary = nullptr;
};
