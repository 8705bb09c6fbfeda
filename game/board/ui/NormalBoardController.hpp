#pragma once
#include "game/board/ui/BaseBoardController.hpp"

// The board of the campaign family (campaign, duel, trivia): the boards on which offensive words
// are refused as such.
class NormalBoardController : public BaseBoardController {
 public:
  using BaseBoardController::BaseBoardController;
};
