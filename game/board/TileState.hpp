#pragma once
#include <memory>
#include <string>

#include "game/model/BaseCollectibleModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ICollectible;
class TileState;

// A cell of the board read without changing it: what the board's data and its screens ask of a tile.
class ITileStateView {
 public:
  virtual ~ITileStateView() = default;

  // x the row, y the column.
  virtual Engyn::Vector2Int BoardPosition() const = 0;
  // The letter of the cell as a text ("" for an empty cell).
  virtual const std::string& Letter() const = 0;
  // The letter is shown.
  virtual bool IsLetterRevealed() const = 0;
  bool IsRevealed() const { return IsLetterRevealed(); }
  // It will be shown by a reveal under way.
  virtual bool IsMarkedForReveal() const = 0;
  // Shown in the found-word style.
  virtual bool IsShownAsFoundWord() const = 0;
  virtual const Engyn::Ref<ICollectible>& Collectible() const = 0;
  // The tile carries an item (one not destroyed).
  bool HasBonus() const { return static_cast<bool>(Collectible()); }
  bool HasCollectible() const { return HasBonus(); }
  // The item's kind, NONE without an item.
  BaseCollectibleModel::CollectibleType CollectibleType() const;
};

// What shows a cell (the tile on screen): told after the cell's letter or item changed through
// an operation, so that the look follows the data.
class ITileStateObserver {
 public:
  virtual ~ITileStateObserver() = default;
  // After ShowLetter.
  virtual void OnLetterShown(TileState& state) = 0;
  // After ShowWord, before the cell is marked shown as a found word.
  virtual void OnWordShown(TileState& state) = 0;
  // RemoveCollectible, while the cell still holds the item.
  virtual void OnCollectibleRemoving(TileState& state) = 0;
  // After SetLetter.
  virtual void OnLetterChanged(TileState& state) = 0;
};

// A cell of the board as its model owns it: its (row, column), its letter and the letter's state,
// and the item it carries. The saved level and the finished-level records read and fill it; the
// tile on screen (game/board/ui/Tile) observes one and shows its state.
class TileState final : public Engyn::EngineObject, public ITileStateView {
 public:
  // A fresh hidden cell.
  static Engyn::Ref<TileState> Make();

  Engyn::Vector2Int BoardPosition() const override { return _boardPosition; }
  void SetBoardPosition(Engyn::Vector2Int position) { _boardPosition = position; }
  const Engyn::Ref<ICollectible>& Collectible() const override { return _collectible; }
  void SetCollectible(Engyn::Ref<ICollectible> collectible) { _collectible = std::move(collectible); }
  // Forgets the item; the tile on screen also switches it off first.
  void RemoveCollectible();

  const std::string& Letter() const override { return _letter; }
  void SetLetter(std::string letter);

  bool IsLetterRevealed() const override { return _revealed; }
  bool IsMarkedForReveal() const override { return _markedForReveal; }
  void SetMarkedForReveal(bool marked) { _markedForReveal = marked; }
  void MarkForReveal() { _markedForReveal = true; }
  bool IsShownAsFoundWord() const override { return _shownAsFoundWord; }
  // The letter shown; the tile on screen shows it at once and drops its item.
  void ShowLetter();
  // The letter shown as part of a word already found.
  void ShowWord();
  // The flags alone, for the tile's own reveal routines (which play their looks themselves).
  void SetRevealed(bool revealed) { _revealed = revealed; }
  void SetShownAsFoundWord(bool shown) { _shownAsFoundWord = shown; }

  // Fills a saved entry from the tile's state; without an item the entry's type is left as it is.
  void UpdateTileState(SavedLevelModel::SavedTileInfo& savedInfo) const;
  // Nothing for a missing entry; a shown entry shows the letter; an item still on the tile takes
  // the entry's tries.
  void LoadTileState(const SavedLevelModel::SavedTileInfo* savedInfo);

  // One observer at a time (the tile showing the cell); none to stop.
  ITileStateObserver* Observer() const { return _observer; }
  void SetObserver(ITileStateObserver* observer) { _observer = observer; }
  // The tile showing the cell is destroyed: the cell's handles read as none from then on.
  void Retire();

 private:
  Engyn::Vector2Int _boardPosition;
  Engyn::Ref<ICollectible> _collectible;
  std::string _letter;
  bool _revealed = false;
  bool _markedForReveal = false;
  bool _shownAsFoundWord = false;
  ITileStateObserver* _observer = nullptr;
};
