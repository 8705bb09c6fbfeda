#include "game/board/ui/WordValidationManager.hpp"

#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/GameModeManager.hpp"
#include "game/board/LevelCompleteValidator.hpp"
#include "game/board/OrderedInsertion.hpp"
#include "game/board/ui/BaseBoardController.hpp"
#include "game/board/ui/NormalBoardController.hpp"
#include "game/model/LevelManager.hpp"
#include "game/model/RootServices.hpp"
#include "game/shell/ui/TopBarView.hpp"

WordValidationManager::WordValidationManager(
    BaseBoardController& baseBoardController,
    std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> coroutineRunner,
    InBoardWordChecker::OnWordFound onWordFound, BonusWordChecker::OnBonusWordFound onBonusWordFound)
    : OnBaseBoardInitializedManager(OnBaseBoardInitializedManagerOrder::WORD_CHECKER),
      _baseBoardController(baseBoardController),
      _coroutineRunner(std::move(coroutineRunner)),
      _onWordFound(std::move(onWordFound)),
      _onBonusWordFound(std::move(onBonusWordFound)) {
  _baseBoardController.BaseBoardInitializationManager().RegisterOnInitializedManager(this);
}

WordValidationManager::~WordValidationManager() {
  _baseBoardController.BaseBoardInitializationManager().RemoveOnInitializedManager(this);
}

void WordValidationManager::OnInitialized() {
  _wordCheckers.clear();
  RegisterWordChecker(std::make_shared<TooShortWordChecker>());
  RegisterWordChecker(std::make_shared<BoardOverrideChecker>(_baseBoardController));
  RegisterWordChecker(
      std::make_shared<InBoardWordChecker>(_baseBoardController, _coroutineRunner, _onWordFound));
  const auto levelManager = RootServices::TryResolve<LevelManager>();
  if (AreBonusWordsActive() && levelManager)
    RegisterWordChecker(
        std::make_shared<BonusWordChecker>(_baseBoardController, levelManager->BonusWordsValues(),
                                           levelManager->AlphabetConstraints(), _onBonusWordFound));
  if (AreOffensiveWordsActive() && levelManager)
    RegisterWordChecker(std::make_shared<OffensiveWordChecker>(
        _baseBoardController, levelManager->OffensiveWordsValues(), levelManager->AlphabetConstraints()));
  const auto& mode = _baseBoardController.GameModeManager();
  _hintsOnFail = mode ? mode->HintsOnFail() : 0;
}

void WordValidationManager::RegisterWordChecker(std::shared_ptr<IWordChecker> wordChecker) {
  if (!wordChecker) return;
  InsertOrdered(_wordCheckers, wordChecker,
                [](const std::shared_ptr<IWordChecker>& c) { return c->Order(); });
}

bool WordValidationManager::AreBonusWordsActive() const {
  const auto& mode = _baseBoardController.GameModeManager();
  return mode && mode->AcceptBonusWords();
}

bool WordValidationManager::AreOffensiveWordsActive() const {
  const auto& mode = _baseBoardController.GameModeManager();
  return dynamic_cast<const NormalBoardController*>(&_baseBoardController) && mode &&
         mode->HandleOffensiveWords();
}

void WordValidationManager::Validate(const std::string& word, bool userWritten) {
  Result result = Result::NO_RESULT;
  // A copy: a checker's routine may register another checker while the chain runs.
  const auto checkers = _wordCheckers;
  for (const auto& checker : checkers) {
    result = checker->ValidateWord(word, userWritten);
    if (result != Result::NO_RESULT) break;
  }
  if (result == Result::NO_RESULT) result = Result::Invalid;
  ValidateWord(result, userWritten, word);
}

void WordValidationManager::ValidateWord(Result result, bool userWritten, const std::string& word) {
  const auto& mode = _baseBoardController.GameModeManager();
  if ((result == Result::InBoard || result == Result::InBonus) && mode && mode->AllowsDictionary())
    if (auto topBar = _baseBoardController.TopBarView()) topBar->MakeDictionaryAppear();
  _baseBoardController.LevelCompleteValidator().CheckLevelCompleted();
  if ((result == Result::Invalid || result == Result::BlockedWord) && _hintsOnFail > 0) {
    int32_t given = 0;
    while (given < _hintsOnFail && _baseBoardController.GiveHintTile()) ++given;
    if (given > 0) _onFailureTileRewarded.Raise();
  }
  _onWordValidated.Raise(result, userWritten, word);
  _baseBoardController.UpdateSavedLevelData();
}
