#pragma once
#include "platform/engyn/core/Color.hpp"

// The duel colour of a player index: the opponent's for index 1, the local player's otherwise
// (the duels' configuration; its defaults without a game model).
Engyn::Color DuelColorOf(int playerIndex);
