/*
 * Copies the tile's letter, grows it in, and on arrival completes before hiding the copy and
 * spawning the effect.
 */
#include "game/board-screens/ui/TravelingLetterNormal.hpp"

#include "game/board-screens/ui/FlyingElementParts.hpp"

void TravelingLetterNormal::Setup(const Engyn::Ref<Tile>& tile) {
  // Returns before storing, so a tile from an earlier call is kept.
  if (!tile) return;
  _tile = tile;
  FlyingElementParts::CopyLabel(*tile, _labelContainer);
}

void TravelingLetterNormal::OnAppearStart(float animTime) {
  FlyingElementParts::GrowIn(*this, _labelContainer, animTime);
}

void TravelingLetterNormal::OnTravelEnd() {
  InvokeOnComplete();
  FlyingElementParts::Hide(_labelContainer);
  if (_tile) FlyingElementParts::SpawnOnTile(*this, _arrivalEffect, *_tile);
}
