#pragma once
#include <memory>

#include "game/model/PlayerModel.hpp"

// The player's registered section of type T, else one made for that player (T(PlayerModel&)) and
// registered now: a player set up without the game's installers.
template <class T>
T& PlayerSectionOf(PlayerModel& player) {
  if (T* found = player.Section<T>()) return *found;
  auto made = std::make_shared<T>(player);
  player.Sections.Register(made);
  return *made;
}
