#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class WordFreq;
class WordFreqDictionary;

// The pyramid generator: a chain of five words of 7, 6, 5, 4 and 3 letters, each spelled from the
// letters of the one before, and a board with an eight-letter wheel. Draws from the engine's
// generator.
class PyramidEditor {
 public:
  static constexpr int32_t _kPyramidHeight = 5;
  static constexpr int32_t _kPyramidBaseSize = 7;
  // Seven-letter words drawn before the search gives up: without a chain it would never end.
  static constexpr int32_t kMaxFirstWords = 1000;
  static constexpr const char* kFailed = "failed";

  PyramidEditor();
  void SetWordFreq(const WordFreqDictionary* dictionary) { _wordFreqDictionary = dictionary; }
  // minFreq <= the word's frequency.
  static bool IsPickable(const WordFreq& word, float minFreq);

  // A new chain in LastWords (longest first) and its export text; "failed" with LastWords empty
  // (logged) when no chain turns up within the bound.
  std::string Generate(float minFreq);
  // Depth-first: extends the chain to five words or leaves it as it was.
  void AddWord(std::vector<std::shared_ptr<WordFreq>>& generatedList, float minFreq);
  // The word and one a-z letter it lacks.
  std::shared_ptr<WordFreq> CreateBaseWord(const WordFreq& word) const;
  static std::string CheckPlurals(const std::vector<std::shared_ptr<WordFreq>>& generatedList);
  static std::string CreateExportString(const std::vector<std::shared_ptr<WordFreq>>& generatedList,
                                        const WordFreq& baseWord);
  static std::string GenerateLetterList(const std::string& baseWord, int32_t count);
  static std::string GenerateLetter(const std::string& baseWord, int32_t index);

  const std::vector<std::shared_ptr<WordFreq>>& LastWords() const { return _lastWords; }

 private:
  std::vector<std::string> _letters;
  const WordFreqDictionary* _wordFreqDictionary = nullptr;
  std::vector<std::shared_ptr<WordFreq>> _lastWords;
};
