/*
 * Refills the places of a finished board with words spelled from a different master word.
 * GetNewLayout shuffles the masters of the same length, collects for each the words it can spell,
 * and hands them to TryMatchLayout, which puts crossing places close together in the order.
 * TryFillLayout then runs the backtracking Fill. One SearchBudget is passed by reference through
 * all of them, so it limits the whole search for a master and tells the caller whether the search
 * was cut short.
 */
#include "game/level-editor/BoardLayoutGenerator.hpp"

#include <algorithm>
#include <array>

#include "framework/base/Format.hpp"
#include "game/level-editor/EngineSeedScope.hpp"
#include "game/level-editor/WordFreq.hpp"
#include "game/level-editor/WordFreqDictionary.hpp"
#include "platform/engyn/core/Debug.hpp"

namespace {

using Counts = std::array<int32_t, 256>;

// Counts bytes, not characters. The loop variable is unsigned so that bytes above 127 index the
// 256 slots instead of becoming negative.
Counts CountBytes(const std::string& text) {
  Counts counts{};
  for (unsigned char c : text) ++counts[c];
  return counts;
}

// The master's letters spell the word: no byte used more often than the master holds it.
bool Spells(const Counts& master, const std::string& word) {
  // The count is raised before it is compared, so the first byte too many ends the loop: with
  // master "tea", the word "teat" fails at its second t.
  Counts used{};
  for (unsigned char c : word)
    if (++used[c] > master[c]) return false;
  return true;
}

// Depth-first over the places from `next`, backtracking in place; true once every place is filled.
bool Fill(BoardLayoutGenerator::BoardLayoutData& layout, size_t next,
          const BoardLayoutGenerator::PossibleWords& possibleWords,
          BoardLayoutGenerator::SearchBudget& budget) {
  // On entry CurrentBoard holds exactly `next` words, one for each place before this one, so
  // reaching the end means a full board.
  if (next == layout.PlacesToFill.size()) return true;
  const CrossWord& place = layout.PlacesToFill[next];
  auto it = possibleWords.find(place.Length());
  if (it == possibleWords.end()) return false;
  for (const auto& candidate : it->second) {
    // Words are marked by their text, so one word cannot fill two places.
    if (layout.VisitedWords.count(candidate->Text)) continue;
    // Tested before the placement is spent, so a budget of n allows n candidates, including those
    // the crossings reject. Hit is set only when a further candidate was waiting, which keeps a
    // cut-off search apart from an exhausted one.
    if (budget.Placements <= 0) {
      budget.Hit = true;
      return false;
    }
    --budget.Placements;
    CrossWord word(candidate->Text, place.Position.x, place.Position.y, place.Direction);
    // Only words already placed are compared, and those that do not cross the candidate never
    // reject it. Crossings with later places are checked when those are filled.
    const bool agrees =
        std::all_of(layout.CurrentBoard.begin(), layout.CurrentBoard.end(),
                    [&](const CrossWord& w) { return !word.IsCrossing(w) || word.IsValidCrossing(w); });
    if (!agrees) continue;
    layout.AddWord(word);
    if (Fill(layout, next + 1, possibleWords, budget)) return true;
    // Undoes AddWord. Deeper calls have removed their own words by now, so the last one is this
    // candidate, and without the erase it would stay barred from every other branch.
    layout.CurrentBoard.pop_back();
    layout.VisitedWords.erase(candidate->Text);
    // Once the budget is gone, each level undoes its word and returns at once instead of moving on
    // to its next candidate.
    if (budget.Hit) return false;
  }
  return false;
}

}  // namespace

std::map<int32_t, int32_t> BoardLayoutGenerator::GetUsedWordsSizeFrequency(
    const std::vector<CrossWord>& currentBoard) {
  // Word lengths 3, 4, 3 give {3: 2, 4: 1}.
  std::map<int32_t, int32_t> sizes;
  for (const auto& word : currentBoard) ++sizes[word.Length()];
  return sizes;
}

const CrossWord* BoardLayoutGenerator::GetLongestWord(const std::vector<CrossWord>& crossWords) {
  // The result points into the given vector, so it is valid only while that vector is unchanged.
  // The strict comparison keeps the first of equal lengths.
  const CrossWord* longest = nullptr;
  for (const auto& word : crossWords)
    if (!longest || word.Length() > longest->Length()) longest = &word;
  return longest;
}

const CrossWord* BoardLayoutGenerator::GetLongestWordNotVisited(
    const std::vector<CrossWord>& crossWords, const std::unordered_set<std::string>& wordsVisited) {
  // Stays null when every word is visited, which ends the ordering loop in TryMatchLayout.
  const CrossWord* longest = nullptr;
  for (const auto& word : crossWords)
    if (!wordsVisited.count(word.Word) && (!longest || word.Length() > longest->Length())) longest = &word;
  return longest;
}

std::vector<CrossWord> BoardLayoutGenerator::GetCrossingWords(
    const std::vector<CrossWord>& allCrossWords, const CrossWord& crossWordToCheck,
    const std::unordered_set<std::string>* ignoredWords) {
  std::vector<CrossWord> crossing;
  for (const auto& word : allCrossWords)
    if (crossWordToCheck.IsCrossing(word) && !(ignoredWords && ignoredWords->count(word.Word)))
      crossing.push_back(word);
  return crossing;
}

std::unique_ptr<BoardLayoutGenerator::BoardLayoutData> BoardLayoutGenerator::TryMatchLayout(
    const std::vector<CrossWord>& currentBoard, const PossibleWords& possibleWords, SearchBudget& budget) {
  std::vector<CrossWord> order;
  std::unordered_set<std::string> visited;
  // Each round starts from the longest word left and walks everything connected to it. A board
  // whose words form separate groups needs one round per group.
  while (order.size() < currentBoard.size()) {
    const CrossWord* start = GetLongestWordNotVisited(currentBoard, visited);
    if (!start) break;
    std::vector<CrossWord> level{*start};
    while (!level.empty()) {
      std::vector<CrossWord> nextLevel;
      for (const auto& place : level) {
        // Each place goes into the order once.
        if (!visited.insert(place.Word).second) continue;
        order.push_back(place);
        // A place later in this same level is not visited yet, so it may be queued again here; the
        // insert above then skips it in the next level. The find only keeps nextLevel itself free
        // of duplicates.
        for (const auto& word : GetCrossingWords(currentBoard, place, &visited))
          if (std::find(nextLevel.begin(), nextLevel.end(), word) == nextLevel.end())
            nextLevel.push_back(word);
      }
      level = std::move(nextLevel);
    }
  }
  return TryFillLayout(BoardLayoutData(std::move(order), {}, {}), possibleWords, budget);
}

std::unique_ptr<BoardLayoutGenerator::BoardLayoutData> BoardLayoutGenerator::TryFillLayout(
    const BoardLayoutData& currentLayout, const PossibleWords& possibleWords, SearchBudget& budget) {
  // The remaining places follow the ones already on the board.
  BoardLayoutData layout = currentLayout;
  // Filled places go in front so that the index into PlacesToFill matches the number of words on
  // the board: with 2 placed and 3 open, the list has 5 entries and the search starts at 2.
  std::vector<CrossWord> places = layout.CurrentBoard;
  places.insert(places.end(), currentLayout.PlacesToFill.begin(), currentLayout.PlacesToFill.end());
  layout.PlacesToFill = std::move(places);
  // Null covers both no solution and a spent budget; the caller tells them apart by budget.Hit.
  if (!Fill(layout, currentLayout.CurrentBoard.size(), possibleWords, budget)) return nullptr;
  layout.PlacesToFill.clear();
  return std::make_unique<BoardLayoutData>(std::move(layout));
}

std::optional<std::vector<CrossWord>> BoardLayoutGenerator::GetNewLayout(
    const std::string& currentMasterWord, const std::vector<CrossWord>& currentBoard,
    const WordFreqDictionary& wordFreqDictionary, int64_t placementBudget) {
  const auto sizes = GetUsedWordsSizeFrequency(currentBoard);
  auto masters = wordFreqDictionary.ByLength().find(static_cast<int32_t>(currentMasterWord.size()));
  // An empty board is refused here, since with no places the search would succeed at once with
  // nothing placed.
  if (masters == wordFreqDictionary.ByLength().end() || currentBoard.empty()) return std::nullopt;
  // A copy: the dictionary's own order stays, so runs from one seed repeat.
  std::vector<std::shared_ptr<WordFreq>> shuffled = masters->second;
  {
    // The inner block ends the seed scope right after the shuffle, before the search begins.
    EngineSeedScope seeds;
    ListExtensions::Shuffle(shuffled);
  }
  bool budgetLogged = false;
  // The current master word is skipped inside the loop, so it still uses up one of these tries if
  // it is among them.
  const size_t tried = std::min(shuffled.size(), static_cast<size_t>(kMaxMasterWords));
  for (size_t m = 0; m < tried; ++m) {
    const WordFreq& master = *shuffled[m];
    if (master.Text == currentMasterWord) continue;
    const Counts masterCounts = CountBytes(master.Text);
    // Only the lengths the board uses matter to the search; each keeps the dictionary's order.
    PossibleWords possible;
    bool enough = true;
    for (const auto& [length, count] : sizes) {
      auto words = wordFreqDictionary.ByLength().find(length);
      auto& list = possible[length];
      if (words != wordFreqDictionary.ByLength().end())
        for (const auto& word : words->second)
          if (Spells(masterCounts, word->Text)) list.push_back(word);
      // A word is used once per board, so three places of length 4 cannot be filled from two
      // candidates. This cheap test spares the costly search.
      if (static_cast<int32_t>(list.size()) < count) {
        enough = false;
        break;
      }
    }
    if (!enough) continue;
    // Each master starts with a full budget, so one hopeless search does not shorten the next.
    SearchBudget budget{placementBudget, false};
    if (auto found = TryMatchLayout(currentBoard, possible, budget)) return std::move(found->CurrentBoard);
    // A spent budget only moves on to the next master. The warning appears once per call, for the
    // first master affected, to keep up to a thousand searches from flooding the log.
    if (budget.Hit && !budgetLogged) {
      budgetLogged = true;
      Engyn::Debug::LogWarning(Lanternfold::Utils::Format(
          "Layout search stopped after {0} placements for master word {1}", placementBudget, master.Text));
    }
  }
  return std::nullopt;
}
