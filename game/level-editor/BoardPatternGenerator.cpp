/*
 * Derives new lists of word lengths from a given one, either by dropping random short words or by
 * spreading a larger letter total over the same number of words. For the second, AddLetter gives
 * each word the minimum length and splits the remaining letters with FindCombinations. Each split
 * becomes a Pattern that is scored by its distance from the given lengths and kept sorted. Both
 * ways reorder the caller's list, and the removal also draws from the engine's random generator.
 */
#include "game/level-editor/BoardPatternGenerator.hpp"

#include <algorithm>

#include "framework/utils/ListExtensions.hpp"
#include "game/level-editor/LevelEditorBoard.hpp"
#include "platform/engyn/core/Random.hpp"

namespace {
constexpr int32_t kMin = LevelEditorBoard::KMinWordSize;
constexpr int32_t kMax = LevelEditorBoard::KMaxWordSize;
}  // namespace

BoardPatternGenerator::Pattern::Pattern(const Descriptions& wordsDescriptionList,
                                        const std::vector<int32_t>& combination)
    : WordsDescriptionList(wordsDescriptionList) {
  // Parts are matched to words by position, and words past the last part get the minimum length.
  // Given lengths 6, 4, 3 and parts 4, 1, the new lengths are 7, 4, 3 and the squared changes add
  // up to 1.
  for (size_t i = 0; i < WordsDescriptionList.size(); ++i) {
    const int32_t given = wordsDescriptionList[i].Length;
    const int32_t length = kMin + (i < combination.size() ? combination[i] : 0);
    WordsDescriptionList[i].Length = length;
    _value += (length - given) * (length - given);
  }
  // AddLetter passes the list longest first, so this penalises growth of the longest word. The
  // example above ends at 101 and ranks behind patterns that leave the first word alone, unless
  // their squared changes add up to more.
  if (!WordsDescriptionList.empty() && WordsDescriptionList[0].Length > wordsDescriptionList[0].Length)
    _value += 100;
}

// The combinations limit a part to kMax, not the resulting length, so a part of 6 gives 3 + 6 = 9
// and is dropped here.
bool BoardPatternGenerator::Pattern::IsValid() const {
  return std::all_of(WordsDescriptionList.begin(), WordsDescriptionList.end(),
                     [](const WordDescription& d) { return d.Length >= kMin && d.Length <= kMax; });
}

std::vector<BoardPatternGenerator::Descriptions> BoardPatternGenerator::GenerateNewPatterns(
    Descriptions& wordsDescriptionList, int32_t addLetters, int32_t removeWord) {
  // Removal takes precedence: addLetters is ignored when removeWord is 1 or more.
  if (removeWord >= 1) {
    if (!RemoveWord(wordsDescriptionList, removeWord)) return {};
    return {wordsDescriptionList};
  }
  return AddLetter(wordsDescriptionList, addLetters);
}

bool BoardPatternGenerator::RemoveWord(Descriptions& wordsDescriptionList, int32_t removeWord) {
  // Each removal draws from the indexes 0 to count - 3, which must not be empty.
  if (static_cast<int64_t>(wordsDescriptionList.size()) < static_cast<int64_t>(removeWord) + 2) return false;
  // Shortest first puts the two longest words at the end, outside the range drawn from below.
  std::stable_sort(wordsDescriptionList.begin(), wordsDescriptionList.end(),
                   [](const WordDescription& a, const WordDescription& b) { return a.Length < b.Length; });
  for (int32_t i = 0; i < removeWord; ++i) {
    // Read again for each removal because the list shrinks. With 5 descriptions the draw is from 0
    // to 2, and with 4 from 0 to 1.
    const int32_t count = static_cast<int32_t>(wordsDescriptionList.size());
    wordsDescriptionList.erase(wordsDescriptionList.begin() + Engyn::Random::Range(0, count - 2));
  }
  return true;
}

int32_t BoardPatternGenerator::CountLetters(const Descriptions& wordsDescriptionList) {
  int32_t total = 0;
  for (const auto& d : wordsDescriptionList) total += d.Length;
  return total;
}

std::vector<BoardPatternGenerator::Descriptions> BoardPatternGenerator::AddLetter(
    Descriptions& wordsDescriptionList, int32_t addLetters) {
  const int32_t total = CountLetters(wordsDescriptionList);
  const int32_t k = static_cast<int32_t>(wordsDescriptionList.size());
  // Longest first, to line up with the combinations, whose largest part also comes first. That
  // keeps the changes in length small.
  std::stable_sort(wordsDescriptionList.begin(), wordsDescriptionList.end(),
                   [](const WordDescription& a, const WordDescription& b) { return a.Length > b.Length; });
  // The letters left once each word has its minimum. Lengths 6, 4, 3 with one letter more give 1 +
  // 13 - 9 = 5. The sum is done in 64 bits so that a large addLetters cannot overflow before the
  // range check.
  const int64_t extra = static_cast<int64_t>(addLetters) + total - static_cast<int64_t>(k) * kMin;
  // No pattern of k words holds more than k * (8 - 3) extra letters: nothing to search then.
  if (extra < 0 || extra > static_cast<int64_t>(k) * (kMax - kMin)) return {};
  std::vector<Pattern> patterns;
  // A split with more parts than words has no place for the rest and is skipped. With extra at 0
  // the single empty split gives every word the minimum length.
  for (const auto& combination : FindCombinations(static_cast<int32_t>(extra)))
    if (static_cast<int32_t>(combination.size()) <= k)
      Lanternfold::Utils::ListExtensions::AddSorted(patterns, Pattern(wordsDescriptionList, combination));
  std::vector<Descriptions> result;
  for (const auto& pattern : patterns)
    if (pattern.IsValid()) result.push_back(pattern.WordsDescriptionList);
  return result;
}

std::vector<std::vector<int32_t>> BoardPatternGenerator::FindCombinations(int32_t n) {
  std::vector<std::vector<int32_t>> list;
  if (n < 0) return list;
  // No part is below 1, so n slots are enough for the longest split. For n = 0 the search records
  // one empty combination.
  std::vector<int32_t> arr(static_cast<size_t>(n));
  FindCombinationsUtil(arr, 0, n, n, list);
  RemoveOutOfBoundsCombinations(list);
  return list;
}

void BoardPatternGenerator::FindCombinationsUtil(std::vector<int32_t>& arr, int32_t index, int32_t num,
                                                 int32_t reducedNum,
                                                 std::vector<std::vector<int32_t>>& list) {
  if (reducedNum < 0) return;
  if (reducedNum == 0) {
    // The first `index` slots hold the parts in rising order, and the slots after them may be left
    // over from other branches. Reading backwards from the last used slot skips those and puts the
    // largest part first: slots 1, 4 become {4, 1}.
    list.emplace_back(arr.rbegin() + static_cast<ptrdiff_t>(arr.size() - size_t(index)), arr.rend());
    return;
  }
  // Parts above the longest word would be dropped afterwards; they are not searched.
  const int32_t prev = index == 0 ? 1 : arr[size_t(index - 1)];
  // Starting at the previous part keeps the parts from falling, so 5 is found as 1 + 4 but not
  // again as 4 + 1.
  for (int32_t k = prev; k <= std::min(num, kMax); ++k) {
    arr[size_t(index)] = k;
    FindCombinationsUtil(arr, index + 1, num, reducedNum - k, list);
  }
}

void BoardPatternGenerator::RemoveOutOfBoundsCombinations(std::vector<std::vector<int32_t>>& list) {
  // Runs from the back so that an erase does not shift entries still to be checked.
  for (size_t i = list.size(); i-- > 0;)
    if (std::any_of(list[i].begin(), list[i].end(), [](int32_t part) { return part > kMax; }))
      list.erase(list.begin() + static_cast<ptrdiff_t>(i));
}
