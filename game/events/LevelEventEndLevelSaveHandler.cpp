/*
 * Passes the won level to the event's record, or does nothing without one.
 */
#include "game/events/LevelEventEndLevelSaveHandler.hpp"

#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/model/LevelModel.hpp"

void LevelEventEndLevelSaveHandler::OnLevelCompleted(const LevelModel& levelModel) {
  if (_record) _record->OnLevelCompleted(levelModel.Level());
}
