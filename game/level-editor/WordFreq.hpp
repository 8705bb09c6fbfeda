#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>

class AlphabetConstraints;

// One word of the level tools with its usage frequency.
class WordFreq {
 public:
  // LongValue stays 0.
  WordFreq(std::string text, float freq);
  WordFreq(std::string text, float freq, const AlphabetConstraints& alphabetConstraints);

  // Equal texts (ordinal) make equal words; the hash is the text's.
  bool operator==(const WordFreq& other) const { return Text == other.Text; }
  size_t GetHashCode() const { return Text.empty() ? 0 : std::hash<std::string>()(Text); }
  // By frequency, highest first: below 0 when this word sorts before the other.
  int32_t CompareTo(const WordFreq& other) const {
    return Frequency > other.Frequency ? -1 : Frequency < other.Frequency ? 1 : 0;
  }

  std::string Text;
  float Frequency = 0;
  std::map<char32_t, int32_t> CharCount;
  int64_t LongValue = 0;
};
