#include "game/collection/ui/AnimalInfoPopupController.hpp"

#include "game/collection/ui/DescriptionRoll.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/Engine.hpp"

void AnimalInfoPopupController::Init(const std::string& animalName, const std::string& rescuePoint,
                                     const std::string& description, const std::string& bundleName) {
  if (_textAnimalName) _textAnimalName->SetText(animalName);
  if (_textRescuePoint) _textRescuePoint->SetText(rescuePoint);
  if (_textDescription) _textDescription->SetText(description);
  if (_imageAvatar && bundleName != lastBundleName) {
    Engyn::WeakRef<AnimalInfoPopupController> self(Engyn::Ref<AnimalInfoPopupController>(this));
    // The loader refuses unsafe names; the image is then left empty and the next Init tries again.
    TextureLoadManager::LoadTexture(
        bundleName, _imageAvatar, ShowSpinner::TRUE, 0.5f,
        [self, bundleName] {
          if (auto popup = self.Lock()) popup->lastBundleName = bundleName;
        },
        [self] {
          auto popup = self.Lock();
          if (!popup) return;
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

void AnimalInfoPopupController::StartTweenDescription() {
  const float start = DescriptionRoll::Start(_textDescription, _descriptionScroll);
  if (_descriptionScroll && _descriptionScroll->Content()) _startDescriptionPosY = start;
}

void AnimalInfoPopupController::StopAutoScroll() {
  DescriptionRoll::Stop(_descriptionScroll);
}

void AnimalInfoPopupController::OnClickButtonClose() {
  if (!_appeared) return;
  SoundPlayer::Play("btn_close");
  // Without a disappear animation to end it, the popup goes at once.
  if (_animator)
    _animator->SetTrigger("Disappear");
  else
    OnDisappearAnimationFinished();
}

void AnimalInfoPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  OnAppearAnimationFinished();
  StartTweenDescription();
}
