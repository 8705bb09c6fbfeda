/*
 * Loads the word list of one language from text files and exports it as numeric word values.
 * OnLanguageChanged picks the language and runs LoadDictionary, which sets the alphabet and paths,
 * empties the word containers, reads the bonus and offensive words and then the frequency file.
 * AddWordToDictionary filters each word against those two sets by numeric value, so they must be
 * loaded first and with the same alphabet. ExportDictionary works on what the last load left
 * behind.
 */
#include "game/level-editor/WordFreqDictionary.hpp"

#include <charconv>

#include "framework/base/Format.hpp"
#include "framework/io/FileUtils.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/WordValuesAsset.hpp"
#include "platform/engyn/core/Debug.hpp"
#include "platform/engyn/core/Exceptions.hpp"
#include "platform/engyn/core/Text.hpp"

using Lanternfold::IO::FileUtils;

namespace {

// Strips ASCII white space at both ends; a text of nothing else gives an empty string.
std::string Trim(std::string_view s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  const size_t e = s.find_last_not_of(ws);
  return std::string(s.substr(b, e - b + 1));
}

// Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), so "né" has three bytes but
// counts as 2. The text is expected to be valid UTF-8.
size_t CodePoints(std::string_view s) {
  size_t n = 0;
  for (unsigned char c : s)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

bool IsAbsolute(const std::string& path) {
  return !path.empty() && path.front() == '/';
}

}  // namespace

// The position in the table is the language id, so reordering entries changes what stored ids
// mean. Accents and Replace run in parallel: entry i of one is written as entry i of the other. A
// replacement may be longer than its accent, as "ß" to "ss".
const std::vector<LanguageConfig>& WordFreqDictionary::LanguagesConfig() {
  static const std::vector<LanguageConfig> table = {
      {"English", "en", {}, {}},
      {"Spanish", "es", {"á", "é", "í", "ó", "ú", "ü"}, {"a", "e", "i", "o", "u", "u"}},
      {"German", "de", {"à", "é", "ß"}, {"a", "e", "ss"}},
      {"French",
       "fr",
       {"à", "â", "ä", "æ", "ç", "é", "è", "ê", "ë", "î", "ï", "ô", "ö", "œ", "ù", "û", "ü"},
       {"a", "a", "a", "ae", "c", "e", "e", "e", "e", "i", "i", "o", "o", "oe", "u", "u", "u"}},
      {"Russian", "ru", {}, {}},
      {"Italian", "it", {"à", "è", "é", "ì", "ò", "ó", "ù"}, {"a", "e", "e", "i", "o", "o", "u"}},
      {"Portuguese",
       "pt",
       {"ã", "á", "â", "à", "å", "è", "é", "ê", "í", "î", "õ", "ó", "ô", "ú", "ü"},
       {"a", "a", "a", "a", "a", "e", "e", "e", "i", "i", "o", "o", "o", "u", "u"}},
  };
  return table;
}

WordFreqDictionary::WordFreqDictionary() = default;

void WordFreqDictionary::SetExportPaths(std::string wordValuesPattern, std::string offensiveValuesPattern) {
  _wordValuesPattern = std::move(wordValuesPattern);
  _offensiveValuesPattern = std::move(offensiveValuesPattern);
}

// With no working directory set, "Dictionaries/" becomes "./Dictionaries/".
std::string WordFreqDictionary::Resolve(const std::string& path) const {
  if (IsAbsolute(path)) return path;
  return (_workingDirectory.empty() ? std::string(".") : _workingDirectory) + "/" + path;
}

std::string WordFreqDictionary::OnLanguageChanged(int32_t languageId) {
  if (languageId < 0) throw Engyn::OutOfRangeError("Index was out of range.");
  // The table has seven entries, so id 7 and above fall back to entry 0.
  if (static_cast<size_t>(languageId) >= LanguagesConfig().size()) languageId = 0;
  _currentLanguage = LanguagesConfig()[static_cast<size_t>(languageId)];
  return LoadDictionary();
}

// The export patterns are expanded here and not in the setters, so a pattern changed after a load
// takes effect when the paths are next set. For "en" and no working directory the frequency file
// is "./Dictionaries/en_wordFreq.txt".
void WordFreqDictionary::SetLanguagePaths(const std::string& languageCode) {
  const std::string folder = Resolve("Dictionaries/") + languageCode + "_";
  _frequencyPath = folder + "wordFreq.txt";
  _bonusWordsPath = folder + "bonus_words.txt";
  _offensiveWordsPath = folder + "offensive.txt";
  _allWordsPath = _allWordsPattern.empty()
                      ? folder + "allWords.txt"
                      : Resolve(Lanternfold::Utils::Format(_allWordsPattern, languageCode));
  _wordValuesPath = Resolve(Lanternfold::Utils::Format(_wordValuesPattern, languageCode));
  _offensiveValuesPath = Resolve(Lanternfold::Utils::Format(_offensiveValuesPattern, languageCode));
}

std::string WordFreqDictionary::LoadDictionary() {
  // Comes first because the values computed by the loaders below depend on the alphabet.
  _alphabetConstraints = AlphabetConstraints::Lang().at(_currentLanguage.Code);
  SetLanguagePaths(_currentLanguage.Code);
  ClearDictionary();
  LoadBonusWords();
  LoadOffensiveWords();
  ParseWordFrequency();
  return Lanternfold::Utils::Format("{0} word frequency file loaded with {1} words", _currentLanguage.Name,
                                    static_cast<int32_t>(_wordsList.size()));
}

// The containers cleared here describe the same words and must be emptied together. The bonus and
// offensive sets are left alone, as their loaders replace them whole.
void WordFreqDictionary::ClearDictionary() {
  _parsedWords.clear();
  _wordsList.clear();
  _byLength.clear();
  _wordToFrequencies.clear();
}

// Splits at line feeds and drops one carriage return before each. Blank lines in between are kept,
// but a final line feed adds no extra line: "a\r\n\nb\n" gives "a", "" and "b".
std::vector<std::string> WordFreqDictionary::ReadLines(const std::string& path) const {
  const std::string text = FileUtils::ReadAllText(path);
  std::vector<std::string> lines;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return lines;
}

void WordFreqDictionary::LoadBonusWords() {
  // Filled aside and moved in at the end, so the former set stays in place if reading throws.
  auto set = std::make_unique<OrderedValueSet>();
  for (const auto& line : ReadLines(_bonusWordsPath))
    set->Add(WordFreqExtensions::ComputeLongValue(Trim(line), _alphabetConstraints));
  _bonusWords = std::move(set);
}

void WordFreqDictionary::LoadOffensiveWords() {
  OrderedValueSet set;
  for (const auto& line : ReadLines(_offensiveWordsPath)) {
    const std::string word = Trim(line);
    const size_t length = CodePoints(word);
    // Lengths are counted in code points, not bytes, so accented letters count once.
    if (length < size_t(LevelEditorBoard::KMinWordSize) || length > size_t(LevelEditorBoard::KMaxWordSize))
      continue;
    set.Add(WordFreqExtensions::ComputeLongValue(word, _alphabetConstraints));
  }
  _offensiveWords = std::move(set);
}

void WordFreqDictionary::ParseWordFrequency() {
  for (const auto& line : ReadLines(_frequencyPath)) {
    const size_t space = line.find(' ');
    // Only lines with exactly one space are read; "word 12.5" passes, while a line with no space
    // or with two is skipped silently.
    if (space == std::string::npos || line.find(' ', space + 1) != std::string::npos) continue;
    const std::string word = line.substr(0, space);
    const std::string freqText = line.substr(space + 1);
    float frequency = 0;
    const auto res = std::from_chars(freqText.data(), freqText.data() + freqText.size(), frequency);
    // The number must use up the rest of the line. Text such as "12x", or nothing after the space,
    // throws and ends the load, with the words added so far still in the containers.
    if (res.ec != std::errc() || res.ptr != freqText.data() + freqText.size())
      throw Engyn::FormatError("Input string was not in a correct format.");
    // Replaced before the length check, which must see the final spelling: in German "fuß" becomes
    // "fuss" and counts as 4.
    const std::string text =
        RemoveScrabbleDiacritics(word, _currentLanguage.Accents, _currentLanguage.Replace);
    const size_t length = CodePoints(text);
    if (length < size_t(LevelEditorBoard::KMinWordSize) || length > size_t(LevelEditorBoard::KMaxWordSize) ||
        WordFreqExtensions::HasInvalidChar(text, _alphabetConstraints)) {
      Engyn::Debug::LogWarning("Word '" + word + "' not added. Wrong length or it has invalid char");
      continue;
    }
    AddWordToDictionary(text, frequency, true);
  }
}

// The first entry of a text wins. In Italian "pero" and "però" both arrive as "pero", and the
// later one is dropped with its frequency.
void WordFreqDictionary::AddWordToDictionary(const std::string& word, float frequency, bool verbose) {
  if (_parsedWords.count(word) != 0) {
    if (verbose)
      Engyn::Debug::LogWarning(
          Lanternfold::Utils::Format("Word '{0}' not added. Already in the dictionary", word));
    return;
  }
  auto wordFreq = std::make_shared<WordFreq>(word, frequency, _alphabetConstraints);
  // Compared by value, which ignores case, instead of by text; this is why the word object is
  // built before the checks.
  if (_bonusWords && _bonusWords->Contains(wordFreq->LongValue)) {
    if (verbose) Engyn::Debug::LogWarning("Word '" + word + "' not added. It is a bonus word");
    return;
  }
  if (_offensiveWords.Contains(wordFreq->LongValue)) {
    if (verbose) Engyn::Debug::LogWarning("Word '" + word + "' not added. It is an offensive word");
    return;
  }
  // Reached only by accepted words. The three containers below share one object, so a change made
  // through one shows in the others.
  _parsedWords.insert(word);
  _wordsList.push_back(wordFreq);
  _wordToFrequencies[word] = wordFreq;
  _byLength[static_cast<int32_t>(CodePoints(word))].push_back(wordFreq);
}

std::string WordFreqDictionary::RemoveScrabbleDiacritics(const std::string& text,
                                                         const std::vector<std::string>& accents,
                                                         const std::vector<std::string>& replacements) {
  // With no table the text comes back unchanged; if the lists differ in length, the surplus
  // entries are ignored.
  if (accents.empty() || replacements.empty()) return text;
  std::string result = text;
  for (size_t i = 0; i < accents.size() && i < replacements.size(); ++i) {
    const std::string& accent = accents[i];
    size_t pos = 0;
    // Each accent must be non-empty, because find matches an empty one at every position and the
    // loop would not end.
    while ((pos = result.find(accent, pos)) != std::string::npos) {
      result.replace(pos, accent.size(), replacements[i]);
      // Moves past the inserted text, so it is not searched again for the same accent; accents
      // later in the table do see it.
      pos += replacements[i].size();
    }
  }
  return result;
}

void WordFreqDictionary::ExportDictionary() {
  Engyn::Debug::Log("Starting export dictionary ...");
  std::vector<int64_t> values;
  // The word list starts with the UTF-8 byte order mark.
  std::string texts = "\xEF\xBB\xBF";
  // The lengths are all checked before anything is collected, so a gap throws with no file
  // touched, and the at() below finds every key.
  for (int32_t length = LevelEditorBoard::KMinWordSize; length <= LevelEditorBoard::KMaxWordSize; ++length) {
    auto it = _byLength.find(length);
    if (it == _byLength.end() || it->second.empty())
      throw Engyn::InvalidOperationError(
          Lanternfold::Utils::Format("No word of {0} letters to export", length));
  }
  for (int32_t length = LevelEditorBoard::KMinWordSize; length <= LevelEditorBoard::KMaxWordSize; ++length) {
    for (const auto& word : _byLength.at(length)) {
      // Words whose value is zero or negative are left out of both the values and the text list.
      if (word->LongValue <= 0) continue;
      values.push_back(word->LongValue);
      texts += word->Text;
      texts += "\n";
    }
  }
  // Bonus values go into the value file but have no line in the text list.
  if (_bonusWords) values.insert(values.end(), _bonusWords->Values().begin(), _bonusWords->Values().end());
  // Both byte blocks are built before the first write, so an exception while encoding leaves the
  // files as they were.
  const auto wordValueBytes = WordValuesAsset::Write(values);
  const auto offensiveBytes = WordValuesAsset::Write(_offensiveWords.Values());
  FileUtils::WriteAllBytes(_wordValuesPath, wordValueBytes);
  FileUtils::WriteAllBytes(_offensiveValuesPath, offensiveBytes);
  FileUtils::WriteAllText(_allWordsPath, texts);
  Engyn::Debug::Log("Finished exporting dictionary");
}
