/*
 * Chooses the title screen's background picture and runs its logo, particles and blur. OnEnable
 * picks one picture source and starts its load; the result goes through SaveMainTexture, which
 * shows it once a main menu is on the screen stack, or parks it until Start if it came too early.
 * A change of region takes another path: it loads straight into the image, fades it in and sets
 * the blur when the load succeeds. The logo plays its enter clip and then moves on to idle by a
 * callback.
 */
#include "game/shell/ui/BackgroundLogoController.hpp"

#include <optional>
#include <utility>

#include "framework/asset-bundles/AssetBundleManager.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/gui/UILayersControllerHelper.hpp"
#include "framework/gui/UIStackController.hpp"
#include "game/collection/PlayerCollectionSection.hpp"
#include "game/collection/RegionManager.hpp"
#include "game/collection/SavingAnimalModel.hpp"
#include "game/events/EventSkinManager.hpp"
#include "game/events/EventsSkinsModel.hpp"
#include "game/model/GameModel.hpp"
#include "game/model/PlayerModel.hpp"
#include "game/shell/BundleDownloader.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/MainMenuController.hpp"
#include "game/shell/ui/SpineAnimationController.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Sprite.hpp"
#include "platform/engyn/scene/SceneObject.hpp"

namespace {

// True for an empty text too, since the search then finds no character at all.
bool Blank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

void BackgroundLogoController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BackgroundLogoController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&BackgroundLogoController::_skinManager, OptionalDependency());
  d.Field(&BackgroundLogoController::_game, OptionalDependency());
  d.Field(&BackgroundLogoController::_player, OptionalDependency());
  d.Field(&BackgroundLogoController::_regions, OptionalDependency());
  d.Field(&BackgroundLogoController::_stack, OptionalDependency());
}

void BackgroundLogoController::OnEnable() {
  // Injection fills only the members still empty.
  Lanternfold::Dependency::Services::Inject(*this);
  const auto& skinManager = _skinManager;
  const auto& game = _game;
  const EventsSkinsModel* skins = game ? game->EventsSkinsModel().get() : nullptr;
  // Empty both when there is no skin manager and when it has no splash stored.
  std::optional<StoredBundleData> stored = skinManager ? skinManager->SplashScreen() : std::nullopt;

  // The pictures come through bundle callbacks, maybe after the title went: each holds a handle
  // and drops the picture then. Names reach bundles only through the checked bundle layer.
  Engyn::Ref<BackgroundLogoController> self(this);
  auto save = [self](const Engyn::Ref<Engyn::Texture2D>& texture) {
    if (self) self->SaveMainTexture(texture);
  };
  std::shared_ptr<RegionDataModel> region;
  if (_player)
    if (const auto& saving = PlayerCollectionSection::Of(*_player).SavingAnimal())
      region = saving->GetCurrentRegion();

  const EventSkinData* skin = skins ? &skins->CurrentSkinData() : nullptr;
  // The order of the branches is the priority: a skin other than the default, then the region,
  // then the stored splash. An active skin ends the choice even if its splash name is blank or its
  // bundle data isn't found; the background then stays as it is.
  if (skin && skin->Id != EventsSkinsModel::kDefaultSkinId) {
    const std::string& splash = skin->SplashScreen;
    if (!Blank(splash))
      if (auto data = Lanternfold::AssetBundlesClient::AssetBundleManager::GetAssetBundleParsedData(
              splash + kPictureExtension))
        BundleLocalLoader<Engyn::Texture2D>(splash, data->Version, kPictureExtension, save, {});
  } else if (region) {
    // The region's picture goes through the downloader, while the two splash branches use the
    // local loader with a known version.
    BundleDownloader<Engyn::Texture2D>(region->BackgroundBundle, kPictureExtension, save, {});
  } else if (stored && !stored->Id.empty()) {
    BundleLocalLoader<Engyn::Texture2D>(stored->Id, stored->Version, kPictureExtension, save, {});
  }

  if (_particleSystem) {
    const std::string defaultSplash = skins ? skins->DefaultSkinData().SplashScreen : std::string();
    const std::string storedId = stored ? stored->Id : std::string();
    // The particles belong to the default splash: they show when the stored id equals the default
    // skin's splash name and hide when another splash is stored. With neither skins nor a stored
    // splash both texts are empty, so they show.
    _particleSystem->GetSceneObject().SetActive(defaultSplash == storedId);
    // Switching the object on is not enough if a parent is inactive, so the whole hierarchy is
    // asked before playing.
    if (_particleSystem->GetSceneObject().ActiveInHierarchy()) _particleSystem->Play();
    Lanternfold::GUIControl::UILayersControllerHelper::RefreshRenderersSortingOrder(GetSceneObject());
  }
}

void BackgroundLogoController::Start() {
  // Set before the parked picture is handed on. Otherwise SaveMainTexture, finding no menu on the
  // stack, would park it again with no later Start to collect it.
  _started = true;
  // The exchange empties the member first, so the picture is delivered once and its handle is not
  // kept here.
  if (Engyn::Ref<Engyn::Texture2D> pending = std::exchange(_pendingTexture, {})) SaveMainTexture(pending);
}

void BackgroundLogoController::OnDisable() {
  if (_logoAnimation) _logoAnimation->StopAnimation();
}

void BackgroundLogoController::SaveMainTexture(const Engyn::Ref<Engyn::Texture2D>& texture) {
  // Looked up again here because the stack may not have been available when the title was enabled.
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_stack) return;
  // The whole stack is searched, not just its top, so the picture is also accepted while a popup
  // covers the menu.
  for (const auto& node : _stack->Stack()) {
    if (!node || !node->Controller) continue;
    if (node->Controller->GetSceneObject().GetComponent<MainMenuController>()) {
      LoadImage(_backgroundImage, texture);
      return;
    }
  }
  // The title is enabled before it is pushed: a picture from the device can come first.
  if (!_started) _pendingTexture = texture;
}

void BackgroundLogoController::LoadImage(const Engyn::Ref<Engyn::Image>& image,
                                         const Engyn::Ref<Engyn::Texture2D>& texture) {
  if (!image || !texture) return;
  // An inactive object or a disabled component would each keep the picture hidden, so both are
  // switched on.
  image->GetSceneObject().SetActive(true);
  image->SetEnabled(true);
  image->SetSprite(Engyn::Sprite::Create(
      texture,
      Engyn::Rect(0.f, 0.f, static_cast<float>(texture->Width()), static_cast<float>(texture->Height())),
      Engyn::Vector2(0.5f, 0.5f)));
}

void BackgroundLogoController::PlayEnterAnimation() {
  if (!_logoAnimation) return;
  Engyn::Ref<BackgroundLogoController> self(this);
  // The enter clip is played without looping, and the callback comes after the 1.4 wait. The title
  // may be gone by then, so the handle is tested before idle starts.
  _logoAnimation->Play(kIntroChain).DoAnimation(kEnterClip, false, 0.f).DoWait(kEnterTime).DoCallback([self] {
    if (self) self->PlayIdleAnimation();
  });
}

void BackgroundLogoController::PlayIdleAnimation() {
  if (_logoAnimation) _logoAnimation->Play(kIdleChain).DoAnimation(kIdleClip, true, kIdleMix);
}

void BackgroundLogoController::ChangeRegionBackground(const std::string& regionId, bool blur) {
  Lanternfold::Dependency::Services::Inject(*this);
  std::shared_ptr<RegionDataModel> region = _regions ? _regions->GetRegionData(regionId) : nullptr;
  // An unknown region leaves the picture, its colour and the blur untouched.
  if (!region || !_backgroundImage) return;
  Engyn::Ref<BackgroundLogoController> self(this);
  // The blur is decided in the success callback because it is made from the sprite on show; done
  // earlier, it would blur the previous picture. If the load fails, the blur stays as it was.
  TextureLoadManager::LoadTexture(
      region->BackgroundBundle, _backgroundImage, ShowSpinner::FALSE, 0.f,
      [self, blur] {
        if (!self) return;
        if (blur)
          self->OnLoadRegionImageBlurSuccess();
        else
          self->OnLoadRegionImageSuccess();
      },
      {}, false, kDefaultRegionPicture);
  // Only the alpha is reset, so the image keeps its tint. The fade begins right after the load is
  // requested and does not wait for it, so a slow picture can arrive when the fade is already
  // over.
  Engyn::Color colour = _backgroundImage->GetColor();
  colour.a = 0.f;
  _backgroundImage->SetColor(colour);
  Engyn::tween::Fade(*_backgroundImage, 1.f, kRegionFadeTime);
}

void BackgroundLogoController::SetBlur(bool active) {
  if (!_blurImage) return;
  // A request to blur without a background image falls to the other branch and clears the blur.
  if (active && _backgroundImage)
    _blurImage->DoBlur(Fernhaven::Utils::TextureFromSprite(_backgroundImage->GetSprite()));
  else
    _blurImage->UnBlur();
}

void BackgroundLogoController::HideLogo() {
  if (_logoImage) _logoImage->GetSceneObject().SetActive(false);
}
