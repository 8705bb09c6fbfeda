#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

class LevelEditorBoard;
class WordFreq;
namespace LevelEditor {
struct SectionData;
}

// In which levels each word of a level table stands, and how worn a word is in a given level.
class WordUseHelper {
 public:
  // A level record by its words, as the board check reports them.
  struct LevelWords {
    int32_t LevelId = 0;
    std::vector<std::string> Words;
  };

  static constexpr float _kRepeatLevelLimit = 50.0f;

  // Rebuilds the table from the records, in order.
  static void Init(const std::vector<LevelWords>& records);
  // From a level table: each record without custom data and with letters and a board that fits
  // goes on the emptied editor board, whose words found count for its level. The editor board is
  // left showing the last board read.
  static void Init(const LevelEditor::SectionData& sectionData, LevelEditorBoard& levelEditor);
  // Made empty and stored on first use.
  static std::vector<int32_t>& GetWordUseList(const std::string& word);
  // Each earlier use less than 50 levels back adds 50 minus the distance.
  static float ComputeWordRepeatLevel(const std::string& word, int32_t level);
  // How far the repeat level exceeds what the word's frequency tolerates, relative to the limit.
  static float ComputeWordMediocrity(const std::string& word, int32_t level, const WordFreq& wordToFrequency);

 private:
  static std::map<std::string, std::vector<int32_t>>& WordUsage();
};
