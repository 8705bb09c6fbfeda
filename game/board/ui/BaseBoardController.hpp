#pragma once
#include "game/board/BoardModel.hpp"
#include "platform/engyn/scene/Behaviour.hpp"

// The board as drawn; its tiles, level, words found and items are its BoardModel.
class BaseBoardController : public Engyn::Behaviour, public BoardModel {
  ENGYN_TYPE(BaseBoardController, (Engyn::Behaviour))
};
