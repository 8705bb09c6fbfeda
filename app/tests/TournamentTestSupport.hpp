#pragma once
// What the tournament runs share: the first-level tutorial of the running tournament marked seen,
// since its popup would cover the wheel.
#include <gtest/gtest.h>

#include <memory>

#include "game/events/EventsModel.hpp"
#include "game/events/PlayerEventTournamentModel.hpp"
#include "game/events/PlayerEventsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"

namespace Mossglyphs::Testing {

// Whether the running tournament's record was found and marked.
inline bool MarkTournamentLevelTutorialSeen(GameModel& model, PlayerModel& player) {
  auto* records = player.Section<PlayerEventsModel>();
  if (!records) return false;
  bool marked = false;
  model.EventsModel()->DoWithRunningEvent(
      [&](const std::shared_ptr<EventModel>& running) {
        if (auto record = std::dynamic_pointer_cast<PlayerEventTournamentModel>(
                records->GetPlayerEventModel(*running))) {
          record->EnterLevelTutorialShown = true;
          marked = true;
        }
      },
      nullptr);
  return marked;
}

}  // namespace Mossglyphs::Testing
