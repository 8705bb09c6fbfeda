#pragma once
#include "game/board/ui/RevealTileHandler.hpp"

// Every board's own handler: a hidden letter may be revealed; a power-up may pick an active,
// hidden, unmarked tile unless it carries a bomb, an extra-score item or a squirrel.
class ClassicRevealHandler : public RevealTileHandler {
 public:
  ClassicRevealHandler() : RevealTileHandler(RevealHandlerOrder::CLASSIC) {}

  IsTryingToRevealTileResult IsTryingToRevealTile(Tile& tile) override;
  bool CanUsePowerUpSelectOnTile(Tile& tile) override;
};
