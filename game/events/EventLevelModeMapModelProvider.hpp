#pragma once
#include <memory>

#include "game/modes/IMapConfigProvider.hpp"

class LevelEventModel;
class PlayerEventLevelsModel;

// A level event's map, built once from the event's map cells over the event's levels.
class EventLevelModeMapModelProvider : public IMapConfigProvider {
 public:
  EventLevelModeMapModelProvider(const std::shared_ptr<PlayerEventLevelsModel>& record,
                                 const std::shared_ptr<LevelEventModel>& event);
  std::shared_ptr<::MapModel> MapModel() override { return _mapModel; }

 private:
  std::shared_ptr<::MapModel> _mapModel;
};
