#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "game/level-editor/LevelLayoutData.hpp"

class AlphabetConstraints;
class WordFreqDictionary;

// The level generator's measures of master words.
class LevelGeneratorHelper {
 public:
  // Half-width of the window of levels whose master words may not repeat.
  static constexpr int32_t _doNoHaveSameMasterWordInLevelCount = 100;
  static constexpr float kWordMaxFrequency = 10.0f;

  // The word's sorted letters equal a master word at a position from level - 100 to level + 100.
  static bool IsNearSameMasterWord(const std::vector<int64_t>& masterWords, const std::string& word,
                                   const AlphabetConstraints& alphabetConstraints, int32_t level);
  // The value of the level's letters, joined, lower-cased and sorted.
  static int64_t GetOrderedWordValue(const WordFreqDictionary& dictionary, const LevelLayoutData& levelData);
  // One value per record with a layout and letters, in order.
  static std::vector<int64_t> BuildUsedMasterWordsList(const std::vector<LevelEditor::LevelData>& table,
                                                       const WordFreqDictionary& dictionary);
};
