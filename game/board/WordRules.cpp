/*
 * Judges a traced word by passing it along an ordered chain of rules, where the first answer other
 * than NO_RESULT decides. Reset builds the chain anew for a board, Register puts a rule at its
 * place, and Judge walks the rules in that order. Three of the rules keep a reference to the
 * board, so the board must outlive the chain. The set rules compare a number computed from the
 * word, not its text.
 */
#include "game/board/WordRules.hpp"

#include <algorithm>

#include "game/board/BoardModel.hpp"
#include "game/board/OrderedInsertion.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/LevelModel.hpp"

using Result = IWordChecker::Result;

namespace {

// Counts the letters of UTF-8 text: "né" has three bytes but two code points, so
// TooShortWordChecker refuses it.
size_t CodePoints(const std::string& word) {
  // Continuation bytes (10xxxxxx) start no letter.
  return static_cast<size_t>(std::count_if(
      word.begin(), word.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u; }));
}

}  // namespace

WordInSetChecker::WordInSetChecker(WordCheckerOrder order, std::shared_ptr<const WordSet> wordSet,
                                   AlphabetConstraints alphabetConstraints)
    : IWordChecker(order),
      _wordSet(std::move(wordSet)),
      _alphabetConstraints(std::move(alphabetConstraints)) {}

Result WordInSetChecker::ValidateWord(const std::string& word, bool userWritten) const {
  if (word.empty() || !_wordSet) return Result::NO_RESULT;
  if (!_wordSet->contains(WordFreqExtensions::ComputeLongValue(word, _alphabetConstraints)))
    return Result::NO_RESULT;
  return OnWordInSetImplementation(word, userWritten);
}

Result TooShortWordChecker::ValidateWord(const std::string& word, bool) const {
  return CodePoints(word) < kMinLetters ? Result::TooShort : Result::NO_RESULT;
}

Result BoardOverrideChecker::ValidateWord(const std::string& word, bool) const {
  const auto& allowed = _board.BoardWordsOverride();
  if (!allowed) return Result::NO_RESULT;
  // A listed word is only let through, and a later rule must still claim it. A list that is set
  // but empty refuses every word that gets here.
  return std::find(allowed->begin(), allowed->end(), word) != allowed->end() ? Result::NO_RESULT
                                                                             : Result::Invalid;
}

Result InBoardWordChecker::ValidateWord(const std::string& word, bool) const {
  const auto& level = _board.Level();
  if (!level || !level->GetWord(word)) return Result::NO_RESULT;
  return _board.IsWordAlreadyFound(word) ? Result::InBoardAlready : Result::InBoard;
}

BonusWordChecker::BonusWordChecker(const BoardModel& board, bool collect,
                                   std::shared_ptr<const WordSet> wordSet,
                                   AlphabetConstraints alphabetConstraints)
    : WordInSetChecker(WordCheckerOrder::BONUS_WORD, std::move(wordSet), std::move(alphabetConstraints)),
      _board(board),
      _collect(collect) {}

Result BonusWordChecker::OnWordInSetImplementation(const std::string& word, bool) const {
  // Without collecting, the words already found are not consulted, so a repeated bonus word gets
  // the same answer again.
  if (!_collect) return Result::BonusCanNotBeCollected;
  return _board.BonusWordAlreadyFound(word) ? Result::InBonusAlready : Result::InBonus;
}

void WordRules::Reset(const BoardModel& board, const WordRuleSet& rules, const WordLists* lists) {
  _checkers.clear();
  Register(std::make_shared<TooShortWordChecker>());
  Register(std::make_shared<BoardOverrideChecker>(board));
  Register(std::make_shared<InBoardWordChecker>(board));
  // Without lists the chain ends at the level's own words, and Judge answers Invalid for other
  // words.
  if (!lists) return;
  if (rules.AcceptBonusWords)
    Register(
        std::make_shared<BonusWordChecker>(board, rules.CollectBonusWords, lists->Bonus, lists->Alphabet));
  // With both set rules on, a word in both sets counts as a bonus word, because BONUS_WORD (6) is
  // asked before OFFENSIVE_WORD (7).
  if (rules.OffensiveWords)
    Register(std::make_shared<OffensiveWordChecker>(lists->Offensive, lists->Alphabet));
}

void WordRules::Register(std::shared_ptr<IWordChecker> checker) {
  if (!checker) return;
  InsertOrdered(_checkers, checker, [](const std::shared_ptr<IWordChecker>& c) { return c->Order(); });
}

Result WordRules::Judge(const std::string& word, bool userWritten) const {
  for (const auto& checker : _checkers) {
    const Result result = checker->ValidateWord(word, userWritten);
    if (result != Result::NO_RESULT) return result;
  }
  return Result::Invalid;
}
