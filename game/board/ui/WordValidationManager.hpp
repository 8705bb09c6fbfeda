#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/board/IWordValidator.hpp"
#include "game/board/OnBaseBoardInitializedManager.hpp"
#include "game/board/WordRules.hpp"
#include "platform/engyn/scene/Routine.hpp"

namespace Lanternfold::Utils {
class ICoroutineRunner;
}
class BaseBoardController;
class WordData;

// Every word that reaches the board: the mode's chain of rules (game/board/WordRules) judges it,
// then the board applies the result (the found-word routine, the bonus word's sound, wallet and
// record, the level-complete check, the event, the saved board).
class WordValidationManager : public OnBaseBoardInitializedManager, public IWordValidator {
 public:
  // (word, already found, userWritten) -> the reveal routine
  using OnWordFound = std::function<Engyn::Routine(const WordData&, bool, bool)>;
  using OnBonusWordFound = std::function<void(const std::string&)>;

  WordValidationManager(BaseBoardController& baseBoardController,
                        std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> coroutineRunner,
                        OnWordFound onWordFound, OnBonusWordFound onBonusWordFound);
  ~WordValidationManager() override;
  WordValidationManager(const WordValidationManager&) = delete;
  WordValidationManager& operator=(const WordValidationManager&) = delete;

  // Rebuilds the chain for the level set up, under the mode's rule set.
  void OnInitialized() override;
  // At its place in the chain; a checker already there is ignored.
  void RegisterWordChecker(std::shared_ptr<IWordChecker> wordChecker);
  // The rule set the chain was last built with (the mode's), and its set rules.
  const WordRuleSet& Rules() const { return _ruleSet; }
  bool AreBonusWordsActive() const;
  bool AreOffensiveWordsActive() const;
  // Runs the chain and applies its result.
  void Validate(const std::string& word, bool userWritten);
  void ValidateWord(Result result, bool userWritten, const std::string& word);

  Validated& OnWordValidated() override { return _onWordValidated; }
  const Liveness& Life() const override { return _life; }
  Engyn::Event<>& OnFailureTileRewarded() { return _onFailureTileRewarded; }
  const std::vector<std::shared_ptr<IWordChecker>>& WordCheckers() const { return _rules.Checkers(); }
  // The runner of the found-word routines, from the next level start on.
  void SetCoroutineRunner(std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> runner) {
    _coroutineRunner = std::move(runner);
  }

 private:
  // The board's part of a result: a level word starts its routine (its first step records a
  // new word before the result is applied), a new bonus word is collected.
  void ApplyResult(Result result, const std::string& word, bool userWritten);
  void CollectBonusWord(const std::string& word);

  BaseBoardController& _baseBoardController;
  std::shared_ptr<Lanternfold::Utils::ICoroutineRunner> _coroutineRunner;
  OnWordFound _onWordFound;
  OnBonusWordFound _onBonusWordFound;
  WordRules _rules;
  WordRuleSet _ruleSet;
  int32_t _hintsOnFail = 0;
  Validated _onWordValidated;
  Engyn::Event<> _onFailureTileRewarded;
  Liveness _life;
};
