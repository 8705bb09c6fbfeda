/*
 * Fills one text label from two inputs that arrive separately, the world to name and the loaded
 * language. Each entry point stores its part and calls or schedules Write, which works the whole
 * text out again from the stored state, so a language load needs no data passed in.
 */
#include "game/map/ui/MapNameController.hpp"

#include "framework/dependency/Services.hpp"
#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/map/MapCellData.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void MapNameController::DescribeDependencies(
    Lanternfold::Dependency::InjectionDescriptor<MapNameController>& d) {
  using namespace Lanternfold::Dependency;
  d.Field(&MapNameController::_localization, OptionalDependency());
}

void MapNameController::Init(const Engyn::Ref<Engyn::TextLabel>& cityName) {
  _cityName = cityName;
  // Dropped before injecting, so a repeated Init leaves no earlier handler behind, even when it
  // finds no localization service.
  _languageLoaded.Reset();
  Lanternfold::Dependency::Services::Inject(*this);
  if (const auto& localization = _localization) {
    Engyn::Ref<MapNameController> self(this);
    _languageLoaded = localization->Loaded().Subscribe([self] {
      if (self) self->Write();
    });
  }
}

void MapNameController::SetWorldName(std::shared_ptr<MapCellData> cellData, bool isUnlocked) {
  _cellData = std::move(cellData);
  _isUnlocked = isUnlocked;
  Write();
}

void MapNameController::Write() {
  if (!_cityName) return;
  std::string text = kUnknownWorldKey;
  // The label can also come from the serialized field, so SetWorldName may get here without an
  // Init.
  Lanternfold::Dependency::Services::Inject(*this);
  if (_localization && _localization->GetLocalization())
    text = _localization->GetLocalization()->Get(kUnknownWorldKey);
  if (_isUnlocked && _cellData) {
    text = _cellData->Name();
    const std::string country = _cellData->CountryName();
    // Name "A" with country "B" reads "A (B)".
    if (!country.empty()) text += " (" + country + ")";
  }
  _cityName->SetText(text);
}

void MapNameController::OnDestroy() {
  _languageLoaded.Reset();
}
