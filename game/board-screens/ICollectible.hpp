#pragma once
#include "platform/engyn/scene/Ref.hpp"

class Tile;

// The item placed on a board tile (a component of the item's object).
class ICollectible {
 public:
  virtual ~ICollectible() = default;
  // Turns the item off, so that it is not offered again on this board.
  virtual void Disable() = 0;
  // The tile the item stands on (none before it is placed).
  virtual Engyn::Ref<Tile> GetTile() const = 0;
};
