#pragma once
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ICollectible;

// A tile of the board: its (row, column) and the item it carries.
class Tile : public Engyn::Behaviour {
  ENGYN_TYPE(Tile, (Engyn::Behaviour))
 public:
  // x the row, y the column.
  Engyn::Vector2Int BoardPosition() const { return _boardPosition; }
  void SetBoardPosition(Engyn::Vector2Int position) { _boardPosition = position; }
  // The tile carries an item (one not destroyed).
  bool HasBonus() const { return static_cast<bool>(_collectible); }
  const Engyn::Ref<ICollectible>& Collectible() const { return _collectible; }
  void SetCollectible(Engyn::Ref<ICollectible> collectible) { _collectible = std::move(collectible); }

 private:
  Engyn::Vector2Int _boardPosition;
  Engyn::Ref<ICollectible> _collectible;
};
