#pragma once
#include "game/modes/GameModeTraits.hpp"

// The daily puzzle: one board a day, played from the calendar and back to it; quitting costs no
// life and the hint buttons follow the board.
inline constexpr GameModeTraits DailyModeTraits{
    .HasHintButtonsSwitch = true,
    .ContinuesOnBoard = false,
    .CostsALifeOnQuit = false,
    .ShowsDailyGoalProgress = false,
    .BlocksBoardAtLevelEnd = true,
};
