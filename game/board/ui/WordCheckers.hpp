#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_set>

#include "game/model/AlphabetConstraints.hpp"
#include "game/shell/QPUtils.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Utils {
class ICoroutineRunner;
}
class BaseBoardController;
class WordData;

// A checker's place in the chain, first asked first.
enum class WordCheckerOrder : int32_t {
  TOO_SHORT = 0,
  PYRAMID = 1,
  GROWING_LAYOUT = 2,
  BOARD_OVERRIDE = 3,
  BLOCKED_TILE = 4,
  IN_BOARD = 5,
  BONUS_WORD = 6,
  OFFENSIVE_WORD = 7
};

// One link of the board's word chain: it claims a word with a result, or passes it on with
// NO_RESULT.
class IWordChecker {
 public:
  using Result = QPUtils::WordValidationResult;
  static constexpr int32_t kOrderCount = 8;

  explicit IWordChecker(WordCheckerOrder order) : _order(kOrderCount - static_cast<int32_t>(order)) {}
  virtual ~IWordChecker() = default;

  // Negative when this checker comes first.
  int32_t CompareTo(const IWordChecker& other) const { return other._order - _order; }
  int32_t Order() const { return kOrderCount - _order; }
  virtual Result ValidateWord(const std::string& word, bool userWritten) = 0;

 private:
  int32_t _order;
};

// Claims the words whose value lies in a set; a missing set passes every word on.
class WordInSetChecker : public IWordChecker {
 public:
  using WordSet = std::unordered_set<int64_t>;

  WordInSetChecker(WordCheckerOrder order, BaseBoardController& board, std::shared_ptr<const WordSet> wordSet,
                   AlphabetConstraints alphabetConstraints);
  Result ValidateWord(const std::string& word, bool userWritten) override;

 protected:
  virtual Result OnWordInSetImplementation(const std::string& word, bool userWritten) = 0;
  BaseBoardController& _baseBoardController;

 private:
  std::shared_ptr<const WordSet> _wordSet;
  AlphabetConstraints _alphabetConstraints;
};

// Fewer than three letters.
class TooShortWordChecker : public IWordChecker {
 public:
  TooShortWordChecker() : IWordChecker(WordCheckerOrder::TOO_SHORT) {}
  Result ValidateWord(const std::string& word, bool userWritten) override;
};

// While the board's override list is set, only its words go on.
class BoardOverrideChecker : public IWordChecker {
 public:
  explicit BoardOverrideChecker(BaseBoardController& board)
      : IWordChecker(WordCheckerOrder::BOARD_OVERRIDE), _baseBoardController(board) {}
  Result ValidateWord(const std::string& word, bool userWritten) override;

 private:
  BaseBoardController& _baseBoardController;
};

// A word of the level: starts its found-word routine (already found or not) before answering.
class InBoardWordChecker : public IWordChecker {
 public:
  // (word, already found, userWritten) -> the reveal routine
  using OnWordFound = std::function<Engyn::Routine(const WordData&, bool, bool)>;

  InBoardWordChecker(BaseBoardController& board, std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner,
                     OnWordFound onWordFound);
  Result ValidateWord(const std::string& word, bool userWritten) override;

 private:
  BaseBoardController& _baseBoardController;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  OnWordFound _onWordFound;
};

// Collects a bonus word once per level, where the mode collects them.
class BonusWordChecker : public WordInSetChecker {
 public:
  using OnBonusWordFound = std::function<void(const std::string&)>;

  BonusWordChecker(BaseBoardController& board, std::shared_ptr<const WordSet> wordSet,
                   AlphabetConstraints alphabetConstraints, OnBonusWordFound onBonusWordFound);

 protected:
  Result OnWordInSetImplementation(const std::string& word, bool userWritten) override;

 private:
  OnBonusWordFound _onBonusWordFound;
};

class OffensiveWordChecker : public WordInSetChecker {
 public:
  OffensiveWordChecker(BaseBoardController& board, std::shared_ptr<const WordSet> wordSet,
                       AlphabetConstraints alphabetConstraints)
      : WordInSetChecker(WordCheckerOrder::OFFENSIVE_WORD, board, std::move(wordSet),
                         std::move(alphabetConstraints)) {}

 protected:
  Result OnWordInSetImplementation(const std::string&, bool) override { return Result::Offensive; }
};
