/*
 * Carries a copy of the tile's letter from the hint's origin to the tile. Setup measures both ends
 * and builds the letter and its background at the start size; the inherited travel scales them
 * towards the tile's letter. On arrival it completes, hides the flying letter and plays the effect
 * and sound.
 */
#include "game/board-screens/ui/TravelingLetterHint.hpp"

#include "game/board-screens/ui/FlyingElementParts.hpp"
#include "game/progression/CustomTile.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/TransformExtension.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/ui/Image.hpp"

void TravelingLetterHint::Setup(const Engyn::Ref<Tile>& tile,
                                const Engyn::Ref<Engyn::RectTransform>& origin) {
  _tile = tile;
  if (!tile) return;
  // Sizes come first: the label and the background below are both built from _startVisualsSize.
  // With no origin, the label's size serves for both ends.
  SetupSizes(origin, FlyingElementParts::LabelRect(*tile));
  FlyingElementParts::CopyLabel(*tile, _labelContainer, _startVisualsSize);
  if (!_letterBackground) return;
  // Slightly larger than the letter, to leave a margin: a start size of 50 gives 55.
  TransformExtension::SetSize(*_letterBackground, _startVisualsSize * kBackgroundScale);
  const auto& look = tile->Customization();
  // Without a custom picture the background keeps the sprite it already has.
  if (!look || look->ImageBackground.empty()) return;
  auto image = _letterBackground->GetComponent<Engyn::Image>();
  if (!image) return;
  // The same picture is not loaded again.
  if (image->GetSprite() && image->GetSprite()->Name() == look->ImageBackground) return;
  TextureLoadManager::LoadTexture(look->ImageBackground, image, false, kCustomTextureFactor, {}, {});
}

void TravelingLetterHint::OnAppearStart(float animTime) {
  FlyingElementParts::GrowIn(*this, _labelContainer, animTime);
}

void TravelingLetterHint::OnTravelEnd() {
  if (!_tile) return;
  InvokeOnComplete();
  FlyingElementParts::Hide(_labelContainer);
  FlyingElementParts::SpawnOnTile(*this, _arrivalEffect, *_tile);
  SoundPlayer::Play(PlacedSound);
}
