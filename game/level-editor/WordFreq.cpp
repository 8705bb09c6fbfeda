/*
 * Derives a word's character counts and, given an alphabet, its numeric value.
 */
#include "game/level-editor/WordFreq.hpp"

#include "game/level-editor/WordFreqExtensions.hpp"

// Counts from Text, as the parameter is already moved from; Text must stay declared before
// CharCount.
WordFreq::WordFreq(std::string text, float freq)
    : Text(std::move(text)), Frequency(freq), CharCount(WordFreqExtensions::GetCharCount(Text)) {}

WordFreq::WordFreq(std::string text, float freq, const AlphabetConstraints& alphabetConstraints)
    : WordFreq(std::move(text), freq) {
  LongValue = WordFreqExtensions::ComputeLongValue(Text, alphabetConstraints);
}
