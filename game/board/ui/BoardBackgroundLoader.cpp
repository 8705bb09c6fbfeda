/*
 * Changes the picture behind the board without a visible gap. A loader brings up the old image,
 * notes the names of the picture and its particles, and starts the load; OnBackgroundReady then
 * fades the old image out, and FadeEnded copies the new picture onto it and starts the particles.
 * The particle name therefore has to be in place before the fade ends. Load and fade callbacks
 * hold weak references, so they do nothing once the loader is gone.
 */
#include "game/board/ui/BoardBackgroundLoader.hpp"

#include "framework/base/Log.hpp"
#include "framework/dependency/Services.hpp"
#include "framework/utils/DateTime.hpp"
#include "game/map/MapModel.hpp"
#include "game/modes/infinite/InfiniteContentManager.hpp"
#include "game/progression/CustomBackground.hpp"
#include "game/shell/ui/FernhavenUtils.hpp"
#include "game/shell/ui/TextureLoadManager.hpp"
#include "game/shell/ui/UIParticleEffectLoader.hpp"
#include "platform/engyn/anim/Tween.hpp"
#include "platform/engyn/anim/TweenShortcuts.hpp"
#include "platform/engyn/assets/Resources.hpp"
#include "platform/engyn/assets/Sprite.hpp"

void BoardBackgroundLoader::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<BoardBackgroundLoader>& d) {
  // Optional, as only infinite content needs it; LoadRandomLevelBackground returns early when it
  // is absent.
  d.Field(&BoardBackgroundLoader::_infiniteContent, Lanternfold::Dependency::OptionalDependency());
}

void BoardBackgroundLoader::LoadLevelBackground(int32_t levelNumber) {
  if (!_mapModel) return;
  auto point = _mapModel->GetPathPointDataForLevel(levelNumber);
  if (!point || point->levelBackground.empty() || point->levelBackground == _loadedTexture) return;
  auto cell = _mapModel->GetCellDataForLevel(levelNumber);
  // Set even when the cell is missing: the empty name keeps the previous level's particles from
  // starting over the new picture.
  _particlesToLoad = cell ? cell->BackgroundParticles() : std::string();
  LoadLevelBackground(point->levelBackground);
}

void BoardBackgroundLoader::LoadLevelBackground(const std::string& backgroundName) {
  ShowOldBackground();
  _loadedTexture = backgroundName;
  LoadByName(backgroundName, "", false);
}

// Injects at the time of the call, so the content manager is fetched only when a random background
// is wanted.
void BoardBackgroundLoader::LoadRandomLevelBackground(bool isNewLevel) {
  Lanternfold::Dependency::Services::Inject(*this);
  if (!_infiniteContent) return;
  BackgroundData background = _infiniteContent->GetNextBackground(isNewLevel);
  _loadedTexture = std::move(background.Background);
  _particlesToLoad = std::move(background.Particles);
  LoadByName(_loadedTexture, "", false);
}

void BoardBackgroundLoader::LoadCustomBackground(const CustomBackground& customBackground) {
  if (_loadedTexture == customBackground.Image) return;
  ShowOldBackground();
  _loadedTexture = customBackground.Image;
  _particlesToLoad = customBackground.Particles;
  LoadByName(_loadedTexture, "", false);
}

std::string BoardBackgroundLoader::DailyBackgroundPath(const Lanternfold::Utils::DateTime& date) {
  // Sunday is day 0 and gives "daily_1"; Saturday is day 6 and gives "daily_7".
  return _kDailyBackgroundPath + std::to_string(date.DayOfWeek() + 1);
}

void BoardBackgroundLoader::LoadDailyBackground(const Lanternfold::Utils::DateTime& date) {
  ShowOldBackground();
  const std::string path = DailyBackgroundPath(date);
  if (_backgroundImage) {
    if (Engyn::Ref<Engyn::Sprite> sprite = Engyn::Resources::Load<Engyn::Sprite>(path))
      _backgroundImage->SetSprite(sprite);
    else
      Lanternfold::Base::Log::e("BoardBackgroundLoader", "No daily background " + path, this);
  }
  // The picture comes from built-in resources within this call, so there is no load callback to
  // start the fade. It runs after a failed load too, otherwise the old image would stay on top.
  OnBackgroundReady();
}

void BoardBackgroundLoader::LoadRegionBackground(const std::string& regionBackgroundBundle) {
  if (regionBackgroundBundle.empty()) return;
  // Only made transparent, with its sprite kept, so that ShowOldBackground can bring the same
  // picture back if the load fails.
  if (_oldBackgroundImage) {
    Engyn::Color c = _oldBackgroundImage->GetColor();
    c.a = 0.f;
    _oldBackgroundImage->SetColor(c);
  }
  LoadByName(regionBackgroundBundle, kRegionFallback, true);
}

void BoardBackgroundLoader::LoadByName(const std::string& name, const std::string& defaultPath,
                                       bool showOldOnError) {
  if (!_backgroundImage) return;
  // The loader answers later: a screen gone by then is left alone.
  Engyn::WeakRef<BoardBackgroundLoader> weak(Engyn::Ref<BoardBackgroundLoader>(this));
  // Stays empty for pictures other than a region's, which then have no error handling here.
  std::function<void()> onError;
  if (showOldOnError)
    onError = [weak] {
      if (auto self = weak.Lock()) self->ShowOldBackground();
    };
  TextureLoadManager::LoadTexture(
      name, _backgroundImage, ShowSpinner::FALSE, 0.f,
      [weak] {
        if (auto self = weak.Lock()) self->OnBackgroundReady();
      },
      std::move(onError), false, defaultPath);
}

void BoardBackgroundLoader::ShowOldBackground() {
  if (!_oldBackgroundImage) return;
  // A fade still running would go on lowering the alpha that is set to 1 below.
  if (_fade) std::exchange(_fade, nullptr)->Kill(false);
  // Nothing handed over: the old image shows what the background shows now.
  if (!_oldBackgroundImage->GetSprite()) MirrorBackground();
  Engyn::Color c = _oldBackgroundImage->GetColor();
  c.a = 1.f;
  _oldBackgroundImage->SetColor(c);
  // FadeEnded switches the object off, so alpha alone would not make it visible again.
  _oldBackgroundImage->GetSceneObject().SetActive(true);
}

void BoardBackgroundLoader::MirrorBackground() {
  if (!_oldBackgroundImage || !_backgroundImage) return;
  _oldBackgroundImage->SetSprite(GetBackgroundSprite());
  Engyn::Color c = _backgroundImage->GetColor();
  // Takes the tint but keeps the old image's own alpha, so mirroring never shows or hides it by
  // itself.
  c.a = _oldBackgroundImage->GetColor().a;
  _oldBackgroundImage->SetColor(c);
}

void BoardBackgroundLoader::OnBackgroundReady() {
  // A picture shows untinted (the template's colour stands for none).
  if (_backgroundImage && _backgroundImage->GetSprite()) {
    Engyn::Color c(1.f, 1.f, 1.f, _backgroundImage->GetColor().a);
    _backgroundImage->SetColor(c);
  }
  // The blur is made from the current sprite, so a new picture needs it applied again.
  SetBlur(isBlurred);
  if (!_oldBackgroundImage) {
    // With nothing to fade out, go straight to the end, or the particles would never start.
    FadeEnded();
    return;
  }
  if (_fade) std::exchange(_fade, nullptr)->Kill(false);
  auto fade = Engyn::tween::Fade(*_oldBackgroundImage, 0.f, kFadeTime);
  fade->SetEase(Engyn::Ease::Linear);
  fade->SetTarget(_oldBackgroundImage.Get());
  Engyn::WeakRef<BoardBackgroundLoader> weak(Engyn::Ref<BoardBackgroundLoader>(this));
  fade->OnComplete([weak] {
    if (auto self = weak.Lock()) self->FadeEnded();
  });
  _fade = std::move(fade);
}

void BoardBackgroundLoader::FadeEnded() {
  _fade.reset();
  if (_oldBackgroundImage) {
    // From here on the old image holds the current picture, ready to cover the next load. Its
    // alpha is left at 0 until ShowOldBackground raises it.
    MirrorBackground();
    _oldBackgroundImage->GetSceneObject().SetActive(false);
  }
  if (!_particlesToLoad.empty() && _fxContainer)
    UIParticleEffect::Load(kParticlesPath + _particlesToLoad, *_fxContainer);
}

void BoardBackgroundLoader::SetBlur(bool active) {
  // Remembered even when there is nothing to blur yet, because OnBackgroundReady applies it once a
  // picture arrives.
  isBlurred = active;
  if (!_customBlurImage) return;
  if (active) {
    // A background without a picture yet (the template's plain one) has nothing to blur.
    Engyn::Ref<Engyn::Sprite> sprite = GetBackgroundSprite();
    if (sprite && sprite->Texture()) _customBlurImage->DoBlur(Fernhaven::Utils::TextureFromSprite(sprite));
  } else
    _customBlurImage->UnBlur();
}

void BoardBackgroundLoader::SetupBlurBackground(const BlurBackgroundDataModel* blurBackgroundData) {
  if (_customBlurImage) _customBlurImage->Setup(blurBackgroundData);
}

// Call it before a load: ShowOldBackground mirrors the background only if the old image has no
// sprite, so a picture set here is the one that stays visible meanwhile.
void BoardBackgroundLoader::SetOldBackground(const Engyn::Ref<Engyn::Sprite>& oldBackground) {
  if (!oldBackground || !_oldBackgroundImage) return;
  _oldBackgroundImage->SetSprite(oldBackground);
  _oldBackgroundImage->SetColor(Engyn::Color(1.f, 1.f, 1.f, _oldBackgroundImage->GetColor().a));
}

Engyn::Ref<Engyn::Sprite> BoardBackgroundLoader::GetBackgroundSprite() const {
  return _backgroundImage ? _backgroundImage->GetSprite() : Engyn::Ref<Engyn::Sprite>{};
}

// Prefers the old image, which matches the background after a finished fade but still holds the
// earlier picture during a load.
Engyn::Ref<Engyn::Sprite> BoardBackgroundLoader::GetLoadedSprite() const {
  if (_oldBackgroundImage && _oldBackgroundImage->GetSprite()) return _oldBackgroundImage->GetSprite();
  return GetBackgroundSprite();
}

// Stops the tween from working on the old image after the loader is gone.
void BoardBackgroundLoader::OnDestroy() {
  if (_fade) std::exchange(_fade, nullptr)->Kill(false);
}
