#include "game/level-editor/LevelGeneratorHelper.hpp"

#include <algorithm>

#include "framework/utils/TextCase.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"

namespace {

std::string TrimText(const std::string& s) {
  const char* ws = " \t\r\n\f\v";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  return s.substr(b, s.find_last_not_of(ws) - b + 1);
}

}  // namespace

bool LevelGeneratorHelper::IsNearSameMasterWord(const std::vector<int64_t>& masterWords,
                                                const std::string& word,
                                                const AlphabetConstraints& alphabetConstraints,
                                                int32_t level) {
  const int64_t value = WordFreqExtensions::ComputeLongValue(WordFreqExtensions::OrderLetters(TrimText(word)),
                                                             alphabetConstraints);
  const int64_t from = std::max<int64_t>(int64_t(level) - _doNoHaveSameMasterWordInLevelCount, 0);
  const int64_t to = std::min<int64_t>(int64_t(level) + _doNoHaveSameMasterWordInLevelCount,
                                       static_cast<int64_t>(masterWords.size()) - 1);
  for (int64_t i = from; i <= to; ++i)
    if (masterWords[static_cast<size_t>(i)] == value) return true;
  return false;
}

int64_t LevelGeneratorHelper::GetOrderedWordValue(const WordFreqDictionary& dictionary,
                                                  const LevelLayoutData& levelData) {
  std::string joined;
  for (const auto& letter : levelData.letters) joined += letter;
  const std::string sorted = WordFreqExtensions::OrderLetters(Lanternfold::Utils::TextCase::ToLower(joined));
  return WordFreqExtensions::ComputeLongValue(sorted, dictionary.Alphabet());
}

std::vector<int64_t> LevelGeneratorHelper::BuildUsedMasterWordsList(
    const std::vector<LevelEditor::LevelData>& table, const WordFreqDictionary& dictionary) {
  std::vector<int64_t> values;
  for (const auto& record : table) {
    if (!record.layout || record.layout->letters.empty()) continue;
    values.push_back(GetOrderedWordValue(dictionary, *record.layout));
  }
  return values;
}
