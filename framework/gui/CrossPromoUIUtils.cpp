/*
 * Shows a whole texture on an image by wrapping it in a new sprite.
 */
#include "framework/gui/CrossPromoUIUtils.hpp"

#include "platform/engyn/assets/Sprite.hpp"

namespace Lanternfold::CrossPromotion {

void CrossPromoUIUtils::SetImage(const Engyn::Ref<Engyn::Image>& image,
                                 const Engyn::Ref<Engyn::Texture2D>& picture) {
  // With no picture the image keeps the sprite it had, so the template's own artwork remains.
  if (!image || !picture) return;
  const Engyn::Rect whole(0.f, 0.f, static_cast<float>(picture->Width()),
                          static_cast<float>(picture->Height()));
  image->SetSprite(Engyn::Sprite::Create(picture, whole, SpritePivot));
}

}  // namespace Lanternfold::CrossPromotion
