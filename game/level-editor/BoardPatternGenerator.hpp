#pragma once
#include <cstdint>
#include <vector>

#include "game/level-editor/WordFreqDictionary.hpp"

// Other word-length patterns for a reference board: the same words with more letters in all, ranked
// by how little they change the lengths, or the words less some random short ones.
class BoardPatternGenerator {
 public:
  using Descriptions = std::vector<WordDescription>;

  // One candidate pattern, ordered by its penalty.
  class Pattern {
   public:
    Pattern(const Descriptions& wordsDescriptionList, const std::vector<int32_t>& combination);
    bool IsValid() const;
    int32_t CompareTo(const Pattern& other) const { return _value - other._value; }
    bool operator<(const Pattern& other) const { return CompareTo(other) < 0; }
    int32_t Value() const { return _value; }

    Descriptions WordsDescriptionList;

   private:
    int32_t _value = 0;
  };

  // RemoveWord when removeWord is 1 or more, else AddLetter. Both change the given list.
  static std::vector<Descriptions> GenerateNewPatterns(Descriptions& wordsDescriptionList, int32_t addLetters,
                                                       int32_t removeWord);
  // Sorts the list shortest first and takes removeWord random descriptions out of it, never one of the
  // two longest; the list is the one pattern. False, the list unchanged, when it holds too few
  // descriptions for that (fewer than removeWord + 2).
  static bool RemoveWord(Descriptions& wordsDescriptionList, int32_t removeWord);
  // Every valid pattern with addLetters more letters in all, best first; sorts the list longest first.
  static std::vector<Descriptions> AddLetter(Descriptions& wordsDescriptionList, int32_t addLetters);
  static int32_t CountLetters(const Descriptions& wordsDescriptionList);
  // The partitions of n, largest part first, in search order, without those with a part above 8.
  static std::vector<std::vector<int32_t>> FindCombinations(int32_t n);
  static void FindCombinationsUtil(std::vector<int32_t>& arr, int32_t index, int32_t num, int32_t reducedNum,
                                   std::vector<std::vector<int32_t>>& list);
  static void RemoveOutOfBoundsCombinations(std::vector<std::vector<int32_t>>& list);
};
