#pragma once
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"

#include "platform/engyn/assets/Texture2D.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/ParticleSystem.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/Image.hpp"

class CustomBlurImage;
class EventSkinManager;
class GameModel;
class PlayerModel;
class RegionManager;
namespace Lanternfold::GUIControl {
class UIStackController;
}
class SpineAnimationController;

// The title screen's background and logo: the background picture chosen when it is enabled (an
// event skin's splash, the rescued animal's region, or the splash remembered on the device), the
// logo's entry and idle animations, a region's picture faded in with or without blur.
class BackgroundLogoController : public Engyn::Behaviour {
  ENGYN_TYPE(BackgroundLogoController, (Engyn::Behaviour))
 public:
  static constexpr const char* kIntroChain = "Logo::intro";
  static constexpr const char* kIdleChain = "Logo::idle";
  static constexpr const char* kEnterClip = "enter";
  static constexpr const char* kIdleClip = "idle_light";
  static constexpr float kEnterTime = 1.4f;
  static constexpr float kIdleMix = 0.2f;
  static constexpr float kRegionFadeTime = 0.5f;
  static constexpr const char* kDefaultRegionPicture = "homescreen";
  static constexpr const char* kPictureExtension = "_png";

  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_backgroundImage", _backgroundImage);
    v("_logoImage", _logoImage);
    v("_particleSystem", _particleSystem);
    v("_logoAnimation", _logoAnimation);
    v("_blurImage", _blurImage);
  }
  template <class M>
  static void Methods(M& m) {
    m("PlayEnterAnimation", &BackgroundLogoController::PlayEnterAnimation);
    m("PlayIdleAnimation", &BackgroundLogoController::PlayIdleAnimation);
    m("HideLogo", &BackgroundLogoController::HideLogo);
  }

  // The image shows the whole texture, pivot at its centre; nothing without an image.
  static void LoadImage(const Engyn::Ref<Engyn::Image>& image, const Engyn::Ref<Engyn::Texture2D>& texture);
  void PlayEnterAnimation();
  void PlayIdleAnimation();
  // The region's picture (the default one while it loads), faded in; blurred once loaded or not.
  void ChangeRegionBackground(const std::string& regionId, bool blur);
  void OnLoadRegionImageBlurSuccess() { SetBlur(true); }
  void OnLoadRegionImageSuccess() { SetBlur(false); }
  void SetBlur(bool active);
  // The background, while a title screen is on the screen stack; else dropped. A picture read at
  // once, while the title is still being put on the stack, waits for the title's first frame.
  void SaveMainTexture(const Engyn::Ref<Engyn::Texture2D>& texture);
  void HideLogo();

  const Engyn::Ref<Engyn::Image>& BackgroundImage() const { return _backgroundImage; }
  // The services, given at the first use that finds them (Services::Inject), all optional.
  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<BackgroundLogoController>& d);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  Engyn::Ref<Engyn::Image> _backgroundImage;
  Engyn::Ref<Engyn::Image> _logoImage;
  Engyn::Ref<Engyn::ParticleSystem> _particleSystem;
  Engyn::Ref<SpineAnimationController> _logoAnimation;
  Engyn::Ref<CustomBlurImage> _blurImage;
  std::shared_ptr<EventSkinManager> _skinManager;
  std::shared_ptr<GameModel> _game;
  std::shared_ptr<PlayerModel> _player;
  std::shared_ptr<RegionManager> _regions;
  std::shared_ptr<Lanternfold::GUIControl::UIStackController> _stack;
  Engyn::Ref<Engyn::Texture2D> _pendingTexture;
  bool _started = false;
};
