#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/level-editor/LevelLayoutData.hpp"

class AlphabetConstraints;
class WordDescription;
class WordFreq;
class WordFreqDictionary;

// The answer of a master-candidate callback.
enum class ContinueIteration : int32_t { False = 0, True = 1 };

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
  // One value per record, in order; -1 for a record without a layout or letters, so the positions
  // stay those of the levels.
  static std::vector<int64_t> BuildUsedMasterWordsList(const std::vector<LevelEditor::LevelData>& table,
                                                       const WordFreqDictionary& dictionary);

  using WordList = std::vector<std::shared_ptr<WordFreq>>;
  using PossibleWords = std::map<int32_t, WordList>;
  using CandidateCallback =
      std::function<ContinueIteration(const std::shared_ptr<WordFreq>& candidate, PossibleWords& possible)>;

  // (10 - frequency) cubed: a word of frequency 10 is the easiest.
  static float ComputeWordDifficulty(float frequency);
  static float ComputeWordDifficulty(const WordFreq& word);
  // Calls func for every usable master word of numLetters letters, in a shuffled order (the
  // engine's generator), until it answers False.
  static void ForeachMasterCandidates(const WordFreqDictionary& wordFreqDictionary, int32_t numLetters,
                                      const std::vector<int64_t>& masterWords,
                                      const std::map<int32_t, int32_t>& wordLengthToCount, float minFrequency,
                                      int32_t level, const WordList& forbiddenLettersList,
                                      const CandidateCallback& func);
  // For each description the possible word of its length nearest to its difficulty, then the
  // master word in place of the nearest chosen word of its length.
  static WordList SelectBestWords(const WordFreqDictionary& dictionary,
                                  const std::vector<WordDescription>& wordList,
                                  const std::shared_ptr<WordFreq>& masterWord, PossibleWords& possibleWords);
  static void AddMasterWord(const std::shared_ptr<WordFreq>& masterWord, WordList& result,
                            PossibleWords& possibleWords);
  static std::vector<WordDescription> MakeWordToFoundList(const WordList& words);
  // One bit per character (its code modulo 64): a word's set lies within the set of any word
  // that spells it.
  static uint64_t LetterSet(const WordFreq& word);
  // Length in characters (code points).
  static int32_t WordLength(const std::string& text);
};
