/*
 * Judges a word by one rule per checker: its length, the board's override list, the level's own
 * words, or a set of coded values. A checker claims the word with a result, or returns NO_RESULT
 * to leave it to another. The in-board and bonus checkers also act before they answer, by starting
 * the reveal routine or by recording and rewarding the word, so asking twice about a new word can
 * give a different second answer. Checkers that need the board hold it by reference, so it must
 * outlive them.
 */
#include "game/board/ui/WordCheckers.hpp"

#include <algorithm>

#include "framework/base/Log.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/level-editor/WordFreqExtensions.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

using Result = IWordChecker::Result;

WordInSetChecker::WordInSetChecker(WordCheckerOrder order, BaseBoardController& board,
                                   std::shared_ptr<const WordSet> wordSet,
                                   AlphabetConstraints alphabetConstraints)
    : IWordChecker(order),
      _baseBoardController(board),
      _wordSet(std::move(wordSet)),
      _alphabetConstraints(std::move(alphabetConstraints)) {}

Result WordInSetChecker::ValidateWord(const std::string& word, bool userWritten) {
  if (word.empty() || !_wordSet) return Result::NO_RESULT;
  // The set holds 64-bit values, not text. The constraints must match those its values were
  // computed with, or words that belong to it are missed.
  if (!_wordSet->contains(WordFreqExtensions::ComputeLongValue(word, _alphabetConstraints)))
    return Result::NO_RESULT;
  return OnWordInSetImplementation(word, userWritten);
}

Result TooShortWordChecker::ValidateWord(const std::string& word, bool) {
  return word.size() < 3 ? Result::TooShort : Result::NO_RESULT;
}

Result BoardOverrideChecker::ValidateWord(const std::string& word, bool) {
  const auto& allowed = _baseBoardController.BoardWordsOverride;
  if (!allowed) return Result::NO_RESULT;
  // A listed word is let through, not accepted. With CAT as the only entry, CAT gets NO_RESULT and
  // still needs another checker to claim it, while DOG ends as Invalid. A list that is set but
  // empty refuses every word.
  return std::find(allowed->begin(), allowed->end(), word) != allowed->end() ? Result::NO_RESULT
                                                                             : Result::Invalid;
}

InBoardWordChecker::InBoardWordChecker(BaseBoardController& board,
                                       std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner,
                                       OnWordFound onWordFound)
    : IWordChecker(WordCheckerOrder::IN_BOARD),
      _baseBoardController(board),
      _coroutineRunner(std::move(runner)),
      _onWordFound(std::move(onWordFound)) {}

Result InBoardWordChecker::ValidateWord(const std::string& word, bool userWritten) {
  const auto& level = _baseBoardController.Level();
  const WordData* wordData = level ? level->GetWord(word) : nullptr;
  if (!wordData) return Result::NO_RESULT;
  // Read before the routine starts, since its first step records the word. Read afterwards, a new
  // word would be answered as InBoardAlready.
  const bool alreadyFound = _baseBoardController.IsWordAlreadyFound(word);
  // The routine's first step runs inside the start: a new word is in WordsFound before the answer.
  if (_onWordFound && _coroutineRunner)
    _coroutineRunner->StartCoroutine(_onWordFound(*wordData, alreadyFound, userWritten));
  return alreadyFound ? Result::InBoardAlready : Result::InBoard;
}

BonusWordChecker::BonusWordChecker(BaseBoardController& board, std::shared_ptr<const WordSet> wordSet,
                                   AlphabetConstraints alphabetConstraints, OnBonusWordFound onBonusWordFound)
    : WordInSetChecker(WordCheckerOrder::BONUS_WORD, board, std::move(wordSet),
                       std::move(alphabetConstraints)),
      _onBonusWordFound(std::move(onBonusWordFound)) {}

Result BonusWordChecker::OnWordInSetImplementation(const std::string& word, bool) {
  const auto& mode = _baseBoardController.GameModeManager();
  if (!mode || !mode->CollectBonusWords()) return Result::BonusCanNotBeCollected;
  // Checked before the push below, so a repeated word brings no second sound, list entry or
  // reward.
  if (_baseBoardController.BonusWordAlreadyFound(word)) return Result::InBonusAlready;
  SoundPlayer::Play("sfx_bonus_word_start");
  _baseBoardController.BonusWordsList().push_back(word);
  if (const auto& player = _baseBoardController.Player())
    QPResourcesUtils::ModifyResourceTracked(*player, QPResourcesUtils::ResourceType::BONUS_WORD, 1,
                                            &_baseBoardController, "map", "", word);
  else
    Lanternfold::Base::Log::w("A bonus word without a player: no BONUS_WORD given");
  if (_onBonusWordFound) _onBonusWordFound(word);
  return Result::InBonus;
}
