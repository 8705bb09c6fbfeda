/*
 * Answers from the tile's own state whether its letter may be revealed and whether a power-up may
 * pick it.
 */
#include "game/board/ui/ClassicRevealHandler.hpp"

#include "game/board/ui/Tile.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

IsTryingToRevealTileResult ClassicRevealHandler::IsTryingToRevealTile(Tile& tile) {
  return tile.IsLetterRevealed() ? IsTryingToRevealTileResult::BLOCKED
                                 : IsTryingToRevealTileResult::AUTHORIZED;
}

bool ClassicRevealHandler::CanUsePowerUpSelectOnTile(Tile& tile) {
  using Type = BaseCollectibleModel::CollectibleType;
  // A found word's cells are marked before its letters fly, so the mark keeps power-ups off tiles
  // still hidden.
  if (!tile.GetSceneObject().ActiveSelf() || tile.IsLetterRevealed() || tile.IsMarkedForReveal())
    return false;
  const Type type = tile.CollectibleType();
  return type != Type::BOMB && type != Type::EXTRA_SCORE && type != Type::SQUIRREL;
}
