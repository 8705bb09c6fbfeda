#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/utils/EnumUtils.hpp"
#include "game/model/AlphabetConstraints.hpp"
#include "game/model/WordValueSet.hpp"

#define MG_WORD_VALIDATION_RESULT_VALUES(X) \
  X(Invalid, 0)                             \
  X(InBoard, 1)                             \
  X(InBonus, 2)                             \
  X(InBoardAlready, 3)                      \
  X(InBonusAlready, 4)                      \
  X(BonusCanNotBeCollected, 5)              \
  X(BlockedWord, 6)                         \
  X(TooShort, 7)                            \
  X(Offensive, 8)                           \
  X(NO_RESULT, 9)
// The result of checking a traced word on the board; the names are stored with a saved level.
ORLATH_DESCRIBED_ENUM(WordValidationResult, int32_t, MG_WORD_VALIDATION_RESULT_VALUES)
#undef MG_WORD_VALIDATION_RESULT_VALUES

class BoardModel;

// Which of the word rules a mode plays by; the mode gives it (GameModeManager::WordRules).
struct WordRuleSet {
  // Bonus words are checked at all.
  bool AcceptBonusWords = false;
  // A bonus word found is collected into the player's bonus progress.
  bool CollectBonusWords = false;
  // Offensive words are refused as such.
  bool OffensiveWords = false;

  static constexpr WordRuleSet Campaign() { return {true, true, true}; }
  // The daily board accepts bonus words without collecting them, and treats an offensive word
  // like any other word.
  static constexpr WordRuleSet Daily() { return {true, false, false}; }
  // The least form of the duel mode.
  static constexpr WordRuleSet DuelLeast() { return {false, false, true}; }
  // A trivia question is answered by its board's words alone: no bonus word counts.
  static constexpr WordRuleSet Trivia() { return {false, false, true}; }
  bool operator==(const WordRuleSet&) const = default;
};

// A rule's place in the chain, first asked first.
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

// One rule of the board's word chain: it claims a word with a result, or passes it on with
// NO_RESULT. A rule only answers; the board applies the result.
class IWordChecker {
 public:
  using Result = WordValidationResult;
  static constexpr int32_t kOrderCount = 8;

  explicit IWordChecker(WordCheckerOrder order) : _order(kOrderCount - static_cast<int32_t>(order)) {}
  virtual ~IWordChecker() = default;

  // Negative when this checker comes first.
  int32_t CompareTo(const IWordChecker& other) const { return other._order - _order; }
  int32_t Order() const { return kOrderCount - _order; }
  virtual Result ValidateWord(const std::string& word, bool userWritten) const = 0;

 private:
  int32_t _order;
};

// Claims the words whose value lies in a set; a missing set passes every word on.
class WordInSetChecker : public IWordChecker {
 public:
  using WordSet = WordValueSet;

  WordInSetChecker(WordCheckerOrder order, std::shared_ptr<const WordSet> wordSet,
                   AlphabetConstraints alphabetConstraints);
  Result ValidateWord(const std::string& word, bool userWritten) const override;

 protected:
  virtual Result OnWordInSetImplementation(const std::string& word, bool userWritten) const = 0;

 private:
  std::shared_ptr<const WordSet> _wordSet;
  AlphabetConstraints _alphabetConstraints;
};

// Fewer than three letters (code points, not bytes).
class TooShortWordChecker : public IWordChecker {
 public:
  static constexpr size_t kMinLetters = 3;
  TooShortWordChecker() : IWordChecker(WordCheckerOrder::TOO_SHORT) {}
  Result ValidateWord(const std::string& word, bool userWritten) const override;
};

// While the board's override list is set, only its words go on.
class BoardOverrideChecker : public IWordChecker {
 public:
  explicit BoardOverrideChecker(const BoardModel& board)
      : IWordChecker(WordCheckerOrder::BOARD_OVERRIDE), _board(board) {}
  Result ValidateWord(const std::string& word, bool userWritten) const override;

 private:
  const BoardModel& _board;
};

// A word of the level, found before or not.
class InBoardWordChecker : public IWordChecker {
 public:
  explicit InBoardWordChecker(const BoardModel& board)
      : IWordChecker(WordCheckerOrder::IN_BOARD), _board(board) {}
  Result ValidateWord(const std::string& word, bool userWritten) const override;

 private:
  const BoardModel& _board;
};

// A bonus word: collected once per level where the rules collect them.
class BonusWordChecker : public WordInSetChecker {
 public:
  BonusWordChecker(const BoardModel& board, bool collect, std::shared_ptr<const WordSet> wordSet,
                   AlphabetConstraints alphabetConstraints);

 protected:
  Result OnWordInSetImplementation(const std::string& word, bool userWritten) const override;

 private:
  const BoardModel& _board;
  bool _collect;
};

class OffensiveWordChecker : public WordInSetChecker {
 public:
  OffensiveWordChecker(std::shared_ptr<const WordSet> wordSet, AlphabetConstraints alphabetConstraints)
      : WordInSetChecker(WordCheckerOrder::OFFENSIVE_WORD, std::move(wordSet),
                         std::move(alphabetConstraints)) {}

 protected:
  Result OnWordInSetImplementation(const std::string&, bool) const override { return Result::Offensive; }
};

// The word-value sets the set rules look words up in (none: no word matches).
struct WordLists {
  std::shared_ptr<const WordInSetChecker::WordSet> Bonus;
  std::shared_ptr<const WordInSetChecker::WordSet> Offensive;
  AlphabetConstraints Alphabet;
};

// The chain of rules for one board: the first rule that claims a word gives its result,
// Invalid when none does. Judging changes nothing.
class WordRules {
 public:
  using Result = IWordChecker::Result;

  // The base chain for the board under the rule set: too short, override, in board, then the
  // set rules the rule set turns on (only with lists).
  void Reset(const BoardModel& board, const WordRuleSet& rules, const WordLists* lists);
  // At its place in the chain; a checker already there is ignored.
  void Register(std::shared_ptr<IWordChecker> checker);
  void Clear() { _checkers.clear(); }
  Result Judge(const std::string& word, bool userWritten) const;
  const std::vector<std::shared_ptr<IWordChecker>>& Checkers() const { return _checkers; }

 private:
  std::vector<std::shared_ptr<IWordChecker>> _checkers;
};
