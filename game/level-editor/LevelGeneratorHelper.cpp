/*
 * Turns a word into a number built from its sorted letters, so that anagrams compare equal, and
 * uses it to keep master words from repeating in nearby levels. The search hands its callback each
 * usable master word together with the dictionary words spellable from it, grouped by length.
 * Selection then takes words out of those groups to match the wanted lengths and difficulties, and
 * makes sure the master word is among them. No state is kept here between calls; the groups carry
 * what is still unused.
 */
#include "game/level-editor/LevelGeneratorHelper.hpp"

#include <algorithm>
#include <cmath>
#include <optional>

#include "framework/utils/TextCase.hpp"
#include "game/features/ListExtensions.hpp"
#include "game/level-editor/WordFreq.hpp"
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
  // The window is clipped to the list: with 500 entries, level 30 looks at positions 0 to 130 and
  // level 450 at 350 to 499. An empty list gives an upper end of -1, so the loop does not run and
  // the answer is false.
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
    if (!record.layout || record.layout->letters.empty())
      values.push_back(-1);
    else
      values.push_back(GetOrderedWordValue(dictionary, *record.layout));
  }
  return values;
}

int32_t LevelGeneratorHelper::WordLength(const std::string& text) {
  int32_t count = 0;
  // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted: "é" is the two
  // bytes C3 A9 and counts as 1.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++count;
  return count;
}

float LevelGeneratorHelper::ComputeWordDifficulty(float frequency) {
  // Cubing widens the gaps between rare words: frequencies 9 and 8 give 1 and 8, while 2 and 1
  // give 512 and 729. A frequency above 10 gives a negative result.
  const float d = kWordMaxFrequency - frequency;
  return d * d * d;
}

float LevelGeneratorHelper::ComputeWordDifficulty(const WordFreq& word) {
  return ComputeWordDifficulty(word.Frequency);
}

void LevelGeneratorHelper::ForeachMasterCandidates(
    const WordFreqDictionary& wordFreqDictionary, int32_t numLetters, const std::vector<int64_t>& masterWords,
    const std::map<int32_t, int32_t>& wordLengthToCount, float minFrequency, int32_t level,
    const WordList& forbiddenLettersList, const CandidateCallback& func) {
  auto it = wordFreqDictionary.ByLength().find(numLetters);
  if (it == wordFreqDictionary.ByLength().end()) return;
  // The words above the minimum, each with the set of its letters: a word whose set is not within
  // the candidate's is passed over before its letters are counted.
  struct Entry {
    uint64_t letters;
    int32_t length;
    // Points into the dictionary's word list without owning the word, so that list must not change
    // while the callback runs.
    const std::shared_ptr<WordFreq>* word;
  };
  std::vector<Entry> entries;
  for (const auto& word : wordFreqDictionary.WordsList()) {
    // Strict here, unlike the candidate test below: with a minimum of 3, a word of frequency
    // exactly 3 can be a master word and yet be missing from its own possible words.
    if (!(word->Frequency > minFrequency)) continue;
    const int32_t length = WordLength(word->Text);
    if (length <= numLetters) entries.push_back({LetterSet(*word), length, &word});
  }
  // A shuffled copy: the dictionary's own order is what other tools read.
  WordList candidates = it->second;
  ListExtensions::Shuffle(candidates);
  for (const auto& candidate : candidates) {
    bool forbidden = false;
    for (const auto& word : forbiddenLettersList)
      if (word && WordFreqExtensions::CanBeGeneratedBy(*candidate, *word)) forbidden = true;
    if (forbidden || candidate->Frequency < minFrequency ||
        IsNearSameMasterWord(masterWords, candidate->Text, wordFreqDictionary.Alphabet(), level))
      continue;
    PossibleWords possible;
    for (int32_t length = 0; length <= numLetters; ++length) possible[length];
    const uint64_t letters = LetterSet(*candidate);
    // The bit test is only a quick refusal; the letter counts decide. For the candidate "note",
    // the word "noon" passes the bit test but needs two n's and two o's, so it is refused.
    for (const auto& entry : entries)
      if ((entry.letters & ~letters) == 0 && WordFreqExtensions::CanBeGeneratedBy(**entry.word, *candidate))
        possible[entry.length].push_back(*entry.word);
    bool usable = true;
    for (const auto& [length, count] : wordLengthToCount) {
      if (count == 0) continue;
      // A wanted length above numLetters has no list, which rules the candidate out just as too
      // few words do.
      auto slot = possible.find(length);
      if (slot == possible.end() || int32_t(slot->second.size()) < count) usable = false;
    }
    if (usable && func(candidate, possible) == ContinueIteration::False) return;
  }
}

uint64_t LevelGeneratorHelper::LetterSet(const WordFreq& word) {
  uint64_t set = 0;
  // Characters 64 apart share a bit, as 'a' (97) and '!' (33) do. That can only let an unfit word
  // through to the full count, not refuse a fitting one.
  for (const auto& [character, count] : word.CharCount) set |= uint64_t(1) << (uint32_t(character) % 64);
  return set;
}

LevelGeneratorHelper::WordList LevelGeneratorHelper::SelectBestWords(
    const WordFreqDictionary&, const std::vector<WordDescription>& wordList,
    const std::shared_ptr<WordFreq>& masterWord, PossibleWords& possibleWords) {
  WordList result;
  for (const auto& description : wordList) {
    const float target = ComputeWordDifficulty(description.WordFrequency);
    auto slot = possibleWords.find(description.Length);
    if (slot == possibleWords.end() || slot->second.empty()) continue;
    auto& words = slot->second;
    size_t best = 0;
    // For a wanted frequency of 7 the target is 27; words of frequency 8 and 6 score 8 and 64, so
    // the first wins, 19 away against 37. On a tie the earlier word stays. The winner leaves the
    // list, so a later description cannot take the same entry.
    for (size_t i = 1; i < words.size(); ++i)
      if (std::abs(ComputeWordDifficulty(*words[i]) - target) <
          std::abs(ComputeWordDifficulty(*words[best]) - target))
        best = i;
    result.push_back(words[best]);
    words.erase(words.begin() + std::ptrdiff_t(best));
  }
  AddMasterWord(masterWord, result, possibleWords);
  return result;
}

void LevelGeneratorHelper::AddMasterWord(const std::shared_ptr<WordFreq>& masterWord, WordList& result,
                                         PossibleWords& possibleWords) {
  const int32_t length = WordLength(masterWord->Text);
  const std::string master = Lanternfold::Utils::TextCase::ToLower(masterWord->Text);
  std::optional<size_t> nearest;
  const float difficulty = ComputeWordDifficulty(*masterWord);
  for (size_t i = 0; i < result.size(); ++i) {
    if (WordLength(result[i]->Text) != length) continue;
    if (Lanternfold::Utils::TextCase::ToLower(result[i]->Text) == master) return;
    if (!nearest || std::abs(ComputeWordDifficulty(*result[i]) - difficulty) <
                        std::abs(ComputeWordDifficulty(*result[*nearest]) - difficulty))
      nearest = i;
  }
  // No chosen word of the master's length (the descriptions had none): the master word is added.
  if (nearest) {
    // The replaced word returns to the possible words before the erase, while its index still
    // points at it.
    possibleWords[length].push_back(result[*nearest]);
    result.erase(result.begin() + std::ptrdiff_t(*nearest));
  }
  result.push_back(masterWord);
}

std::vector<WordDescription> LevelGeneratorHelper::MakeWordToFoundList(const WordList& words) {
  std::vector<WordDescription> descriptions;
  for (const auto& word : words) descriptions.emplace_back(WordLength(word->Text), word->Frequency);
  return descriptions;
}
