/*
 * Loads a popup's picture by name and runs its description roll and closing. A subclass calls
 * ShowPicture first, which hides the description; OnAppeared later unlocks closing and starts the
 * roll.
 */
#include "game/collection/ui/PictureInfoPopupController.hpp"

#include "game/collection/ui/DescriptionRoll.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/Engine.hpp"

void PictureInfoPopupController::ShowPicture(const std::string& bundleName) {
  if (_imageAvatar && bundleName != lastBundleName) {
    // The load can outlast the popup, so the callbacks hold a weak reference and do nothing once
    // it is gone.
    Engyn::WeakRef<PictureInfoPopupController> self(Engyn::Ref<PictureInfoPopupController>(this));
    // The loader refuses unsafe names; the image is then left empty and the next Init tries again.
    TextureLoadManager::LoadTexture(
        bundleName, _imageAvatar, ShowSpinner::TRUE, 0.5f,
        [self, bundleName] {
          // The name is stored on success, not at the request, so it describes a picture that did
          // load.
          if (auto popup = self.Lock()) popup->lastBundleName = bundleName;
        },
        [self] {
          auto popup = self.Lock();
          if (!popup) return;
          // With the name cleared, asking for the same bundle again passes the check above and
          // starts a new load.
          popup->lastBundleName.clear();
          if (popup->_imageAvatar && popup->_imageAvatar->GetSprite()) {
            Engyn::Destroy(popup->_imageAvatar->GetSprite().Get());
            popup->_imageAvatar->SetSprite({});
          }
        },
        false, "");
  }
  if (_textDescription) _textDescription->GetSceneObject().SetActive(false);
}

void PictureInfoPopupController::StartTweenDescription() {
  const float start = DescriptionRoll::Start(_textDescription, _descriptionScroll);
  if (_descriptionScroll && _descriptionScroll->Content()) _startDescriptionPosY = start;
}

void PictureInfoPopupController::StopAutoScroll() {
  DescriptionRoll::Stop(_descriptionScroll);
}

void PictureInfoPopupController::OnClickButtonClose() {
  // A close tapped during the appear animation is dropped, not queued.
  if (!_appeared) return;
  SoundPlayer::Play("btn_close");
  // Without a disappear animation to end it, the popup goes at once.
  if (_animator)
    _animator->SetTrigger("Disappear");
  else
    OnDisappearAnimationFinished();
}

void PictureInfoPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  OnAppearAnimationFinished();
  StartTweenDescription();
}
