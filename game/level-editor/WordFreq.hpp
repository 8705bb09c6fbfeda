#pragma once
#include <cstdint>
#include <map>
#include <string>

class AlphabetConstraints;

// One word of the level tools with its usage frequency.
class WordFreq {
 public:
  // LongValue stays 0.
  WordFreq(std::string text, float freq);
  WordFreq(std::string text, float freq, const AlphabetConstraints& alphabetConstraints);

  std::string Text;
  float Frequency = 0;
  std::map<char32_t, int32_t> CharCount;
  int64_t LongValue = 0;
};
