/*
 * Declares a carousel entry together with the constants that shape its snapping look. The owning
 * list pushes data in through UpdateView and ends the intro with BeginSnapping; from then on the
 * entry restyles itself in Update from its own position. Accessors expose the views so that
 * outside code can run effects on them.
 */
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/shell/ui/CustomBlurRawImage.hpp"
#include "platform/engyn/anim/Animator.hpp"
#include "platform/engyn/scene/Behaviour.hpp"
#include "platform/engyn/scene/RectTransform.hpp"
#include "platform/engyn/scene/Ref.hpp"
#include "platform/engyn/ui/CanvasGroup.hpp"
#include "platform/engyn/ui/Image.hpp"
#include "platform/engyn/ui/RawImage.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

class AnimalDataModel;
class RegionManager;
namespace Engyn {
class Sprite;
class Texture2D;
}  // namespace Engyn
namespace Lanternfold::Locale {
class ILocalizationManager;
}

namespace RegionCompleteItemValues {
// Scale at the exact centre; it falls linearly to 1 at SNAPPING_WIDTH.
inline constexpr float SCALE_FACTOR = 1.15f;
// Opacity out of range, and the starting point of the blend towards SNAPPING_ALPHA.
inline constexpr float DEFAULT_ALPHA = 0.7f;
inline constexpr float SNAPPING_ALPHA = 1.f;
// Measured to either side of the centre, so the active zone is 800 units across. SnapPercent
// divides by it, so it must not be zero.
inline constexpr float SNAPPING_WIDTH = 400.f;
// Used both to build the download's name and to recognise the texture that arrives.
inline constexpr const char* kThumbnailSuffix = "_thumbnail";
inline constexpr const char* kSnapSound = "btn_close";
}  // namespace RegionCompleteItemValues

// One animal of the region-complete carousel: grows and brightens as it nears the carousel's
// centre, once the intro has finished, with a tick as it passes through the middle range.
class RegionCompleteAnimalItem : public Engyn::Behaviour {
  ENGYN_TYPE(RegionCompleteAnimalItem, (Engyn::Behaviour))
 public:
  // The template's views.
  struct Parts {
    Engyn::Ref<Engyn::TextLabel> textAnimalName;
    Engyn::Ref<Engyn::RawImage> imageAnimal;
    Engyn::Ref<Engyn::CanvasGroup> canvasGroup;
    Engyn::Ref<Engyn::SceneObject> vfxGlow;
    Engyn::Ref<Engyn::SceneObject> vfxStar;
    // The item's own methods never switch the two trail effects; they are only handed out through
    // the accessors and View.
    Engyn::Ref<Engyn::SceneObject> vfxTrailGem;
    Engyn::Ref<Engyn::SceneObject> vfxTrailSquare;
    Engyn::Ref<Engyn::SceneObject> vfxSnappingGlow;
    Engyn::Ref<Engyn::Animator> animator;
    Engyn::Ref<CustomBlurRawImage> imageAnimalBlur;
    Engyn::Ref<Engyn::Image> imageBackground;
    Engyn::Ref<Engyn::SceneObject> imageBackgroundBlur;
    Engyn::Ref<Engyn::CanvasGroup> canvasGroupBgBlur;
    Engyn::Ref<Engyn::CanvasGroup> canvasGroupImageAnimal;
    Engyn::Ref<Engyn::Image> imageBorder;
    Engyn::Ref<Engyn::Sprite> spriteBorder;
    Engyn::Ref<Engyn::Sprite> spriteBorderBlur;
    // May be left unset in the template; InitDependencies then fills it from the object's own
    // transform.
    Engyn::Ref<Engyn::RectTransform> rectTransform;
  };

  // The keys carry a leading underscore that the members of Parts lack, so the two spellings must
  // be matched by hand when a view is added.
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textAnimalName", _parts.textAnimalName);
    v("_imageAnimal", _parts.imageAnimal);
    v("_canvasGroup", _parts.canvasGroup);
    v("_vfxGlow", _parts.vfxGlow);
    v("_vfxStar", _parts.vfxStar);
    v("_vfxTrailGem", _parts.vfxTrailGem);
    v("_vfxTrailSquare", _parts.vfxTrailSquare);
    v("_vfxSnappingGlow", _parts.vfxSnappingGlow);
    v("_animator", _parts.animator);
    v("_imageAnimalBlur", _parts.imageAnimalBlur);
    v("_imageBackground", _parts.imageBackground);
    v("_imageBackgroundBlur", _parts.imageBackgroundBlur);
    v("_canvasGroupBgBlur", _parts.canvasGroupBgBlur);
    v("_canvasGroupImageAnimal", _parts.canvasGroupImageAnimal);
    v("_imageBorder", _parts.imageBorder);
    v("_spriteBorder", _parts.spriteBorder);
    v("_spriteBorderBlur", _parts.spriteBorderBlur);
    v("_rectTransform", _parts.rectTransform);
  }

  static void DescribeDependencies(Lanternfold::Dependency::InjectionDescriptor<RegionCompleteAnimalItem>& d);

  // centerPos is compared with the item's position plus its content's offset, so it must be in the
  // same horizontal coordinates. Passing 0 leaves Update idle.
  void UpdateView(const std::shared_ptr<AnimalDataModel>& animalDataModel, bool isIntroFinished,
                  float centerPos, int itemIndex);
  // Reads the injected services, so InitDependencies has to run first, as UpdateView makes sure.
  // Does nothing without an animal.
  void LoadImage();
  void OnSuccess(const Engyn::Ref<Engyn::Texture2D>& texture);
  void OnError(const std::string& pictureBundle);
  // Expects percent from 0 to 1, as SnapPercent returns it; it is not clamped again here.
  void SetSnappingSize(float percent);
  void SetDefaultSize();
  // Only raises the flag; the look changes at the next Update. A later UpdateView overwrites it
  // with its own argument, so the caller must keep passing true.
  void BeginSnapping() { _isIntroFinished = true; }
  void InitDependencies();
  // How near the centre an item `distance` from it is: 1 at the centre, 0 from SNAPPING_WIDTH.
  static float SnapPercent(float distance);
  // The item's centre from the carousel's centre, along the carousel.
  float DistanceFromCenter() const;

  // A non-owning pointer, null until InitDependencies has run if the template did not set it.
  Engyn::RectTransform* RectTransform() const { return _parts.rectTransform.Get(); }
  const Engyn::Ref<Engyn::Animator>& Animator() const { return _parts.animator; }
  const Engyn::Ref<Engyn::SceneObject>& VfxGlow() const { return _parts.vfxGlow; }
  const Engyn::Ref<Engyn::SceneObject>& VfxStar() const { return _parts.vfxStar; }
  const Engyn::Ref<Engyn::SceneObject>& VfxTrailGem() const { return _parts.vfxTrailGem; }
  const Engyn::Ref<Engyn::SceneObject>& VfxTrailSquare() const { return _parts.vfxTrailSquare; }
  const Parts& View() const { return _parts; }
  const std::shared_ptr<AnimalDataModel>& Animal() const { return _animalDataModel; }
  int ItemIndex() const { return _itemIndex; }
  bool IntroFinished() const { return _isIntroFinished; }

 protected:
  void Start() override;
  void Update() override;

 private:
  Parts _parts;
  bool _initialized = false;
  bool _isIntroFinished = false;
  // Matches no real list index, so the first UpdateView with one always loads.
  int _itemIndex = -1;
  // Both services are optional and may stay null after injection.
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _iLocalization;
  std::shared_ptr<RegionManager> _regionManager;
  std::shared_ptr<AnimalDataModel> _animalDataModel;
  float _centerPos = 0.f;
  // Keeps the tick to one per pass; SetSnappingSize clears it near either end of the range.
  bool _playedSound = false;
};
