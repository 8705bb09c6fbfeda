#include "game/map/ui/MapNameController.hpp"

#include "framework/locale/ILocalizationManager.hpp"
#include "framework/locale/Localization.hpp"
#include "game/map/MapCellData.hpp"
#include "game/model/RootServices.hpp"
#include "platform/engyn/ui/TextLabel.hpp"

void MapNameController::Init(const Engyn::Ref<Engyn::TextLabel>& cityName) {
  _cityName = cityName;
  _languageLoaded.Reset();
  if (auto localization = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>()) {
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
  auto localization = RootServices::TryResolve<Lanternfold::Locale::ILocalizationManager>();
  if (localization && localization->GetLocalization())
    text = localization->GetLocalization()->Get(kUnknownWorldKey);
  if (_isUnlocked && _cellData) {
    text = _cellData->Name();
    const std::string country = _cellData->CountryName();
    if (!country.empty()) text += " (" + country + ")";
  }
  _cityName->SetText(text);
}

void MapNameController::OnDestroy() {
  _languageLoaded.Reset();
}
