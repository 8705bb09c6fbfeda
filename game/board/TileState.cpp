/*
 * Keeps a board cell's letter, reveal flags and item, and tells the one observer, if set, when an
 * operation changes them. Saving copies the state into an entry, and loading replays it through
 * ShowLetter so that the observer follows. The plain setters in the class change the state without
 * any notice.
 */
#include "game/board/TileState.hpp"

#include "game/board-screens/ICollectible.hpp"

BaseCollectibleModel::CollectibleType ITileStateView::CollectibleType() const {
  const Engyn::Ref<ICollectible>& item = Collectible();
  return item ? item->Type() : BaseCollectibleModel::CollectibleType::NONE;
}

Engyn::Ref<TileState> TileState::Make() {
  return Engyn::Ref<TileState>(std::make_shared<TileState>());
}

void TileState::RemoveCollectible() {
  // The notice comes before the item is cleared, so the observer can still reach it; a cell
  // without an item sends none.
  if (_observer && HasCollectible()) _observer->OnCollectibleRemoving(*this);
  _collectible = {};
}

void TileState::SetLetter(std::string letter) {
  _letter = std::move(letter);
  if (_observer) _observer->OnLetterChanged(*this);
}

void TileState::ShowLetter() {
  _revealed = true;
  if (_observer) _observer->OnLetterShown(*this);
}

void TileState::ShowWord() {
  _revealed = true;
  // The observer is told before the found-word flag is set, so it can tell a first showing from a
  // repeated one.
  if (_observer) _observer->OnWordShown(*this);
  _shownAsFoundWord = true;
}

void TileState::UpdateTileState(SavedLevelModel::SavedTileInfo& savedInfo) const {
  // A letter marked for reveal is saved as shown, even if its reveal has not finished.
  savedInfo.Hidden = !IsLetterRevealed() && !_markedForReveal;
  savedInfo.HasCollectible = HasBonus();
  savedInfo.CollectibleRemainingTries = savedInfo.HasCollectible ? _collectible->RemainingTries() : -1;
  if (savedInfo.HasCollectible) savedInfo.Type = static_cast<int32_t>(_collectible->Type());
}

void TileState::LoadTileState(const SavedLevelModel::SavedTileInfo* savedInfo) {
  if (!savedInfo) return;
  // Showing the letter comes first because the observer may drop the item in response; the tries
  // are then restored only if an item remains.
  if (!savedInfo->Hidden) ShowLetter();
  if (HasBonus()) _collectible->SetRemainingTries(savedInfo->CollectibleRemainingTries);
}

void TileState::Retire() {
  // The observer is detached first, so later operations on this cell cannot reach a tile that is
  // gone.
  _observer = nullptr;
  MarkDestroyed();
}
