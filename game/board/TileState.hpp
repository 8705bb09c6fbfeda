#pragma once
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ICollectible;

// A tile of the board as the saved level and the finished-level records see it: its (row, column),
// its letter's state and the item it carries. The tile as drawn (game/board/ui/Tile) is one.
class TileState {
 public:
  virtual ~TileState() = default;

  // x the row, y the column.
  Engyn::Vector2Int BoardPosition() const { return _boardPosition; }
  void SetBoardPosition(Engyn::Vector2Int position) { _boardPosition = position; }
  // The tile carries an item (one not destroyed).
  bool HasBonus() const { return static_cast<bool>(_collectible); }
  const Engyn::Ref<ICollectible>& Collectible() const { return _collectible; }
  void SetCollectible(Engyn::Ref<ICollectible> collectible) { _collectible = std::move(collectible); }

  // The letter is shown; marked: it will be shown by a reveal under way.
  bool IsRevealed() const { return _revealed; }
  bool IsMarkedForReveal() const { return _markedForReveal; }
  // Shown in the found-word style.
  bool IsShownAsFoundWord() const { return _shownAsFoundWord; }
  void ShowLetter() { _revealed = true; }
  void MarkForReveal() { _markedForReveal = true; }
  void ShowWord();

  // Fills a saved entry from the tile's state.
  void UpdateTileState(SavedLevelModel::SavedTileInfo& savedInfo) const;
  // Nothing for a missing entry; a shown entry shows the letter; an item takes the entry's tries.
  void LoadTileState(const SavedLevelModel::SavedTileInfo* savedInfo);

 private:
  Engyn::Vector2Int _boardPosition;
  Engyn::Ref<ICollectible> _collectible;
  bool _revealed = false;
  bool _markedForReveal = false;
  bool _shownAsFoundWord = false;
};
