/*
 * Declares the level provider that swaps the default source for an event's record and collection.
 * Both are shared, so they live as long as the provider, and NextLevel reads the record afresh on
 * each call.
 */
#pragma once
#include <memory>

#include "game/modes/DefaultLevelProvider.hpp"

class LevelEventModel;
class PlayerEventLevelsModel;

// A level event's levels: the one after the record's, from the event's collection.
class EventLevelProvider : public DefaultLevelProvider {
 public:
  EventLevelProvider(std::shared_ptr<PlayerEventLevelsModel> record, std::shared_ptr<LevelEventModel> event)
      : _record(std::move(record)), _event(std::move(event)) {}

  int32_t NextLevel() const override;
  std::shared_ptr<LevelModel> GetLevel(int32_t currentLevel, int32_t currentLevelModelIndex) override;
  int32_t GetNextModelIndexToPlay(int32_t currentLevel, int32_t currentLevelModelIndex) override;

 private:
  std::shared_ptr<PlayerEventLevelsModel> _record;
  std::shared_ptr<LevelEventModel> _event;
};
