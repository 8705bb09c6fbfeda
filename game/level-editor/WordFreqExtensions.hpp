#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class AlphabetConstraints;
class WordFreq;

// The word operations of the word values and the level tools. Words are UTF-8; each code point is
// one character.
class WordFreqExtensions {
 public:
  // The word's number in the alphabet's base, lower-cased first; wraps past 64 bits.
  static int64_t ComputeLongValue(std::string_view word, const AlphabetConstraints& alphabetConstraints);
  // A character of the filter set (digits, punctuation, the replacement character) or outside the
  // alphabet; false for an empty word.
  static bool HasInvalidChar(std::string_view word, const AlphabetConstraints& alphabetConstraints);
  static std::map<char32_t, int32_t> GetCharCount(std::string_view word);
  // The characters sorted by code, duplicates kept.
  static std::string OrderLetters(std::string_view word);
  // Every character of the test word occurs in the master word at least as often.
  static bool CanBeGeneratedBy(const WordFreq& testWord, const WordFreq& masterWord);
};
