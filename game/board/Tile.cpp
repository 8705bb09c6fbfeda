/*
 * Marks a tile as shown in the found-word style and carries its state to and from a saved level
 * entry.
 */
#include "game/board/Tile.hpp"

#include "game/board-screens/ICollectible.hpp"

void Tile::ShowWord() {
  _revealed = true;
  _shownAsFoundWord = true;
}

void Tile::UpdateTileState(SavedLevelModel::SavedTileInfo& savedInfo) const {
  // A tile whose reveal is still pending is saved as shown, so loading does not hide it again.
  savedInfo.Hidden = !_revealed && !_markedForReveal;
  savedInfo.HasCollectible = HasBonus();
  // Without an item the tries are stored as -1 and the entry's type keeps its earlier value.
  savedInfo.CollectibleRemainingTries = savedInfo.HasCollectible ? _collectible->RemainingTries() : -1;
  if (savedInfo.HasCollectible) savedInfo.Type = static_cast<int32_t>(_collectible->Type());
}

void Tile::LoadTileState(const SavedLevelModel::SavedTileInfo* savedInfo) {
  if (!savedInfo) return;
  if (!savedInfo->Hidden) ShowLetter();
  if (HasBonus()) _collectible->SetRemainingTries(savedInfo->CollectibleRemainingTries);
}
