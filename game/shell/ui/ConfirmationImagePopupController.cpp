/*
 * Builds the picture form of the confirmation popup and sets its picture from a sprite, a
 * resources path or a picture bundle. The path form wraps its texture in a sprite and ends in the
 * sprite form, while the bundle form hands the image to TextureLoadManager.
 */
#include "game/shell/ui/ConfirmationImagePopupController.hpp"

#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

Engyn::Ref<ConfirmationImagePopupController> ConfirmationImagePopupController::LoadTemplate() {
  return Engyn::Resources::Load<ConfirmationImagePopupController>(TemplateName);
}

Engyn::Ref<ConfirmationImagePopupController> ConfirmationImagePopupController::SpawnPopup() {
  return UIStackControllerExtension::InstantiateAndPushView<ConfirmationImagePopupController>(
      *ScreenStack(), LoadTemplate(), {}, true);
}

ConfirmationImagePopupController& ConfirmationImagePopupController::SetSprite(
    const Engyn::Ref<Engyn::Sprite>& sprite) {
  // The popup is returned even when nothing was set, so a chain of calls goes on.
  if (sprite && _image) _image->SetSprite(sprite);
  return *this;
}

ConfirmationImagePopupController& ConfirmationImagePopupController::SetSprite(const std::string& path) {
  Engyn::Ref<Engyn::Texture2D> texture = Engyn::Resources::Load<Engyn::Texture2D>(path);
  if (!texture) return *this;
  // The rectangle is the texture's full size: 256 by 128 gives a rectangle from (0, 0), 256 wide
  // and 128 high.
  return SetSprite(Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.f, 0.f)));
}

ConfirmationImagePopupController& ConfirmationImagePopupController::SetSpriteFromBundle(
    const std::string& assetBundleImage) {
  TextureLoadManager::LoadTexture(assetBundleImage, _image, ShowSpinner::TRUE, 0.5f, {}, {}, false, "");
  return *this;
}
