#pragma once
#include "game/modes/GameModeTraits.hpp"

// Trivia: one question after another on the same board, which stays open between them.
inline constexpr GameModeTraits TriviaModeTraits{
    .HasHintButtonsSwitch = false,
    .ContinuesOnBoard = true,
    .CostsALifeOnQuit = true,
    .ShowsDailyGoalProgress = false,
    .BlocksBoardAtLevelEnd = false,
};
