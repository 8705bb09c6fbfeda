#pragma once
#include <memory>
#include <string>
#include <vector>

#include "game/board/IWordValidator.hpp"
#include "game/board/OnBaseBoardInitializedManager.hpp"
#include "game/board/ui/WordCheckers.hpp"

// Every word that reaches the board: the chain of checkers decides its result (the first that
// claims it), then the result is applied (level-complete check, the event, the saved board).
class WordValidationManager : public OnBaseBoardInitializedManager, public IWordValidator {
 public:
  WordValidationManager(BaseBoardController& baseBoardController,
                        std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> coroutineRunner,
                        InBoardWordChecker::OnWordFound onWordFound,
                        BonusWordChecker::OnBonusWordFound onBonusWordFound);
  ~WordValidationManager() override;
  WordValidationManager(const WordValidationManager&) = delete;
  WordValidationManager& operator=(const WordValidationManager&) = delete;

  // Rebuilds the chain for the level set up.
  void OnInitialized() override;
  // At its place in the chain; a checker already there is ignored.
  void RegisterWordChecker(std::shared_ptr<IWordChecker> wordChecker);
  bool AreBonusWordsActive() const;
  bool AreOffensiveWordsActive() const;
  // Runs the chain and applies its result.
  void Validate(const std::string& word, bool userWritten);
  void ValidateWord(Result result, bool userWritten, const std::string& word);

  Validated& OnWordValidated() override { return _onWordValidated; }
  Engyn::Event<>& OnFailureTileRewarded() { return _onFailureTileRewarded; }
  const std::vector<std::shared_ptr<IWordChecker>>& WordCheckers() const { return _wordCheckers; }
  // The runner of the found-word routines, from the next level start on.
  void SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }

 private:
  BaseBoardController& _baseBoardController;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  InBoardWordChecker::OnWordFound _onWordFound;
  BonusWordChecker::OnBonusWordFound _onBonusWordFound;
  std::vector<std::shared_ptr<IWordChecker>> _wordCheckers;
  int32_t _hintsOnFail = 0;
  Validated _onWordValidated;
  Engyn::Event<> _onFailureTileRewarded;
};
