#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "framework/attributes/AttrPtr.hpp"
#include "game/level-editor/ICollectible.hpp"

namespace Lanternfold::Attributes {
class Attr;
class AttrDic;
}  // namespace Lanternfold::Attributes

namespace LevelEditor {

// The collectibles panel's items by grid position (x = column, y = row), one per position, in the
// order they were set. The panel tells the editor through the two hooks.
class CollectiblePositions {
 public:
  using Entry = std::pair<Engyn::Vector2Int, std::shared_ptr<ICollectible>>;

  // The grid's size bounds the positions read from JSON.
  CollectiblePositions(int32_t columns, int32_t rows) : _columns(columns), _rows(rows) {}

  // The editor cleans a cell's mark; the editor repaints.
  std::function<void(Engyn::Vector2Int)> CleanCollectiblePos;
  std::function<void()> RepaintBoard;

  // Replaces any item at the position.
  void SetCollectible(Engyn::Vector2Int position, std::shared_ptr<ICollectible> collectible);
  bool TryGetCollectible(Engyn::Vector2Int pos, std::shared_ptr<ICollectible>& collectible) const;
  void RemoveCollectibleAt(Engyn::Vector2Int pos);
  void Clear() { _collectibles.clear(); }
  // Every item moves by (x, y), its old mark cleaned.
  void RepositionAllCollectiblePos(int32_t x, int32_t y);

  // The items as the level's "collectibles" array; none when there is no item.
  Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr> GetData() const;
  // None does nothing, an array loads each element, any other value one item. Items of an unknown
  // kind, a reward naming no BagType, a bad "tries" or a "pos" that is not two integers inside the
  // grid are skipped, each with one log line.
  void LoadAllCollectibles(
      const Lanternfold::Attributes::AttrPtr<Lanternfold::Attributes::Attr>& collectibles);
  void LoadCollectible(const Lanternfold::Attributes::Attr& collectible);
  // "pos" [row, column] as x = column, y = row; none unless two integers inside the grid.
  std::optional<Engyn::Vector2Int> CastPosition(const Lanternfold::Attributes::AttrDic& data) const;

  const std::vector<Entry>& Collectibles() const { return _collectibles; }

 private:
  void Repaint() const {
    if (RepaintBoard) RepaintBoard();
  }

  int32_t _columns;
  int32_t _rows;
  std::vector<Entry> _collectibles;
};

}  // namespace LevelEditor
