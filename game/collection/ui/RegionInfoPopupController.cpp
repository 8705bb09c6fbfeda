#include "game/collection/ui/RegionInfoPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/RegionDataModel.hpp"
#include "game/collection/ui/DescriptionRoll.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/scene/Engine.hpp"

void RegionInfoPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionInfoPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&RegionInfoPopupController::_localizationManager, OptionalDependency());
  d.Field(&RegionInfoPopupController::_trackingManager, OptionalDependency());
}

void RegionInfoPopupController::Init(const RegionDataModel& region) {
  Lanternfold::Dependency::Services::Inject(*this);
  using Lanternfold::Locale::LocalizeTextKey;
  if (_textRegionName)
    _textRegionName->SetText(LocalizeTextKey(region.DisplayName).Localize(_localizationManager));
  if (_textDescription)
    _textDescription->SetText(LocalizeTextKey(region.Description).Localize(_localizationManager));
  if (_imageGradient) _imageGradient->SetColor(region.GetInfoGradientColor());
  // The localised text of the bundle's key names the picture; a key without a text names itself.
  const std::string name = LocalizeTextKey(region.BackgroundBundle).Localize(_localizationManager);
  if (_imageAvatar && name != lastBundleName) {
    Engyn::WeakRef<RegionInfoPopupController> self(Engyn::Ref<RegionInfoPopupController>(this));
    TextureLoadManager::LoadTexture(
        name, _imageAvatar, ShowSpinner::TRUE, 0.5f,
        [self, name] {
          if (auto popup = self.Lock()) popup->lastBundleName = name;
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
  if (_trackingManager) _trackingManager->Screens.TrackRegionInfo(region);
}

void RegionInfoPopupController::StartTweenDescription() {
  const float start = DescriptionRoll::Start(_textDescription, _descriptionScroll);
  if (_descriptionScroll && _descriptionScroll->Content()) _startDescriptionPosY = start;
}

void RegionInfoPopupController::StopAutoScroll() {
  DescriptionRoll::Stop(_descriptionScroll);
}

void RegionInfoPopupController::OnClickButtonClose() {
  if (!_appeared) return;
  SoundPlayer::Play("btn_close");
  // Without a disappear animation to end it, the popup goes at once.
  if (_animator)
    _animator->SetTrigger("Disappear");
  else
    OnDisappearAnimationFinished();
}

void RegionInfoPopupController::OnAppeared() {
  UIViewController::OnAppeared();
  OnAppearAnimationFinished();
  StartTweenDescription();
}
