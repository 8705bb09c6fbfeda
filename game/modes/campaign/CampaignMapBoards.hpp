#pragma once
#include "game/board/BoardModel.hpp"

// Whether a board of the kind plays a level of the campaign map, where the player's highest level
// not completed tells the level in progress from a replay.
inline bool PlaysCampaignMapLevel(BoardModel::GameType type) {
  return type == BoardModel::GameType::SAGA_MAP;
}
