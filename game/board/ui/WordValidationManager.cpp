/*
 * Takes each word through judging, applying and finishing. The rules give a result, ApplyResult
 * changes the board for level words and new bonus words, and ValidateWord then checks for
 * completion, hands out hint tiles, tells listeners and saves. The rules are set up in
 * OnInitialized, through the board's initialization manager, so the mode and word lists are read
 * again at each initialization. The board is held by reference and is still used in the
 * destructor, so it must outlive this object.
 */
#include "game/board/ui/WordValidationManager.hpp"

#include "framework/base/Log.hpp"
#include "framework/utils/ICoroutineRunner.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/LevelModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/modes/GameModeManager.hpp"
#include "game/shell/ui/SoundPlayer.hpp"

WordValidationManager::WordValidationManager(
    BaseBoardController& baseBoardController,
    std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> coroutineRunner, OnWordFound onWordFound,
    OnBonusWordFound onBonusWordFound)
    : OnBaseBoardInitializedManager(OnBaseBoardInitializedManagerOrder::WORD_CHECKER),
      _baseBoardController(baseBoardController),
      _coroutineRunner(std::move(coroutineRunner)),
      _onWordFound(std::move(onWordFound)),
      _onBonusWordFound(std::move(onBonusWordFound)) {
  // The manager is handed a bare pointer, so the destructor has to take it back. Registering comes
  // last, when every member is already set.
  _baseBoardController.Model().BaseBoardInitializationManager().RegisterOnInitializedManager(this);
}

WordValidationManager::~WordValidationManager() {
  _baseBoardController.Model().BaseBoardInitializationManager().RemoveOnInitializedManager(this);
}

void WordValidationManager::OnInitialized() {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  // Without a mode the default rule set applies and a failed word earns no hint tiles.
  _ruleSet = mode ? mode->WordRules() : WordRuleSet{};
  _hintsOnFail = mode ? mode->HintsOnFail() : 0;
  const auto& levelManager = _baseBoardController.Given().Levels;
  if (levelManager) {
    const WordLists lists{levelManager->BonusWordsValues(), levelManager->OffensiveWordsValues(),
                          levelManager->AlphabetConstraints()};
    // The lists live only inside this block, so the pointer is good for the length of the call and
    // must not be kept.
    _rules.Reset(_baseBoardController.Model(), _ruleSet, &lists);
  } else {
    _rules.Reset(_baseBoardController.Model(), _ruleSet, nullptr);
  }
}

void WordValidationManager::RegisterWordChecker(std::shared_ptr<IWordChecker> wordChecker) {
  _rules.Register(std::move(wordChecker));
}

bool WordValidationManager::AreBonusWordsActive() const {
  return _ruleSet.AcceptBonusWords;
}

bool WordValidationManager::AreOffensiveWordsActive() const {
  return _ruleSet.OffensiveWords;
}

void WordValidationManager::Validate(const std::string& word, bool userWritten) {
  const Result result = _rules.Judge(word, userWritten);
  // Applied before the finishing step, so that the completion check and the save already see the
  // word just found.
  ApplyResult(result, word, userWritten);
  ValidateWord(result, userWritten, word);
}

void WordValidationManager::ApplyResult(Result result, const std::string& word, bool userWritten) {
  // A repeated level word starts the routine too, with true as its second argument. Results other
  // than these two and InBonus change nothing here.
  if (result == Result::InBoard || result == Result::InBoardAlready) {
    const auto& level = _baseBoardController.Model().Level();
    const WordData* wordData = level ? level->GetWord(word) : nullptr;
    // The routine's first step runs inside the start: a new word is in WordsFound before the answer.
    if (wordData && _onWordFound && _coroutineRunner)
      _coroutineRunner->StartCoroutine(
          _onWordFound(*wordData, result == Result::InBoardAlready, userWritten));
  } else if (result == Result::InBonus) {
    CollectBonusWord(word);
  }
}

void WordValidationManager::CollectBonusWord(const std::string& word) {
  SoundPlayer::Play("sfx_bonus_word_start");
  // The word is recorded before the reward and the callback, and it stays recorded when there is
  // no player to reward.
  _baseBoardController.Model().AddBonusWord(word);
  if (const auto& player = _baseBoardController.Player())
    QPResourcesUtils::ModifyResourceTracked(*player, QPResourcesUtils::ResourceType::BONUS_WORD, 1,
                                            EconomyTracking::FromRoot(&_baseBoardController), "map", "",
                                            word);
  else
    Lanternfold::Base::Log::w("A bonus word without a player: no BONUS_WORD given");
  if (_onBonusWordFound) _onBonusWordFound(word);
}

// Calling this directly skips both the rules and ApplyResult, so the caller's result is taken as
// given and no word is recorded.
void WordValidationManager::ValidateWord(Result result, bool userWritten, const std::string& word) {
  const auto& mode = _baseBoardController.Model().GameModeManager();
  if ((result == Result::InBoard || result == Result::InBonus) && mode && mode->AllowsDictionary())
    if (auto topBar = _baseBoardController.Layout.TopBarView()) topBar->MakeDictionaryAppear();
  _baseBoardController.Model().LevelCompleteValidator().CheckLevelCompleted();
  if ((result == Result::Invalid || result == Result::BlockedWord) && _hintsOnFail > 0) {
    // Stops at the limit or at the first tile that can't be given. With a limit of 3 and one tile
    // left to give, given ends at 1.
    int32_t given = 0;
    while (given < _hintsOnFail && _baseBoardController.Hints.GiveHintTile()) ++given;
    // Raised once per failed word, however many tiles were given, and not at all when there were
    // none.
    if (given > 0) _onFailureTileRewarded.Raise();
  }
  // Listeners run before the save, so changes they make to the board at once can still be part of
  // it.
  _onWordValidated.Raise(result, userWritten, word);
  _baseBoardController.Save.UpdateSavedLevelData();
}
