#pragma once
#include <string>

#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class BlurBackgroundDataModel;
class CustomBackground;
class MapModel;
namespace Lanternfold::Utils {
class DateTime;
}

// The picture behind the board. Until the picture bundles are loaded here, the background keeps
// the picture the screen's template gives it: every load leaves it in place, and the loaded name
// stays empty so the board modifier keeps none.
class BoardBackgroundLoader : public Engyn::Behaviour {
  ENGYN_TYPE(BoardBackgroundLoader, (Engyn::Behaviour))
 public:
  static constexpr const char* kDailyBackgroundPath = "DailyPuzzles/Backgrounds/daily_";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundImage", _backgroundImage);
    v("_oldBackgroundImage", _oldBackgroundImage);
  }

  void Init(const MapModel* mapModel) { _mapModel = mapModel; }
  void LoadLevelBackground(int32_t /*levelNumber*/) {}
  // Infinite content: the next random background and its particles become the ones to load (the
  // template's picture stays until pictures are loaded here).
  void LoadRandomLevelBackground(bool isNewLevel);
  void LoadCustomBackground(const CustomBackground& /*customBackground*/) {}
  void LoadDailyBackground(const Lanternfold::Utils::DateTime& /*date*/) {}
  void LoadRegionBackground(const std::string& /*regionBackgroundBundle*/) {}
  void SetBlur(bool active) { _isBlurred = active; }
  void SetupBlurBackground(const BlurBackgroundDataModel* /*blurBackgroundData*/) {}
  // The old image shows the previous screen's picture while the new one loads.
  void SetOldBackground(const Engyn::Ref<Engyn::Sprite>& oldBackground);
  Engyn::Ref<Engyn::Sprite> GetBackgroundSprite() const;
  // The picture the map gets back when the board is left.
  Engyn::Ref<Engyn::Sprite> GetLoadedSprite() const;

  const std::string& LoadedTexture() const { return _loadedTexture; }
  bool IsBlurred() const { return _isBlurred; }
  const MapModel* GetMapModel() const { return _mapModel; }
  const Engyn::Ref<Engyn::Image>& BackgroundImage() const { return _backgroundImage; }

 private:
  Engyn::Ref<Engyn::Image> _backgroundImage;
  Engyn::Ref<Engyn::Image> _oldBackgroundImage;
  const MapModel* _mapModel = nullptr;
  std::string _loadedTexture;
  std::string _particlesToLoad;
  bool _isBlurred = false;
};
