#pragma once
#include <memory>

#include "game/modes/ModeServices.hpp"
#include "game/modes/ui/GameModeScreen.hpp"

class LevelEventModel;
class PlayerEventLevelsModel;

// A level event's bundle for one launch: its levels, map, look and record. Making it stamps the
// event game type as played now.
class EventLevelModeHandlers : public GameModeScreen {
 public:
  EventLevelModeHandlers(const std::shared_ptr<PlayerEventLevelsModel>& record,
                         const std::shared_ptr<LevelEventModel>& event);
  // Its handlers given the services a caller holds.
  EventLevelModeHandlers(const std::shared_ptr<PlayerEventLevelsModel>& record,
                         const std::shared_ptr<LevelEventModel>& event, const ModeServices& services);
};
