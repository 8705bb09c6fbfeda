#pragma once
#include "game/board/TileState.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// A tile of the board as drawn; its letter state and the item it carries are its TileState.
class Tile : public Engyn::Behaviour, public TileState {
  ENGYN_TYPE(Tile, (Engyn::Behaviour))
};
