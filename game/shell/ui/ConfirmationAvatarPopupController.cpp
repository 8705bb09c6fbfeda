/*
 * Builds the avatar form of the confirmation popup and fills in a player's name and portrait. A
 * texture that is already loaded is used directly; otherwise the avatar id and picture address go
 * to AvatarHelper, whose callback shows the image.
 */
#include "game/shell/ui/ConfirmationAvatarPopupController.hpp"

#include "game/progression/ui/AvatarHelper.hpp"
#include "game/shell/ui/UIStackControllerExtension.hpp"
#include "game/social/SocialData.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/assets/Texture2D.hpp"

Engyn::Ref<ConfirmationAvatarPopupController> ConfirmationAvatarPopupController::LoadTemplate() {
  return Engyn::Resources::Load<ConfirmationAvatarPopupController>(TemplateName);
}

Engyn::Ref<ConfirmationAvatarPopupController> ConfirmationAvatarPopupController::LoadNeutralTemplate() {
  return Engyn::Resources::Load<ConfirmationAvatarPopupController>(NeutralTemplateName);
}

// Uses the standard template; the neutral one has to be loaded and pushed by the caller.
Engyn::Ref<ConfirmationAvatarPopupController> ConfirmationAvatarPopupController::SpawnPopup() {
  return UIStackControllerExtension::InstantiateAndPushView<ConfirmationAvatarPopupController>(
      *ScreenStack(), LoadTemplate(), {}, true);
}

ConfirmationAvatarPopupController& ConfirmationAvatarPopupController::SetAvatar(
    const SocialData& socialData) {
  if (_name) _name->SetText(socialData.Name);
  if (const Engyn::Ref<Engyn::Texture2D>& texture = socialData.PortraitTexture) {
    if (_userPortrait)
      _userPortrait->SetSprite(Engyn::Sprite::Create(
          texture,
          Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
          Engyn::Vector2(0.f, 0.f)));
    // A loaded texture wins: no load is started, even when an id or address is set too.
    return *this;
  }
  if (socialData.AvatarId.empty() && socialData.PictureUrl.empty()) return *this;
  // Held weakly, so a load that ends after the popup has gone does not keep the image and finds
  // nothing to show.
  Engyn::WeakRef<Engyn::Image> portrait(_userPortrait);
  AvatarHelper::LoadRankingAvatar(_userPortrait, socialData.AvatarId, socialData.PictureUrl,
                                  [portrait](const std::optional<Lanternfold::Base::Error>& error) {
                                    // On an error the image object is left as active or inactive
                                    // as it was.
                                    if (error && error->HasError()) return;
                                    if (Engyn::Ref<Engyn::Image> image = portrait.Lock())
                                      image->GetSceneObject().SetActive(true);
                                  });
  return *this;
}
