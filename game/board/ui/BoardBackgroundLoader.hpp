#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/CustomBlurImage.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/scene/SceneObject.hpp"
#include "platform/engyn/ui/Image.hpp"

class BlurBackgroundDataModel;
class CustomBackground;
class InfiniteContentManager;
class MapModel;
namespace Lanternfold::Utils {
class DateTime;
}
namespace Engyn::tween {
class Tween;
}

// The picture behind the board: a level's, an infinite-content level's, the rescue region's,
// the daily puzzle's weekday or the player's cosmetic one. While a new picture loads the previous
// one stays on the old image above it, then fades away; the background's particle effect starts
// once it has.
class BoardBackgroundLoader : public Engyn::Behaviour {
  ENGYN_TYPE(BoardBackgroundLoader, (Engyn::Behaviour))
 public:
  static constexpr const char* _kDailyBackgroundPath = "DailyPuzzles/Backgrounds/daily_";
  static constexpr const char* kParticlesPath = "Prefabs_FX/";
  static constexpr const char* kRegionFallback = "homescreen";
  static constexpr float kFadeTime = 0.5f;

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundImage", _backgroundImage);
    v("_oldBackgroundImage", _oldBackgroundImage);
    v("_fxContainer", _fxContainer);
    v("_customBlurImage", _customBlurImage);
  }

  void Init(const MapModel* mapModel) { _mapModel = mapModel; }
  // A campaign level: the picture at its map point, unless there is none or it shows already.
  void LoadLevelBackground(int32_t levelNumber);
  void LoadLevelBackground(const std::string& backgroundName);
  // Infinite content: the next random background and its particles.
  void LoadRandomLevelBackground(bool isNewLevel);
  void LoadCustomBackground(const CustomBackground& customBackground);
  // The built-in weekday picture: 1 for Sunday to 7 for Saturday.
  void LoadDailyBackground(const Lanternfold::Utils::DateTime& date);
  // A rescue region's picture, "homescreen" when it cannot load, the previous picture again when
  // that cannot either.
  void LoadRegionBackground(const std::string& regionBackgroundBundle);
  void ShowOldBackground();
  void OnBackgroundReady();
  void SetBlur(bool active);
  void SetupBlurBackground(const BlurBackgroundDataModel* blurBackgroundData);
  // The old image shows the previous screen's picture while the new one loads.
  void SetOldBackground(const Engyn::Ref<Engyn::Sprite>& oldBackground);
  Engyn::Ref<Engyn::Sprite> GetBackgroundSprite() const;
  // The picture the map gets back when the board is left.
  Engyn::Ref<Engyn::Sprite> GetLoadedSprite() const;

  static std::string DailyBackgroundPath(const Lanternfold::Utils::DateTime& date);

  const std::string& LoadedTexture() const { return _loadedTexture; }
  const std::string& ParticlesToLoad() const { return _particlesToLoad; }
  bool IsBlurred() const { return isBlurred; }
  const MapModel* GetMapModel() const { return _mapModel; }
  const Engyn::Ref<Engyn::Image>& BackgroundImage() const { return _backgroundImage; }
  const Engyn::Ref<Engyn::Image>& OldBackgroundImage() const { return _oldBackgroundImage; }
  const Engyn::Ref<Engyn::SceneObject>& FxContainer() const { return _fxContainer; }
  const Engyn::Ref<CustomBlurImage>& GetCustomBlurImage() const { return _customBlurImage; }

 protected:
  void OnDestroy() override;

 private:
  // Through the picture bundles; `defaultPath` and `onError` only for regions.
  void LoadByName(const std::string& name, const std::string& defaultPath, bool showOldOnError);
  void FadeEnded();
  // The old image takes the background's picture and tint.
  void MirrorBackground();

  Engyn::Ref<Engyn::Image> _backgroundImage;
  Engyn::Ref<Engyn::Image> _oldBackgroundImage;
  Engyn::Ref<Engyn::SceneObject> _fxContainer;
  Engyn::Ref<CustomBlurImage> _customBlurImage;
  const MapModel* _mapModel = nullptr;
  std::string _particlesToLoad;
  bool isBlurred = false;
  std::string _loadedTexture;
  std::shared_ptr<Engyn::tween::Tween> _fade;

 public:
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BoardBackgroundLoader>& d);

 private:
  std::shared_ptr<InfiniteContentManager> _infiniteContent;
};
