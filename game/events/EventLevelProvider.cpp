/*
 * Answers level questions for an event from the player's record and the event's own level
 * collection.
 */
#include "game/events/EventLevelProvider.hpp"

#include "game/events/LevelEventModel.hpp"
#include "game/events/PlayerEventLevelsModel.hpp"
#include "game/model/LevelModelCollection.hpp"

int32_t EventLevelProvider::NextLevel() const {
  // A missing record counts as level 0, so the next level is 1; a record at 7 gives 8.
  return (_record ? _record->Level() : 0) + 1;
}

std::shared_ptr<LevelModel> EventLevelProvider::GetLevel(int32_t currentLevel,
                                                         int32_t currentLevelModelIndex) {
  if (!_event || !_event->LevelModelCollection) return nullptr;
  return _event->LevelModelCollection->GetLevel(currentLevel, currentLevelModelIndex);
}

int32_t EventLevelProvider::GetNextModelIndexToPlay(int32_t currentLevel, int32_t currentLevelModelIndex) {
  // Without an event or collection the index falls back to 0.
  if (!_event || !_event->LevelModelCollection) return 0;
  return _event->LevelModelCollection->GetNextModelIndexToPlay(currentLevel, currentLevelModelIndex);
}
