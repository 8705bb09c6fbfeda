#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_set>
#include <vector>

#include "game/level-editor/CrossWord.hpp"

class WordFreq;
class WordFreqDictionary;

// Finds other words for exactly the places of a finished board: same positions, lengths and
// directions, every crossing on a shared letter, all spelled from one other master word of the
// same length.
class BoardLayoutGenerator {
 public:
  static constexpr int32_t kMaxMasterWords = 1000;
  // Placements tried per master word before its search gives up: the search is exponential and runs
  // inside one editor action.
  static constexpr int64_t kDefaultPlacementBudget = 200000;

  // Candidate words by length.
  using PossibleWords = std::map<int32_t, std::vector<std::shared_ptr<WordFreq>>>;

  // One branch of the search.
  class BoardLayoutData {
   public:
    BoardLayoutData(std::vector<CrossWord> placesToFill, std::vector<CrossWord> currentBoard,
                    std::unordered_set<std::string> visitedWords)
        : CurrentBoard(std::move(currentBoard)),
          PlacesToFill(std::move(placesToFill)),
          VisitedWords(std::move(visitedWords)) {}
    void AddWord(const CrossWord& newWord) {
      CurrentBoard.push_back(newWord);
      VisitedWords.insert(newWord.Word);
    }

    std::vector<CrossWord> CurrentBoard;
    std::vector<CrossWord> PlacesToFill;
    std::unordered_set<std::string> VisitedWords;
  };

  // The placements one master word's search may still try; Hit once it ran out.
  struct SearchBudget {
    int64_t Placements = kDefaultPlacementBudget;
    bool Hit = false;
  };

  // The new words on the old places in filling order, or none. Draws from the engine's generator.
  static std::optional<std::vector<CrossWord>> GetNewLayout(
      const std::string& currentMasterWord, const std::vector<CrossWord>& currentBoard,
      const WordFreqDictionary& wordFreqDictionary, int64_t placementBudget = kDefaultPlacementBudget);
  static std::map<int32_t, int32_t> GetUsedWordsSizeFrequency(const std::vector<CrossWord>& currentBoard);
  // Orders the places breadth-first over their crossings and searches them.
  static std::unique_ptr<BoardLayoutData> TryMatchLayout(const std::vector<CrossWord>& currentBoard,
                                                         const PossibleWords& possibleWords,
                                                         SearchBudget& budget);
  static std::unique_ptr<BoardLayoutData> TryFillLayout(const BoardLayoutData& currentLayout,
                                                        const PossibleWords& possibleWords,
                                                        SearchBudget& budget);
  // The longest word, the first on a tie; none for an empty list.
  static const CrossWord* GetLongestWord(const std::vector<CrossWord>& crossWords);
  static const CrossWord* GetLongestWordNotVisited(const std::vector<CrossWord>& crossWords,
                                                   const std::unordered_set<std::string>& wordsVisited);
  // In list order; a null set ignores nothing.
  static std::vector<CrossWord> GetCrossingWords(
      const std::vector<CrossWord>& allCrossWords, const CrossWord& crossWordToCheck,
      const std::unordered_set<std::string>* ignoredWords = nullptr);
};
