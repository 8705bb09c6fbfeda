/*
 * Swaps a node's picture and background between normal and pressed textures as its button goes
 * down and up. Init has to come first: it stores the image and picks the texture pair that both
 * handlers then use. The current pair is public, so a texture replaced after Init shows at the
 * next press or release.
 */
#include "game/map/ui/NodePressController.hpp"

#include "game/shell/ui/SoundPlayer.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/ui/Image.hpp"

void NodePressController::Init(const Engyn::Ref<Engyn::Image>& image, LevelDifficulty difficulty) {
  _image = image;
  _initialized = true;
  const bool hard = difficulty == LevelDifficulty::Hard;
  CurrentNormalTexture = hard ? _hardNodeNormalTexture : _defaultNodeNormalTexture;
  CurrentPressTexture = hard ? _hardNodePressTexture : _defaultNodePressTexture;
  SetImage(_image, CurrentNormalTexture);
}

void NodePressController::SetImage(const Engyn::Ref<Engyn::Image>& image,
                                   const Engyn::Ref<Engyn::Texture2D>& texture) {
  // A missing texture leaves the present sprite alone, so a node without a press texture keeps its
  // look while held.
  if (!texture || !image) return;
  const Engyn::Ref<Engyn::Sprite>& current = image->GetSprite();
  const float pixelsPerUnit = current ? current->PixelsPerUnit() : Engyn::Sprite::DefaultPixelsPerUnit;
  image->SetSprite(Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.f, 0.f), pixelsPerUnit));
}

void NodePressController::OnButtonPressed() {
  SetImage(_image, CurrentPressTexture);
  SetImage(_backgroundImage, _backgroundPressTexture);
  SoundPlayer::Play(kDownSound);
}

void NodePressController::OnButtonReleased() {
  SetImage(_image, CurrentNormalTexture);
  SetImage(_backgroundImage, _backgroundNormalTexture);
  SoundPlayer::Play(kUpSound);
}
