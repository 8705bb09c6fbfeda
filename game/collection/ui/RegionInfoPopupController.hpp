/*
 * Declares the region popup as a picture popup with a name and a tinted gradient added; the
 * picture handling is inherited.
 */
#pragma once
#include <memory>

#include "framework/dependency/ServiceDependency.hpp"
#include "game/collection/ui/PictureInfoPopupController.hpp"

class RegionDataModel;
class TrackingManager;
namespace Lanternfold::Locale {
class ILocalizationManager;
}

// One region's name, picture and description.
class RegionInfoPopupController : public PictureInfoPopupController {
  ENGYN_TYPE(RegionInfoPopupController, (PictureInfoPopupController))
 public:
  template <class V>
  void Fields(V& v) {
    Super::Fields(v);
    v("_textRegionName", _textRegionName);
    v("_imageGradient", _imageGradient);
  }

  // The region is only read during the call and no reference to it is kept here.
  void Init(const RegionDataModel& regionDataModel);

  static void DescribeDependencies(
      Lanternfold::Dependency::InjectionDescriptor<RegionInfoPopupController>& d);

 private:
  Engyn::Ref<Engyn::TextLabel> _textRegionName;
  Engyn::Ref<Engyn::Image> _imageGradient;
  // Both services are optional and are injected in Init, not on construction.
  std::shared_ptr<Lanternfold::Locale::ILocalizationManager> _localizationManager;
  std::shared_ptr<TrackingManager> _trackingManager;
};
