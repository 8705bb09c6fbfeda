#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "game/level-editor/WordFreq.hpp"
#include "game/model/AlphabetConstraints.hpp"

// A word's length and frequency, as the generators pass them around.
class WordDescription {
 public:
  WordDescription(int32_t length, float frequency) : WordFrequency(frequency), Length(length) {}
  float WordFrequency = 0;
  int32_t Length = 0;
};

// One language of the editor: its accents are written as their replacements before a word is read.
struct LanguageConfig {
  std::string Name;
  std::string Code;
  std::vector<std::string> Accents;
  std::vector<std::string> Replace;
};

// Values in insertion order, looked up by hash: exports of the same files give the same bytes.
class OrderedValueSet {
 public:
  bool Add(int64_t value) {
    if (!_index.insert(value).second) return false;
    _order.push_back(value);
    return true;
  }
  bool Contains(int64_t value) const { return _index.count(value) != 0; }
  size_t Count() const { return _order.size(); }
  const std::vector<int64_t>& Values() const { return _order; }

 private:
  std::vector<int64_t> _order;
  std::unordered_set<int64_t> _index;
};

// The editor's words of one language with their frequencies, from the files in "Dictionaries/" of
// the working directory, without bonus and offensive words; and the export of the language's
// word-value sets.
class WordFreqDictionary {
 public:
  static const std::vector<LanguageConfig>& LanguagesConfig();

  WordFreqDictionary();
  // The folder that holds "Dictionaries/"; the current directory when empty.
  void SetWorkingDirectory(std::string directory) { _workingDirectory = std::move(directory); }
  // Where the export writes the two value files; "{0}" becomes the language code. Paths relative to
  // the working directory unless absolute.
  void SetExportPaths(std::string wordValuesPattern, std::string offensiveValuesPattern);
  // Where the export writes the plain list of exported words ("{0}" the code); by default beside the
  // input files.
  void SetAllWordsPath(std::string pattern) { _allWordsPattern = std::move(pattern); }

  // An id past the table picks English; a negative one throws OutOfRangeError.
  std::string OnLanguageChanged(int32_t languageId);
  // "{0} word frequency file loaded with {1} words".
  std::string LoadDictionary();
  bool Contains(std::string_view word) const { return _parsedWords.count(std::string(word)) != 0; }
  // Writes the word values (accepted words of 3 to 8 letters by length, then the bonus values), the
  // offensive values and the exported words, each file replaced atomically. Fails before writing when
  // some length from 3 to 8 has no word.
  void ExportDictionary();

  void ClearDictionary();
  void LoadBonusWords();
  void LoadOffensiveWords();
  void ParseWordFrequency();
  void AddWordToDictionary(const std::string& word, float frequency, bool verbose);
  void SetLanguagePaths(const std::string& languageCode);

  const std::string& Language() const { return _currentLanguage.Name; }
  const LanguageConfig& CurrentLanguage() const { return _currentLanguage; }
  const AlphabetConstraints& Alphabet() const { return _alphabetConstraints; }
  const std::map<int32_t, std::vector<std::shared_ptr<WordFreq>>>& ByLength() const { return _byLength; }
  std::map<int32_t, std::vector<std::shared_ptr<WordFreq>>>& ByLength() { return _byLength; }
  const std::vector<std::shared_ptr<WordFreq>>& WordsList() const { return _wordsList; }
  const std::unordered_map<std::string, std::shared_ptr<WordFreq>>& WordToFrequencies() const {
    return _wordToFrequencies;
  }
  // None before the first load.
  const OrderedValueSet* BonusWords() const { return _bonusWords.get(); }
  const OrderedValueSet& OffensiveWords() const { return _offensiveWords; }

  const std::string& FrequencyFilePath() const { return _frequencyPath; }
  const std::string& BonusWordsPath() const { return _bonusWordsPath; }
  const std::string& OffensiveWordsPath() const { return _offensiveWordsPath; }
  const std::string& AllWordsPath() const { return _allWordsPath; }
  const std::string& WordValuesPath() const { return _wordValuesPath; }
  const std::string& OffensiveValuesPath() const { return _offensiveValuesPath; }

  // The text with each accent of the table, in order, written as its replacement.
  static std::string RemoveScrabbleDiacritics(const std::string& text,
                                              const std::vector<std::string>& accents,
                                              const std::vector<std::string>& replacements);

 private:
  std::vector<std::string> ReadLines(const std::string& path) const;
  std::string Resolve(const std::string& path) const;

  std::unordered_set<std::string> _parsedWords;
  std::map<int32_t, std::vector<std::shared_ptr<WordFreq>>> _byLength;
  std::vector<std::shared_ptr<WordFreq>> _wordsList;
  std::unordered_map<std::string, std::shared_ptr<WordFreq>> _wordToFrequencies;
  LanguageConfig _currentLanguage;
  std::unique_ptr<OrderedValueSet> _bonusWords;
  OrderedValueSet _offensiveWords;
  std::string _bonusWordsPath, _offensiveValuesPath, _offensiveWordsPath, _frequencyPath, _wordValuesPath,
      _allWordsPath;
  AlphabetConstraints _alphabetConstraints;

  std::string _workingDirectory;
  std::string _wordValuesPattern = "Assets/AssetBundles/Languages/WordValues_{0}.bytes";
  std::string _offensiveValuesPattern = "Assets/AssetBundles/Languages/Offensive_{0}.bytes";
  std::string _allWordsPattern;
};
