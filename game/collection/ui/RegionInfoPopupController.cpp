/*
 * Fills the popup about one region: localised name and description, the gradient's colour and the
 * picture. Init does all of it in one pass, skipping views that are not set, and ends by reporting
 * the visit to tracking.
 */
#include "game/collection/ui/RegionInfoPopupController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/LocalizeTextKey.hpp"
#include "game/analytics/TrackingManager.hpp"
#include "game/collection/RegionDataModel.hpp"

void RegionInfoPopupController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<RegionInfoPopupController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&RegionInfoPopupController::_localizationManager, OptionalDependency());
  d.Field(&RegionInfoPopupController::_trackingManager, OptionalDependency());
}

void RegionInfoPopupController::Init(const RegionDataModel& region) {
  // Comes first, because the texts and the picture's name below are resolved through the injected
  // localisation manager.
  Lanternfold::Dependency::Services::Inject(*this);
  using Lanternfold::Locale::LocalizeTextKey;
  if (_textRegionName)
    _textRegionName->SetText(LocalizeTextKey(region.DisplayName).Localize(_localizationManager));
  if (_textDescription)
    _textDescription->SetText(LocalizeTextKey(region.Description).Localize(_localizationManager));
  if (_imageGradient) _imageGradient->SetColor(region.GetInfoGradientColor());
  // The localised text of the bundle's key names the picture; a key without a text names itself.
  ShowPicture(LocalizeTextKey(region.BackgroundBundle).Localize(_localizationManager));
  // Reported on each Init, so initialising twice counts as two visits.
  if (_trackingManager) _trackingManager->Screens.TrackRegionInfo(region);
}
