/*
 * Flies a copy of the tile's letter, white on a background in the finder's colour. Setup sizes and
 * colours the copy, the appear phase grows it in, and the end of travel completes, hides it and
 * plays the arrival effect and sound.
 */
#include "game/board-screens/ui/TravelingLetterMultiplayer.hpp"

#include "game/board-screens/ui/DuelColors.hpp"
#include "game/board-screens/ui/FlyingElementParts.hpp"
#include "game/board-screens/ui/TravelingLetterHint.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TransformExtension.hpp"

void TravelingLetterMultiplayer::Setup(const Engyn::Ref<Tile>& tile, int index) {
  _tile = tile;
  if (!tile) return;
  SetupSizes(FlyingElementParts::LabelRect(*tile));
  if (!_labelContainer) return;
  _copiedLabel = FlyingElementParts::CopyLabel(*tile, _labelContainer, _startVisualsSize);
  if (_letterBackground)
    TransformExtension::SetSize(*_letterBackground, _startVisualsSize * kBackgroundScale);
  // Any index but the opponent's is folded to 0, so 0, 2 and -1 all give the local player's
  // colour.
  if (_filled) _filled->SetColor(DuelColorOf(index == kOpponentIndex ? kOpponentIndex : 0));
  // Recolours the copy only; the tile's own label is not touched.
  if (_copiedLabel) _copiedLabel->SetColor(Engyn::Color::white());
}

void TravelingLetterMultiplayer::OnAppearStart(float animTime) {
  FlyingElementParts::GrowIn(*this, _labelContainer, animTime);
}

// Completion, hiding and sound do not depend on the tile; only the effect needs it.
void TravelingLetterMultiplayer::OnTravelEnd() {
  InvokeOnComplete();
  FlyingElementParts::Hide(_labelContainer);
  if (_tile) FlyingElementParts::SpawnOnTile(*this, _arrivalEffect, *_tile);
  SoundPlayer::Play(TravelingLetterHint::PlacedSound);
}
