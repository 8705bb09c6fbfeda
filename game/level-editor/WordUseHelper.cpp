/*
 * Keeps a table from each word to the levels that use it and scores how recently a word was used
 * before a given level. The table is one function-local static shared by the static methods, so an
 * Init discards what the previous one stored. The Init for a level table collects words through
 * the editor board and hands them to the Init for records.
 */
#include "game/level-editor/WordUseHelper.hpp"

#include "framework/utils/ListExtensions.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/SectionData.hpp"
#include "game/level-editor/WordFreq.hpp"

std::map<std::string, std::vector<int32_t>>& WordUseHelper::WordUsage() {
  static std::map<std::string, std::vector<int32_t>> usage;
  return usage;
}

void WordUseHelper::Init(const std::vector<LevelWords>& records) {
  WordUsage().clear();
  for (const auto& record : records)
    for (const auto& word : record.Words)
      Lanternfold::Utils::ListExtensions::AddSorted(GetWordUseList(word), record.LevelId);
}

void WordUseHelper::Init(const LevelEditor::SectionData& sectionData, LevelEditorBoard& levelEditor) {
  std::vector<LevelWords> records;
  for (const auto& record : sectionData.data) {
    if (record.hasCustomData || !record.HasBoard() || record.layout->letters.empty()) continue;
    const auto& board = record.layout->board;
    const size_t columns = board.front().size();
    // A board the grid cannot hold is not read: its cells would be cut.
    bool fits = board.size() <= size_t(levelEditor.Rows()) && columns <= size_t(levelEditor.Columns());
    for (const auto& row : board) fits = fits && row.size() == columns;
    if (!fits) continue;
    levelEditor.EmptyBoard();
    levelEditor.SetBoardCells(board, int32_t(board.size()), int32_t(columns));
    levelEditor.ValidateBoardWords(true);
    const auto& found = levelEditor.WordsFoundInBoard();
    records.push_back({record.level_id, std::vector<std::string>(found.begin(), found.end())});
  }
  Init(records);
}

std::vector<int32_t>& WordUseHelper::GetWordUseList(const std::string& word) {
  return WordUsage()[word];
}

float WordUseHelper::ComputeWordRepeatLevel(const std::string& word, int32_t level) {
  // Looked up with find because GetWordUseList would store an empty entry for an unknown word.
  auto it = WordUsage().find(word);
  if (it == WordUsage().end()) return 0;
  float repeat = 0;
  for (int32_t use : it->second) {
    // Relies on ascending levels: the first use at or past the level ends the walk, and the
    // level's own use does not count.
    if (use >= level) break;
    const float distance = static_cast<float>(level - use);
    if (distance < _kRepeatLevelLimit) repeat += _kRepeatLevelLimit - distance;
  }
  return repeat;
}

float WordUseHelper::ComputeWordMediocrity(const std::string& word, int32_t level,
                                           const WordFreq& wordToFrequency) {
  const float r = ComputeWordRepeatLevel(word, level);
  // Frequency 10 tolerates 25. For level 10 with uses at 5 and 8, r is 45 + 48 = 93, giving (93 -
  // 25) / (50 - 25) = 2.72, so results can exceed 1.
  const float b = _kRepeatLevelLimit * 0.5f * wordToFrequency.Frequency / 10.0f;
  if (r - b <= 0) return 0;
  return (r - b) / (_kRepeatLevelLimit - b);
}
