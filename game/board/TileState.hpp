#pragma once
#include <string>

#include "game/model/BaseCollectibleModel.hpp"
#include "game/model/SavedLevelModel.hpp"
#include "platform/engyn/core/EngineObject.hpp"
#include "platform/engyn/core/Vector2Int.hpp"
#include "platform/engyn/scene/Ref.hpp"

class ICollectible;

// A tile of the board as the saved level and the finished-level records see it: its (row, column),
// its letter and the letter's state, and the item it carries. The tile as drawn (game/board/ui/Tile)
// is one and shows these states.
class TileState {
 public:
  virtual ~TileState() = default;

  // x the row, y the column.
  Engyn::Vector2Int BoardPosition() const { return _boardPosition; }
  void SetBoardPosition(Engyn::Vector2Int position) { _boardPosition = position; }
  // The tile carries an item (one not destroyed).
  bool HasBonus() const { return static_cast<bool>(_collectible); }
  bool HasCollectible() const { return HasBonus(); }
  // The item's kind, NONE without an item.
  BaseCollectibleModel::CollectibleType CollectibleType() const;
  const Engyn::Ref<ICollectible>& Collectible() const { return _collectible; }
  void SetCollectible(Engyn::Ref<ICollectible> collectible) { _collectible = std::move(collectible); }
  // Forgets the item; the tile as drawn also switches it off.
  virtual void RemoveCollectible() { _collectible = {}; }

  // The letter of the cell as a text ("" for an empty cell).
  const std::string& Letter() const { return _letter; }
  virtual void SetLetter(std::string letter) { _letter = std::move(letter); }

  // The letter is shown; marked: it will be shown by a reveal under way.
  virtual bool IsLetterRevealed() const { return _revealed; }
  bool IsRevealed() const { return IsLetterRevealed(); }
  bool IsMarkedForReveal() const { return _markedForReveal; }
  void SetMarkedForReveal(bool marked) { _markedForReveal = marked; }
  void MarkForReveal() { _markedForReveal = true; }
  // Shown in the found-word style.
  bool IsShownAsFoundWord() const { return _shownAsFoundWord; }
  virtual void ShowLetter() { _revealed = true; }
  virtual void ShowWord();

  // Fills a saved entry from the tile's state; without an item the entry's type is left as it is.
  void UpdateTileState(SavedLevelModel::SavedTileInfo& savedInfo) const;
  // Nothing for a missing entry; a shown entry shows the letter; an item still on the tile takes
  // the entry's tries.
  void LoadTileState(const SavedLevelModel::SavedTileInfo* savedInfo);

 protected:
  void SetRevealed(bool revealed) { _revealed = revealed; }
  void SetShownAsFoundWord(bool shown) { _shownAsFoundWord = shown; }

 private:
  Engyn::Vector2Int _boardPosition;
  Engyn::Ref<ICollectible> _collectible;
  std::string _letter;
  bool _revealed = false;
  bool _markedForReveal = false;
  bool _shownAsFoundWord = false;
};

// A tile of a board played without a screen (the rules' tests, tools): its state and nothing else.
class PlainTileState final : public Engyn::EngineObject, public TileState {};
