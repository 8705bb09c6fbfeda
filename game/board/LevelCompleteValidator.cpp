/*
 * Combines several completion rules into one remembered answer for the board's level. Construction
 * hooks a start stage into the board and registers the standard rule; a check then asks the rules
 * until one refuses, and a yes is kept until the start stage clears it.
 */
#include "game/board/LevelCompleteValidator.hpp"

#include <algorithm>

#include "game/board/BaseBoardInitializationManager.hpp"
#include "game/board/BoardModel.hpp"
#include "game/board/StandardLevelCompleteValidator.hpp"

LevelCompleteValidator::LevelCompleteValidator(BoardModel& baseBoardController)
    : _baseBoardController(baseBoardController),
      _standard(std::make_unique<StandardLevelCompleteValidator>(baseBoardController)),
      _startInit(*this) {
  _baseBoardController.BaseBoardInitializationManager().RegisterOnStartInitManager(&_startInit);
  RegisterValidator(_standard.get());
}

LevelCompleteValidator::~LevelCompleteValidator() {
  // The stage is a member of this object, so the board has to let go of it before it is destroyed.
  _baseBoardController.BaseBoardInitializationManager().RemoveOnStartInitManager(&_startInit);
}

void LevelCompleteValidator::RegisterValidator(ILevelCompleteValidator* validator) {
  if (!validator || std::find(_validators.begin(), _validators.end(), validator) != _validators.end()) return;
  _validators.push_back(validator);
}

void LevelCompleteValidator::UnregisterValidator(ILevelCompleteValidator* validator) {
  std::erase(_validators, validator);
}

bool LevelCompleteValidator::CheckLevelCompleted() {
  if (_isLevelCompleted) return true;
  // Walking a copy lets a rule register or unregister rules during its check; one added meanwhile
  // is first asked at the next check.
  std::vector<ILevelCompleteValidator*> rules = _validators;
  for (ILevelCompleteValidator* rule : rules)
    if (rule->CheckLevelCompleted() == LevelCompleteStatus::NOT_COMPLETE) return false;
  _isLevelCompleted = true;
  return true;
}
