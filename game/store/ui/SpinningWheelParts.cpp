/*
 * Draws the parts of the wheel: the pies with their rewards, the ring's lights, the themed
 * pictures and the reward display. Pictures named by a theme go through LoadThemePicture, and work
 * that needs the loaded picture runs in its success callback. Pies and the display receive the
 * reward as a pool from their caller and show a single resource of it. A pie has to be refreshed
 * before it is themed, because the refresh sets the special flag that picks its background.
 */
#include "game/store/ui/SpinningWheelParts.hpp"

#include <string>

#include "framework/base/Log.hpp"
#include "game/model/QPResourcesUtils.hpp"
#include "game/model/ui/ResourceImages.hpp"
#include "game/shell/ui/SoundPlayer.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Engine.hpp"

namespace {
// Theme pictures are built-in resources of this folder, named by the configuration.
std::string ThemePicture(const std::string& name) {
  return "SpinningWheel/" + name;
}

void LoadThemePicture(const std::string& name, const Engyn::Ref<Engyn::Image>& image, ShowSpinner spinner,
                      std::function<void()> onSuccess = {}, std::function<void()> onError = {}) {
  // Returns without running either callback, so a caller must not count on one of them to finish
  // its own work.
  if (!image || name.empty()) return;
  TextureLoadManager::LoadTexture(ThemePicture(name), image, spinner, 0.5f, std::move(onSuccess),
                                  std::move(onError), true);
}
}  // namespace

// Loads just the background of the pie's kind; the other image keeps whatever picture it had.
void SpinningWheelPieThemeController::UpdateTheme(const SpinningWheelTheme& theme, bool isSpecial,
                                                  int32_t pieIndex) {
  if (isSpecial)
    LoadThemePicture(theme.GetAssetPieSpecial(pieIndex), _specialRewardBackground, ShowSpinner::FALSE);
  else
    LoadThemePicture(theme.GetAssetPieNormal(pieIndex), _regularRewardBackground, ShowSpinner::FALSE);
}

void SpinningWheelPieController::RefreshView(const SpinningWheelEntry& entry, const ResourcePool& reward) {
  _isSpecial = entry.Special();
  if (_specialRewardBackground) _specialRewardBackground->GetSceneObject().SetActive(_isSpecial);
  UpdateView(reward);
}

void SpinningWheelPieController::UpdateView(const ResourcePool& reward) {
  if (reward.Entries().size() != 1) {
    Lanternfold::Base::Log::e(kNotOneRewardText + std::to_string(reward.Entries().size()));
    return;
  }
  const auto& [name, amount] = *reward.Entries().begin();
  const ResourceType type = QPResourcesUtils::ResourceNameToType(name);
  if (_icon) {
    // Clear may have switched the icon off for an empty slot, so a refill has to switch it on
    // again.
    _icon->GetSceneObject().SetActive(true);
    ResourceImages::ShowResourceInImage(*_icon, type, name, QPResourcesUtils::ResourceIconSize::Small);
  }
  if (_rewardTxt) _rewardTxt->SetText(QPResourcesUtils::ResourceText(type, name, amount));
}

// Uses the special flag of the latest RefreshView or Clear; after a change of entry, call this
// again to get the matching background.
void SpinningWheelPieController::UpdateTheme(const SpinningWheelTheme& theme, int32_t pieIndex) {
  if (_themeController) _themeController->UpdateTheme(theme, _isSpecial, pieIndex);
}

void SpinningWheelPieController::Clear() {
  _isSpecial = false;
  if (_specialRewardBackground) _specialRewardBackground->GetSceneObject().SetActive(false);
  if (_icon) _icon->GetSceneObject().SetActive(false);
  if (_rewardTxt) _rewardTxt->SetText("");
}

void SpinningWheelLightController::Init(bool lightIsOn) {
  _lightIsOn = lightIsOn;
  // Adds the current frame's time, which may already flip the light just set. Show then applies
  // the state even when no flip happened.
  Step(Engyn::Time::deltaTime());
  Show();
}

void SpinningWheelLightController::Step(float deltaTime) {
  tempTime += deltaTime;
  // The counter restarts at zero and drops the excess: at 0.48 a frame of 0.03 gives 0.51, the
  // light flips, and the next period starts from 0 rather than 0.01. A long frame therefore causes
  // one flip, not several.
  if (tempTime > period) {
    tempTime = 0.f;
    SwitchLight();
  }
}

void SpinningWheelLightController::SwitchLight() {
  _lightIsOn = !_lightIsOn;
  Show();
}

void SpinningWheelLightController::Show() {
  if (_onImage) _onImage->GetSceneObject().SetActive(_lightIsOn);
}

void SpinningWheelThemeController::UpdateTheme(const SpinningWheelTheme& theme) {
  LoadThemePicture(theme.AssetWheelBackground(), _wheelBackgroundImage, ShowSpinner::FALSE);
  LoadThemePicture(theme.AssetWheelCenter(), _centerImage, ShowSpinner::FALSE);
  LoadThemePicture(theme.AssetWheelSelector(), _wheelSelectorImage, ShowSpinner::FALSE);
  if (_popupBackgroundImage) {
    Engyn::WeakRef<SpinningWheelThemeController> self(Engyn::Ref<SpinningWheelThemeController>(this));
    // The slicing reads the texture of the loaded sprite, so it waits for the success callback.
    LoadThemePicture(theme.AssetPopupBackground(), _popupBackgroundImage, ShowSpinner::TRUE, [self] {
      if (auto controller = self.Lock()) controller->SlicePopupBackground();
    });
  }
  // The three basic decorations share one picture name.
  for (const auto* image : {&_decoBasic1, &_decoBasic2, &_decoBasic3})
    LoadOptionalDecoration(*image, theme.AssetWheelDecorationBasic());
  LoadOptionalDecoration(_decoTopLeftImage, theme.AssetWheelDecorationTopLeft());
  LoadOptionalDecoration(_decoBottomRightImage, theme.AssetWheelDecorationBottomRight());
}

void SpinningWheelThemeController::LoadOptionalDecoration(const Engyn::Ref<Engyn::Image>& image,
                                                          const std::string& name) {
  if (!image) return;
  // Disabled first, so a picture from an earlier theme does not linger; with an empty name or a
  // failed load the image stays disabled.
  image->SetEnabled(false);
  if (name.empty()) return;
  // The object may have been inactive. Once it is active, the image's enabled flag decides whether
  // the decoration shows.
  image->GetSceneObject().SetActive(true);
  Engyn::WeakRef<Engyn::Image> shown(image);
  LoadThemePicture(name, image, ShowSpinner::FALSE, [shown] {
    if (auto target = shown.Lock()) target->SetEnabled(true);
  });
}

void SpinningWheelThemeController::SlicePopupBackground() {
  if (!_popupBackgroundImage || !_popupBackgroundImage->GetSprite()) return;
  const Engyn::Ref<Engyn::Texture2D>& texture = _popupBackgroundImage->GetSprite()->Texture();
  if (!texture) return;
  // The previous slice was created here and is about to be replaced, so it is destroyed rather
  // than left behind on each theme change.
  if (_slicedSprite) Engyn::Destroy(_slicedSprite.Get());
  // The sprite covers the whole texture with its pivot in the middle. The border order is left,
  // bottom, right, top: for a 200 by 300 picture, 30 + 30 and 40 + 105 leave a stretchable middle
  // of 140 by 155.
  _slicedSprite = Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.5f, 0.5f), 100.f,
      Engyn::Vector4(static_cast<float>(_sliceLeft), static_cast<float>(_sliceBottom),
                     static_cast<float>(_sliceRight), static_cast<float>(_sliceTop)));
  _popupBackgroundImage->SetSprite(_slicedSprite);
  // The borders take effect only in the sliced type; a simple image would stretch the corners
  // along with the rest.
  _popupBackgroundImage->SetImageType(Engyn::Image::Type::Sliced);
}

void SpinningWheelThemeController::OnDestroy() {
  if (_popupBackgroundImage && _slicedSprite) Engyn::Destroy(_slicedSprite.Get());
  _slicedSprite = {};
  Engyn::Behaviour::OnDestroy();
}

void SpinningWheelRewardController::ShowOrHideRewardAnimation(bool show) {
  if (_rewardContainer) _rewardContainer->SetActive(show);
  if (_tapToContinueLabel) _tapToContinueLabel->SetActive(show);
}

bool SpinningWheelRewardController::IsShown() const {
  // A template without a container counts as not shown, even if its tap label is active.
  return _rewardContainer && _rewardContainer->ActiveSelf();
}

void SpinningWheelRewardController::ShowReward(const SpinningWheelEntry& entry, const ResourcePool& reward) {
  const bool special = entry.Special();
  if (_normalReward) _normalReward->SetActive(!special);
  if (_specialReward) _specialReward->SetActive(special);
  // An empty pool leaves the earlier icons and amount in place and plays no sound, though the
  // normal or special object has already been switched.
  if (reward.Entries().empty()) return;
  const auto& [name, amount] = *reward.Entries().begin();
  const ResourceType type = QPResourcesUtils::ResourceNameToType(name);
  // Chosen by type alone, while the pie's icon also takes the resource's name into account.
  const Engyn::Ref<Engyn::Sprite> icon =
      QPResourcesUtils::GetGenericForResourceType(type, QPResourcesUtils::ResourceIconSize::Small);
  for (const auto& sprite : special ? _specialRewardSprites : _normalRewardSprites)
    if (sprite) sprite->SetSprite(icon);
  SoundPlayer::Play(special ? kSpecialSound : kNormalSound);
  if (_rewardAmount) _rewardAmount->SetText(QPResourcesUtils::ResourceText(type, name, amount));
}
