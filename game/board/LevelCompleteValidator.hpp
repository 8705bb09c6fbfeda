#pragma once
#include <memory>
#include <vector>

#include "game/board/ILevelCompleteValidator.hpp"
#include "game/board/OnBaseBoardStartInitManager.hpp"

class BoardModel;
class StandardLevelCompleteValidator;

// Whether the board's level is complete: every registered rule agrees. Once yes, it stays yes
// until the board starts its next level.
class LevelCompleteValidator {
 public:
  // Clears the remembered answer at each board start.
  class NestedOnBaseBoardStartInitManager : public OnBaseBoardStartInitManager {
   public:
    explicit NestedOnBaseBoardStartInitManager(LevelCompleteValidator& levelCompleteValidator)
        : OnBaseBoardStartInitManager(OnBaseBoardStartInitManagerOrder::LEVEL_COMPLETE_VALIDATOR),
          _levelCompleteValidator(levelCompleteValidator) {}
    void OnStartInit() override { _levelCompleteValidator.SetIsLevelCompleted(false); }

   private:
    LevelCompleteValidator& _levelCompleteValidator;
  };

  // Registers its start stage with the board and the standard rule.
  explicit LevelCompleteValidator(BoardModel& baseBoardController);
  ~LevelCompleteValidator();
  LevelCompleteValidator(const LevelCompleteValidator&) = delete;
  LevelCompleteValidator& operator=(const LevelCompleteValidator&) = delete;

  // A rule already registered is ignored. The validator does not own the rules it is given.
  void RegisterValidator(ILevelCompleteValidator* validator);
  void UnregisterValidator(ILevelCompleteValidator* validator);
  // True at once when already complete; else asks the rules in registration order, stopping at
  // the first that says not complete, and remembers a yes.
  bool CheckLevelCompleted();
  bool IsLevelCompleted() const { return _isLevelCompleted; }
  void SetIsLevelCompleted(bool completed) { _isLevelCompleted = completed; }

 private:
  BoardModel& _baseBoardController;
  std::vector<ILevelCompleteValidator*> _validators;
  std::unique_ptr<StandardLevelCompleteValidator> _standard;
  NestedOnBaseBoardStartInitManager _startInit;
  bool _isLevelCompleted = false;
};
