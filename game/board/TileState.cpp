#include "game/board/TileState.hpp"

#include "game/board-screens/ICollectible.hpp"

BaseCollectibleModel::CollectibleType TileState::CollectibleType() const {
  return _collectible ? _collectible->Type() : BaseCollectibleModel::CollectibleType::NONE;
}

void TileState::ShowWord() {
  ShowLetter();
  _shownAsFoundWord = true;
}

void TileState::UpdateTileState(SavedLevelModel::SavedTileInfo& savedInfo) const {
  savedInfo.Hidden = !IsLetterRevealed() && !_markedForReveal;
  savedInfo.HasCollectible = HasBonus();
  savedInfo.CollectibleRemainingTries = savedInfo.HasCollectible ? _collectible->RemainingTries() : -1;
  if (savedInfo.HasCollectible) savedInfo.Type = static_cast<int32_t>(_collectible->Type());
}

void TileState::LoadTileState(const SavedLevelModel::SavedTileInfo* savedInfo) {
  if (!savedInfo) return;
  if (!savedInfo->Hidden) ShowLetter();
  if (HasBonus()) _collectible->SetRemainingTries(savedInfo->CollectibleRemainingTries);
}
